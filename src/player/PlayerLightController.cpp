/*
 * Turns a directional light along with this object while the player's sensor reports a detection.
 * Start stores the light's rotation both as it is and relative to the object; Update rebuilds the
 * goal from that offset and eases towards it. Nothing moves unless isDelighed is 1.
 */
#include "player/PlayerLightController.h"

#include "player/DetectionCube.h"
#include "player/PlayerController.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(PlayerLightController, r) {
    r.Field("directionalLight", &PlayerLightController::directionalLight)
        .Field("rotationSpeed", &PlayerLightController::rotationSpeed)
        .Field("angleThreshold", &PlayerLightController::angleThreshold)
        .Field("playerController", &PlayerLightController::playerController)
        .Field("isDelighed", &PlayerLightController::isDelighed);
}

void PlayerLightController::Start() {
    playerController = GetComponent<PlayerController>();
    if (!directionalLight)
        if (GameObject* light = gameObject()->engine().Find("Directional Light")) directionalLight = &light->transform();
    Transform* light = directionalLight.get();
    if (!light) return;
    initialRotation = light->rotation();
    lastRotation = initialRotation;
    initialOffset = Quaternion::Inverse(transform().rotation()) * light->rotation();
}

void PlayerLightController::Update() {
    Transform* light = directionalLight.get();
    if (!light || isDelighed != 1) return;
    PlayerController* pc = playerController.get();
    if (!pc || !pc->dc || pc->dc->isDetected != 1) {
        // Without a detection the light returns in one frame, not eased.
        light->set_rotation(initialRotation);
        return;
    }
    const Quaternion wanted = transform().rotation() * initialOffset;
    // Small turns leave the goal alone, so the light does not creep after every step of the stick.
    if (Quaternion::Angle(lastRotation, wanted) > angleThreshold) lastRotation = wanted;
    // lastRotation is the goal last accepted, not the current one. At speed 5 and 60 frames per
    // second, each frame covers a twelfth of what is left.
    light->set_rotation(Quaternion::Lerp(light->rotation(), lastRotation, Mathf::Clamp01(rotationSpeed * Time::deltaTime())));
}

}  // namespace game
