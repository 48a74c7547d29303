/*
 * Turns the stick's axes into a world target for the hand each frame and moves the body there in
 * the physics step. Update writes movementInput and targetWorld; FixedUpdate reads them to turn
 * the child and move the rigidbody. The target is an offset from basePos, which is taken again at
 * each press, so it does not add up from frame to frame.
 */
#include "player/HandController.h"

#include "platform/input/Input.h"
#include "platform/render/Render.h"
#include "player/FloatingJoystick.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(HandController, r) { HandController::Reflect(r); }

void HandController::Reflect(Reflector<HandController>& r) {
    r.Field("joystick", &HandController::joystick);
    r.Field("movementInput", &HandController::movementInput);
    r.Field("isTouch", &HandController::isTouch);
    r.Field("basePos", &HandController::basePos);
    r.Field("cameraTransform", &HandController::cameraTransform);
    r.Field("parentObject", &HandController::parentObject);
    r.Field("handChildIniRot", &HandController::handChildIniRot);
    r.Field("handChild", &HandController::handChild);
    r.Field("holdingProps", &HandController::holdingProps);
    r.Field("moveSpeed", &HandController::moveSpeed);
    r.Field("targetWorld", &HandController::targetWorld);
}

namespace {
constexpr float kStickScale = 5.0f;
constexpr float kMinInput = 0.05f;
constexpr float kTurnRate = 4.0f;
constexpr float kReturnRate = 6.0f;

// Drops the height and normalises. A vector pointing almost straight up or down has no usable flat
// direction and gives zero instead of a division by a tiny length.
Vector3 Flat(Vector3 v) {
    v.y = 0;
    return v.magnitude() <= 1e-5f ? Vector3::Zero() : v / v.magnitude();
}
}  // namespace

void HandController::Start() {
    rb = GetComponent<Rigidbody>();
    if (!rb) Log::Warning(Format("HandController on \"{0}\": no Rigidbody; the hand does not move", name()));
    Camera* cam = Camera::main();
    cameraTransform = cam ? &cam->transform() : nullptr;
    GameObject* fj = Find("FJ");
    joystick = fj ? fj->GetComponent<FloatingJoystick>() : nullptr;
    if (!joystick) Log::Warning(Format("HandController on \"{0}\": no FloatingJoystick on \"FJ\"", name()));
    basePos = transform().localPosition();
    moveSpeed = 5;
    Transform* parent = transform().parent();
    parentObject = parent ? parent->gameObject() : nullptr;
    if (handChild) handChildIniRot = handChild->transform().localRotation();
}

void HandController::Update() {
    if (Input::GetMouseButtonDown(0)) basePos = transform().localPosition();
    if (Input::GetMouseButton(0)) isTouch = 1;
    if (Input::GetMouseButtonUp(0)) isTouch = 0;

    const float h = joystick ? joystick->Horizontal() : 0;
    const float v = joystick ? joystick->Vertical() : 0;
    const Vector3 s = CameraRelativeInput({kStickScale * h, kStickScale * v, 0});
    // A nearly centred stick keeps the last movementInput, so the child holds its direction. With
    // the scale of 5, the limit of 0.05 is a stick deflection of 0.01.
    if (s.magnitude() > kMinInput) movementInput = s;
    // With the stick fully to one side and 60 frames a second, the offset is 5 * 5 / 60, about
    // 0.42 units.
    const Vector3 local = basePos + s * moveSpeed * Time::deltaTime();
    Transform* parent = transform().parent();
    targetWorld = parent ? parent->TransformPoint(local) : local;
}

void HandController::FixedUpdate() {
    const float dt = Time::fixedDeltaTime();
    if (GameObject* child = handChild.get()) {
        Transform& c = child->transform();
        // The length test keeps a zero vector, which has no direction to face, out of
        // LookRotation.
        if (isTouch == 1 && movementInput.sqrMagnitude() >= 9.99999944e-11f) {
            const Quaternion wanted = Quaternion::LookRotation(movementInput.normalized(), Vector3::Up()) *
                                      Quaternion::Euler(0, -0.1f * movementInput.x, -0.1f * movementInput.y);
            // At a 0.02 s physics step this covers 0.08 of the remaining angle, so the turn slows
            // as it nears the goal.
            c.set_rotation(Quaternion::Slerp(c.rotation(), wanted, kTurnRate * dt));
        } else if (isTouch != 1) {
            c.set_rotation(Quaternion::Slerp(c.rotation(), ParentRotation() * handChildIniRot, kReturnRate * dt));
        }
    }
    if (rb) rb->MovePosition(targetWorld);
}

// x along the camera's flat right, y straight up; z has no part in it.
Vector3 HandController::CameraRelativeInput(Vector3 v) const {
    const Vector3 right = cameraTransform ? Flat(cameraTransform->right()) : Vector3::Right();
    return right * v.x + Vector3::Up() * v.y;
}

Quaternion HandController::ParentRotation() const {
    Transform* parent = transform().parent();
    return parent ? parent->rotation() : Quaternion::Identity();
}

}  // namespace game
