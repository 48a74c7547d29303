/*
 * Update turns the stick and a held touch into an offset, and FixedUpdate moves the rigid body to
 * iniPos plus that offset. Both ask Engaged() first, which follows the linked sensor. isReset
 * records that the current engagement already has its anchor, and is cleared when the engagement
 * ends so that the next one takes a new anchor.
 */
#include "props/BatController.h"

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"
#include "player/DetectionCube.h"
#include "player/FloatingJoystick.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(BatController, r) {
    r.Field("joystick", &BatController::joystick);
    r.Field("movementInput", &BatController::movementInput);
    r.Field("speed", &BatController::speed);
    r.Field("isTouch", &BatController::isTouch);
    r.Field("iniPos", &BatController::iniPos);
    r.Field("rb", &BatController::rb);
    r.Field("dc", &BatController::dc);
    r.Field("cameraTransform", &BatController::cameraTransform);
    r.Field("parentObject", &BatController::parentObject);
    r.Field("isReset", &BatController::isReset);
}

namespace {

// Dropping the height keeps stick and touch directions level, however far the camera is tilted.
Vector3 Flat(Vector3 v) { return Vector3(v.x, 0, v.z).normalized(); }

}  // namespace

void BatController::Start() {
    Transform* parent = transform().parent();
    parentObject = parent ? parent->gameObject() : nullptr;
    rb = GetComponent<Rigidbody>();
    if (!rb) Log::Warning("BatController on " + name() + ": no rigid body, the bat cannot swing");
    iniPos = transform().position();
    GameObject* fj = Find("FJ");
    joystick = fj ? fj->GetComponent<FloatingJoystick>() : nullptr;
    if (!joystick) Log::Warning("BatController on " + name() + ": no FloatingJoystick on \"FJ\"; only a held touch moves the bat");
    // A stage template is spawned at run time and cannot link the player's sensor: find it then.
    if (!dc)
        if (GameObject* player = Find("Player")) dc = player->GetComponentInChildren<DetectionCube>();
    Camera* camera = Camera::main();
    cameraTransform = camera ? &camera->transform() : nullptr;
}

void BatController::Update() {
    if (!Engaged()) {
        isReset = 0;
        // The comparison avoids setting the same parent again on every idle frame.
        if (transform().parent() != (parentObject ? &parentObject->transform() : nullptr))
            transform().SetParent(parentObject ? &parentObject->transform() : nullptr, true);
        return;
    }
    if (isReset == 0) {
        // Taken once per engagement: if it followed the bat each frame, the offset would add up
        // and the bat would drift away.
        iniPos = transform().position();
        isReset = 1;
    }
    if (transform().parent()) transform().SetParent(nullptr, true);

    const float h = joystick ? joystick->Horizontal() : 0;
    const float v = joystick ? joystick->Vertical() : 0;
    const Vector3 forward = cameraTransform ? Flat(cameraTransform->forward()) : Vector3::Zero();
    const Vector3 right = cameraTransform ? Flat(cameraTransform->right()) : Vector3::Zero();
    // The stick's vertical axis lifts the bat; only a touch pushes it forward. Stick fully up with
    // a touch gives 1 up and 0.75 forward, a length of 1.25.
    movementInput = right * h + Vector3::Up() * v;
    if (Input::GetMouseButton(0)) movementInput = movementInput + forward * 0.75f;
    isTouch = movementInput.magnitude() > 0.1f ? 1 : 0;
}

void BatController::FixedUpdate() {
    if (!Engaged() || !rb) return;
    // The target is absolute, so a stick held still holds the bat still. Once released, the bat
    // eases back to the anchor.
    if (isTouch == 1) rb->MovePosition(iniPos + movementInput);
    else Tweens::MovePosition(rb.get(), iniPos, 0.1f)->SetEase(Ease::OutCubic);
}

bool BatController::Engaged() {
    if (!dc) {
        // Update and FixedUpdate both call this all the time, so the warning is given only once.
        if (!warnedSensor_) {
            warnedSensor_ = true;
            Log::Warning("BatController on " + name() + ": no DetectionCube linked, the bat stays put");
        }
        return false;
    }
    return dc->isDetected == 1;
}

}  // namespace game
