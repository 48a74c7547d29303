/*
 * Switches the image's alpha to 0 and back, rebuilding the colour in each physics step from the
 * one cached in Start. The mode is also read once there, so a later preference change is not
 * noticed.
 */
#include "player/JoyStickColorController.h"

#include "platform/prefs/PlayerPrefs.h"
#include "player/DetectionCube.h"
#include "player/PlayerController.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(JoyStickColorController, r) {
    r.Field("initColor", &JoyStickColorController::initColor)
        .Field("HandFollow", &JoyStickColorController::HandFollow)
        .Field("pc", &JoyStickColorController::pc)
        .Field("image", &JoyStickColorController::image);
}

void JoyStickColorController::Start() {
    image = GetComponent<Image>();
    // Cached before FixedUpdate can write alpha 0 into the image.
    if (image) initColor = image->color;
    HandFollow = PlayerPrefs::GetString("HandFollow");
}

void JoyStickColorController::FixedUpdate() {
    if (HandFollow != "Track") return;
    // The lookup repeats each step until it succeeds.
    if (!pc)
        if (GameObject* player = gameObject()->engine().Find("Player")) pc = player->GetComponent<PlayerController>();
    if (!pc || !image) return;
    const bool engaged = pc->dc && pc->dc->isDetected == 1;
    image->color = engaged ? Color{initColor.r, initColor.g, initColor.b, 0} : initColor;
}

}  // namespace game
