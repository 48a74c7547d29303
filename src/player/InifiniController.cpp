/*
 * Hides its element by scaling it to zero, then counts screen taps in series. Start reads the
 * preference and resets the timing; Update counts a press only once the player has been found and
 * its sensor reports a detection.
 */
#include "player/InifiniController.h"

#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "player/DetectionCube.h"
#include "player/PlayerController.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(InifiniController, r) {
    r.Field("iniSca", &InifiniController::iniSca);
    r.Field("rect", &InifiniController::rect);
    r.Field("tapCount", &InifiniController::tapCount);
    r.Field("lastTapTime", &InifiniController::lastTapTime);
    r.Field("playerController", &InifiniController::playerController);
    r.Field("DispGuidance", &InifiniController::DispGuidance);
}

namespace {
constexpr float kSeriesGapSeconds = 2.0f;
}

void InifiniController::Start() {
    DispGuidance = PlayerPrefs::GetString("DispGuidance");
    // Removal is deferred, so the rest of Start still runs.
    if (DispGuidance == "Off") Destroy(gameObject());  // at the end of the frame
    rect = GetComponent<RectTransform>();
    // Must be read before the scale is zeroed, or the original size is lost.
    iniSca = transform().localScale();
    transform().set_localScale(Vector3::Zero());
    // Puts the previous tap far enough back that even a tap at time 0 starts a series at 1.
    lastTapTime = -10;
}

void InifiniController::Update() {
    // The key holds text; an integer read of it answers the default.
    if (PlayerPrefs::GetInt("DispGuidance", 0) > 1) return;
    if (!playerController) {
        GameObject* player = Find("Player");
        playerController = player ? player->GetComponent<PlayerController>() : nullptr;
        if (!playerController && !warnedNoPlayer_) {
            warnedNoPlayer_ = true;
            Log::Warning("InifiniController: no PlayerController on a scene object \"Player\"; taps not counted");
        }
        return;
    }
    DetectionCube* sensor = playerController->dc.get();
    if (!sensor || sensor->isDetected != 1 || !Input::GetMouseButtonDown(0)) return;
    const float now = Time::time();
    // The gap runs from the previous tap, not from the start of the series: taps at 5, 6.5 and 9 s
    // give 1, 2, 1.
    tapCount = now - lastTapTime <= kSeriesGapSeconds ? tapCount + 1 : 1;
    lastTapTime = now;
}

}  // namespace game
