/*
 * FixedUpdate runs the chicken as a set of states: grabbed, walking, or resting while idleTime
 * counts down. SetNewTarget begins a walk, and MoveTowardsTarget ends it by drawing the next rest.
 * A grab is noticed as a parent that differs from the one recorded in Start, and nothing here
 * clears isGrabed afterwards. Start also sets the speed and the bounds, so values loaded into
 * those fields do not last.
 */
#include "props/ChickenController.h"

#include "enemy/behaviour/OutlineController.h"
#include "platform/render/Outline.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(ChickenController, r) {
    r.Field("rb", &ChickenController::rb);
    r.Field("speed", &ChickenController::speed);
    r.Field("animCon", &ChickenController::animCon);
    r.Field("maxX", &ChickenController::maxX);
    r.Field("minX", &ChickenController::minX);
    r.Field("maxZ", &ChickenController::maxZ);
    r.Field("minZ", &ChickenController::minZ);
    r.Field("targetPos", &ChickenController::targetPos);
    r.Field("isGrabed", &ChickenController::isGrabed);
    r.Field("isMoving", &ChickenController::isMoving);
    r.Field("idleTime", &ChickenController::idleTime);
    r.Field("startDelay", &ChickenController::startDelay);
    r.Field("rotationSpeed", &ChickenController::rotationSpeed);
    r.Field("iniParent", &ChickenController::iniParent);
    r.Field("isProps", &ChickenController::isProps);
    r.Field("gravity", &ChickenController::gravity);
    r.Method("SetNewTarget", &ChickenController::SetNewTarget);
}

namespace {

GameObject* ParentObject(const Transform& t) { return t.parent() ? t.parent()->gameObject() : nullptr; }

}  // namespace

void ChickenController::Start() {
    gravity = 9.81f * 10.0f;  // 98.100006 in single precision
    // Both ends are included, so 2 and 3 make up half of the four outcomes.
    isProps = Random::Int(0, 3);
    if (isProps == 2 || isProps == 3) StripOutline();
    speed = 0.5f;
    maxX = 3.5f;
    minX = -3.5f;
    maxZ = 19;
    minZ = 0;
    animCon = GetComponent<Animator>();
    rb = GetComponent<Rigidbody>();
    // Keeps the chicken upright but leaves it free to turn about Y. Constraints the body already
    // has are kept.
    if (rb) rb->constraints = rb->constraints | RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ;
    else Log::Warning("ChickenController on " + name() + ": no rigid body, the chicken stands still");
    iniParent = ParentObject(transform());
    startDelay = Random::Float(0, 5);
    StartCoroutine(DelayedFirstTarget());
}

Routine ChickenController::DelayedFirstTarget() {
    co_await WaitForSeconds{startDelay};
    SetNewTarget();
}

void ChickenController::FixedUpdate() {
    if (!rb) return;
    if (isGrabed == 1) {
        SetAnim("isMove", false);
        rb->set_velocity(Vector3::Zero());
        return;
    }
    if (ParentObject(transform()) != iniParent.get()) {
        SetAnim("isGrab", true);
        rb->set_velocity(Vector3::Zero());
        // A kinematic body no longer answers to forces, so it can be carried by its new parent.
        rb->isKinematic = true;
        isGrabed = 1;
    }
    if (isMoving) {
        MoveTowardsTarget();
        return;
    }
    idleTime -= Time::fixedDeltaTime();
    if (idleTime <= 0) SetNewTarget();
}

void ChickenController::SetNewTarget() {
    Log::Info("SetNewTarget");
    const float x = Random::Float(minX, maxX);
    const float z = Random::Float(minZ, maxZ);
    // Taking the current height makes the heading level at the start of the walk, so the chicken
    // does not tip towards its target.
    targetPos = Vector3(x, transform().position().y, z);
    isMoving = true;
    SetAnim("isMove", true);
}

void ChickenController::MoveTowardsTarget() {
    if (!rb) return;
    const Vector3 dir = (targetPos - transform().position()).normalized();
    // A normalized vector has length 1, or 0 when there is no distance left, so this only skips
    // the case without a direction to look in.
    if (dir.magnitude() > 0.1f) {
        const Quaternion look = Quaternion::LookRotation(dir, Vector3::Up());
        rb->MoveRotation(Quaternion::Slerp(rb->rotation(), look, rotationSpeed * Time::fixedDeltaTime()));
    }
    rb->AddForce(Vector3::Down() * gravity, ForceMode::Acceleration);
    // Replaces the whole velocity, its vertical part included, so falling speed from earlier steps
    // does not build up during a walk.
    rb->set_velocity(dir * speed);
    // At speed 0.5 a 0.02 s step covers 0.01 units, so the chicken cannot step over this 0.1
    // radius.
    if (Vector3::Distance(transform().position(), targetPos) < 0.1f) {
        Log::Info("Reached target");
        isMoving = false;
        SetAnim("isMove", false);
        rb->set_velocity(Vector3::Zero());
        idleTime = Random::Float(1, 5);
    }
}

// Besides hiding the outline this drops the tag, so a search by the old tag no longer finds the
// chicken.
void ChickenController::StripOutline() {
    if (auto* outline = GetComponent<Outline>()) outline->set_enabled(false);
    else Log::Warning("ChickenController on " + name() + ": no outline to switch off");
    if (auto* oc = GetComponent<OutlineController>()) oc->set_enabled(false);
    gameObject()->set_tag("Untagged");
}

// A chicken without an animator still walks; only its animation is left out.
void ChickenController::SetAnim(const char* parameter, bool on) {
    if (animCon) animCon->SetBool(parameter, on);
}

}  // namespace game
