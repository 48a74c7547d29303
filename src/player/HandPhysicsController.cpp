/*
 * Records the local pose of the rigidbodies below this object and switches them between live and
 * kinematic. Three vectors run in parallel: index i means the same body in rigidbodies,
 * startRotations and startPositions, so they have to be filled and cleared together. isActivated
 * guards both switches, which makes repeated calls harmless. Update and FixedUpdate both ask for
 * deactivation, so an activation lasts only until whichever runs next.
 */
#include "player/HandPhysicsController.h"

#include <algorithm>
#include <cmath>

#include "platform/prefs/Prefs.h"
#include "player/PlayerController.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(HandPhysicsController, r) {
    r.Field("rigidbodies", &HandPhysicsController::rigidbodies);
    r.Field("isActivePhysics", &HandPhysicsController::isActivePhysics);
    r.Field("startRotations", &HandPhysicsController::startRotations);
    r.Field("startPositions", &HandPhysicsController::startPositions);
    r.Field("positionLerpSpeed", &HandPhysicsController::positionLerpSpeed);
    r.Field("rotationLerpSpeed", &HandPhysicsController::rotationLerpSpeed);
    r.Field("parentRigidbody", &HandPhysicsController::parentRigidbody);
    r.Field("playerController", &HandPhysicsController::playerController);
    r.Field("dcBuffer", &HandPhysicsController::dcBuffer);
    r.Field("isSoft", &HandPhysicsController::isSoft);
    r.Field("isSimple", &HandPhysicsController::isSimple);
    r.Field("direction", &HandPhysicsController::direction);
    r.Field("DoubleHand", &HandPhysicsController::DoubleHand);
    r.Field("stageNum", &HandPhysicsController::stageNum);
    r.Field("isActivated", &HandPhysicsController::isActivated);
    r.Method("ActivateRigidbodies", &HandPhysicsController::ActivateRigidbodies);
    r.Method("DeactivateRigidbodies", &HandPhysicsController::DeactivateRigidbodies);
    r.Method("StayStartPositions", &HandPhysicsController::StayStartPositions);
}

namespace {
constexpr float kSettled = 1.5e-5f;
constexpr float kFastSpeed = 0.5f;
constexpr float kNearDistance = 0.01f;
constexpr float kDamping = 0.999f;
constexpr float kPullGain = 3600;
constexpr float kTurnGain = 600;
constexpr float kSettledAngle = 0.05f;
}  // namespace

void HandPhysicsController::Start() {
    stageNum = PlayerPrefs::GetInt("totalLevel", 1);
    DoubleHand = PlayerPrefs::GetString("DoubleHand");
    GameObject* player = Find("Player");
    playerController = player ? player->GetComponent<PlayerController>() : nullptr;
    positionLerpSpeed = rotationLerpSpeed = 100;
    parentRigidbody = GetComponent<Rigidbody>();
    // Clearing first drops what the scene may have stored in these registered vectors, so the
    // three indices start together at 0.
    rigidbodies.clear();
    startRotations.clear();
    startPositions.clear();
    for (Rigidbody* rb : GetComponentsInChildren<Rigidbody>()) {
        rigidbodies.emplace_back(rb);
        startRotations.push_back(rb->transform().localRotation());
        startPositions.push_back(rb->transform().localPosition());
    }

    if (Time::timeScale() == 1.0f) {
        if (isActivePhysics != 0) ActivateRigidbodies();
        else DeactivateRigidbodies();
        isSoft = PlayerPrefs::GetString("isSoftHand");
        // The saved "Hard" setting wins over isActivePhysics: bodies made live just above go
        // straight back to kinematic.
        if (isSoft == "Hard") DeactivateRigidbodies();
    } else {
        DeactivateRigidbodies();
    }
}

void HandPhysicsController::Update() { DeactivateRigidbodies(); }

void HandPhysicsController::FixedUpdate() { DeactivateRigidbodies(); }

// Hands the bodies to the physics solver, except the one on this object, which is set kinematic.
void HandPhysicsController::ActivateRigidbodies() {
    if (isActivated != 0) return;
    Log::Info("ActivateX");
    for (auto& ref : rigidbodies)
        if (Rigidbody* rb = ref.get()) rb->isKinematic = rb == parentRigidbody.get();
    isActivated = 1;
}

void HandPhysicsController::DeactivateRigidbodies() {
    if (isActivated != 1) return;
    for (size_t i = 0; i < rigidbodies.size(); ++i) {
        Rigidbody* rb = rigidbodies[i].get();
        if (!rb) continue;
        if (!rb->isKinematic) {
            // Motion is cleared before the body turns kinematic, so none is left over for the next
            // activation.
            rb->set_velocity(Vector3::Zero());
            rb->set_angularVelocity(Vector3::Zero());
            rb->isKinematic = true;
        }
        // The pose is written back for bodies that were already kinematic too, so parentRigidbody
        // also returns to its start when it is in the list.
        rb->transform().set_localPosition(startPositions[i]);
        rb->transform().set_localRotation(startRotations[i]);
    }
    isActivated = 0;
}

// One correction step for each body: first the transform is moved toward the start pose, then a
// pull and a turn are applied as accelerations. isSimple chooses the first part: 1 goes half way,
// 0 jumps, and other values leave the transform alone.
void HandPhysicsController::StayStartPositions() {
    for (size_t i = 0; i < rigidbodies.size(); ++i) {
        Rigidbody* rb = rigidbodies[i].get();
        if (!rb) continue;
        Transform& t = rb->transform();
        const Vector3 P = startPositions[i];
        const Quaternion Q = startRotations[i];
        // The pull and the turn are measured before the snap below moves the body.
        const Vector3 p = t.localPosition();
        const Quaternion r = t.localRotation();
        const float c = (P - p).magnitude();

        if (isSimple == 1 && c > kSettled) {
            // A body 0.2 units off is moved to 0.1 off, and its rotation goes half way as well.
            t.set_localPosition(p + (P - p) * 0.5f);
            t.set_localRotation(Quaternion::Slerp(r, Q, 0.5f));
        } else if (isSimple == 0 && (c > kSettled || rb->velocity().magnitude() > kFastSpeed)) {
            // This branch also takes a body that is in place but faster than 0.5, so it is stopped
            // before it drifts off.
            rb->set_velocity(Vector3::Zero());
            rb->set_angularVelocity(Vector3::Zero());
            t.set_localPosition(P);
            t.set_localRotation(Q);
        }

        // Besides settling the body, this branch keeps a zero distance out of the division by c
        // below.
        if (c < kNearDistance) {
            rb->set_velocity(Vector3::Zero());
        } else {
            rb->set_velocity(rb->velocity() * kDamping);
            // The pull grows with the distance up to a cap: 0.05 units off gives 180, and from 1
            // unit on it stays at 3600. Acceleration mode makes it independent of the body's mass.
            rb->AddForce((P - p) / c * std::min(c * kPullGain, kPullGain), ForceMode::Acceleration);
        }

        float angle = 0;
        Vector3 axis;
        (Q * Quaternion::Inverse(r)).ToAngleAxis(angle, axis);
        if (angle > 180) angle -= 360;
        if (angle < kSettledAngle) {
            rb->set_angularVelocity(Vector3::Zero());
        } else {
            rb->set_angularVelocity(rb->angularVelocity() * kDamping);
            // The turn reaches its cap of 600 at one degree; half a degree gives 300.
            rb->AddTorque(axis * std::clamp(angle * kTurnGain, 0.0f, kTurnGain), ForceMode::Acceleration);
        }
    }
}

}  // namespace game
