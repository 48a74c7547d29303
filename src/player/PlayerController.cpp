/*
 * Turns stick input into a walking vector and a facing, and moves the character by them. Update
 * computes smoothedInput and runs the lock-on; FixedUpdate adds the fall velocity and passes the
 * sum to the character controller. The lock lives in two references: CheckSpotlightLockOn picks
 * lockOnEnemy, and FollowLockedEnemy derives lockOnTarget from it in the same frame and decides
 * when to let go. Once isDead is 1, both updates stop, so the player no longer walks, turns or
 * falls.
 */
#include "player/PlayerController.h"

#include <limits>
#include <vector>

#include "enemy/ragdoll/RagController.h"
#include "platform/camera/ImpulseSource.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"
#include "player/DetectionCube.h"
#include "player/FloatingJoystick.h"
#include "player/HandController.h"
#include "player/PlayerHPController.h"
#include "services/AnalyticsManager.h"
#include "settings/SettingsManager.h"
#include "settings/SoundManager.h"
#include "stage/StageManager.h"

namespace game {

using namespace platform;

namespace {

constexpr float kWalkThreshold = 0.01f;
constexpr float kWalkAnimThreshold = 0.1f;
constexpr float kTurnThreshold = 0.1f;
// Makes the release range wider than the range for gaining a lock, so a target near the limit does
// not flicker in and out.
constexpr float kReleaseRangeFactor = 1.2f;
constexpr float kDeadReleaseSeconds = 1;
constexpr float kForceMoveFactor = 1.05f;
constexpr int kScanPeriod = 61;  // physics steps between nearest-enemy scans
const Vector3 kAimHeight{0, 1, 0};

// Normalizes after dropping y, so a tilted camera does not shorten the walking direction.
Vector3 Flat(Vector3 v) {
    v.y = 0;
    return v.normalized();
}

// Returns null when the object or its component is absent; callers have to check.
template <class T> T* FindOn(GameObject& self, const char* objectName) {
    GameObject* go = self.engine().Find(objectName);
    return go ? go->GetComponent<T>() : nullptr;
}

}  // namespace

RAGTAP_COMPONENT(PlayerController, r) {
    using P = PlayerController;
    r.Field("fj", &P::fj).Field("rfj", &P::rfj).Field("lfj", &P::lfj);
    r.Field("movementInput", &P::movementInput).Field("cc", &P::cc).Field("animCon", &P::animCon);
    r.Field("speed", &P::speed).Field("inertia", &P::inertia);
    r.Field("rotationSpeed", &P::rotationSpeed).Field("targetRotationSpeed", &P::targetRotationSpeed);
    r.Field("cameraTransform", &P::cameraTransform);
    r.Field("dc", &P::dc).Field("hc", &P::hc).Field("rhc", &P::rhc).Field("lhc", &P::lhc).Field("nlhc", &P::nlhc);
    r.Field("detectedBuffer", &P::detectedBuffer).Field("iniForward", &P::iniForward);
    r.Field("isLockOn", &P::isLockOn).Field("HandStartPosition", &P::HandStartPosition);
    r.Field("analyticsManager", &P::analyticsManager).Field("HandType", &P::HandType);
    r.Field("iniPos", &P::iniPos).Field("CameraUpDown", &P::CameraUpDown).Field("DoubleHand", &P::DoubleHand);
    r.Field("direction", &P::direction).Field("rawInput", &P::rawInput);
    r.Field("rightHandParent", &P::rightHandParent).Field("leftHandParent", &P::leftHandParent);
    r.Field("offsetRight", &P::offsetRight).Field("offsetLeft", &P::offsetLeft);
    r.Field("stageNum", &P::stageNum).Field("sm", &P::sm).Field("prehc", &P::prehc);
    r.Field("isNewLeftHand", &P::isNewLeftHand).Field("deadBuffer", &P::deadBuffer);
    r.Field("stageManager", &P::stageManager).Field("isBattle", &P::isBattle).Field("isBabble", &P::isBabble);
    r.Field("ps", &P::ps).Field("babbleBuffer", &P::babbleBuffer).Field("waterRegist", &P::waterRegist);
    r.Field("toForwardOnly", &P::toForwardOnly).Field("PlayerMoveFast", &P::PlayerMoveFast);
    r.Field("walkSpeed", &P::walkSpeed).Field("soundManager", &P::soundManager);
    r.Field("AddSE", &P::AddSE).Field("NewMove", &P::NewMove);
    r.Field("autoTargetEnemy", &P::autoTargetEnemy).Field("isAutoMoving", &P::isAutoMoving);
    r.Field("joystick", &P::joystick).Field("input", &P::input).Field("preInput", &P::preInput);
    r.Field("buffer", &P::buffer).Field("autoTargetDistanceThreshold", &P::autoTargetDistanceThreshold);
    r.Field("changeBuffer", &P::changeBuffer).Field("isForceMove", &P::isForceMove);
    r.Field("inertiaLerpSpeed", &P::inertiaLerpSpeed).Field("phc", &P::phc).Field("isDead", &P::isDead);
    r.Field("spotlight", &P::spotlight).Field("maxLockOnDistance", &P::maxLockOnDistance);
    r.Method("DamageAnim", &P::DamageAnim);
}

// ---------------------------------------------------------------- lifecycle

void PlayerController::Start() {
    GameObject& self = *gameObject();
    stageManager = FindOn<StageManager>(self, "StageManager");
    phc = GetComponent<PlayerHPController>();
    // Start assigns the tuning values here and below unconditionally, so whatever these registered
    // fields held before is replaced.
    inertiaLerpSpeed = 5;
    autoTargetDistanceThreshold = 10;
    cc = GetComponent<CharacterController>();
    animCon = GetComponent<Animator>();
    if (Camera* camera = Camera::main()) cameraTransform = &camera->transform();
    joystick = FindOn<FloatingJoystick>(self, "FJ");
    gravity = -9.81f;
    speed = 5;
    rotationSpeed = 50;
    targetRotationSpeed = 10;
    iniForward = transform().forward();
}

void PlayerController::Update() {
    if (isDead == 1) return;
    Walk();
    CheckSpotlightLockOn();
    if (lockOnEnemy) FollowLockedEnemy();
    // Tested again instead of using else, because FollowLockedEnemy may just have released the
    // lock; the stick then turns the player in this same frame.
    if (!lockOnEnemy) {
        const float h = joystick ? joystick->Horizontal() : 0;
        if (std::abs(h) > kTurnThreshold) transform().Rotate(Vector3::Up(), h * rotationSpeed * Time::deltaTime());
    }
}

void PlayerController::FixedUpdate() {
    if (isDead == 1) return;
    // After MoveToEnemyForce sets 1, the next steps see 2, 3, 4 and 5 and skip the move; the fifth
    // step resets to 0 and moves again.
    if (isForceMove >= 1) isForceMove = isForceMove >= 5 ? 0 : isForceMove + 1;

    const int c = changeBuffer;
    changeBuffer = c + 1;
    // Scans when the counter is 0, then counts up to 61 and wraps, giving one scan every 61 steps.
    // It runs before the move, so a glide stopped by the scan adds nothing in this step.
    if (c == 0) FindNearestEnemy();
    if (changeBuffer >= kScanPeriod) changeBuffer = 0;

    // Runs even while a forced step blocks the move, so fall velocity keeps building up during the
    // pause.
    ApplyGravity();
    if (isForceMove != 0 || !cc) return;
    const float dt = Time::fixedDeltaTime();
    if (smoothedInput.magnitude() >= kWalkThreshold)
        cc->Move((smoothedInput * speed + gravityEffect) * dt);
    else
        cc->Move(gravityEffect * dt);
}

// ---------------------------------------------------------------- operations

void PlayerController::MoveForceJust(Vector3 forceDir) {
    // A displacement, not a velocity: it is not scaled by the time step, so each call moves the
    // full distance.
    if (cc) cc->Move(forceDir * kForceMoveFactor);
}

void PlayerController::MoveToEnemyForce(Vector3 targetDir) {
    if (isForceMove != 0) return;
    // Normalized with height included, then applied without it, so a height difference shortens
    // the step: an offset of (3, 4, 0) moves 0.6 x 1.05 = 0.63 along x.
    const Vector3 u = (targetDir - transform().position()).normalized();
    movementInput = Vector3::Zero();
    if (cc) cc->Move({u.x * kForceMoveFactor, 0, u.z * kForceMoveFactor});
    isForceMove = 1;
    Log::Info("ForceMove");
}

void PlayerController::DamageAnim(float damage) {
    if (ImpulseSource* shake = GetComponent<ImpulseSource>()) shake->GenerateImpulseWithForce(1.2f);
    if (!phc) return;
    phc->HitDamage(damage);
    // The isDead test lets the defeat sequence below start only once, though later blows still
    // reach the shake and HitDamage.
    if (phc->hp > 0 || isDead != 0) return;
    isDead = 1;
    // Set only from 0, so a result that is already recorded is not overwritten.
    if (stageManager && stageManager->isGameOver == 0) stageManager->isGameOver = 1;
    if (animCon) animCon->SetBool("isDead", true);
    const Vector3 e = transform().localEulerAngles();
    Tweens::LocalRotate(&transform(), {e.x, e.y, e.z - 90}, 1)->SetEase(Ease::OutCubic);
}

// ---------------------------------------------------------------- helpers

Vector3 PlayerController::CameraRelativeInput(Vector3 v) const {
    return FlatCameraRight() * v.x + FlatCameraForward() * v.z;
}

void PlayerController::Walk() {
    const float h = joystick ? joystick->Horizontal() : 0;
    const float v = joystick ? joystick->Vertical() : 0;
    const Vector3 f = FlatCameraForward();
    const Vector3 s = CameraRelativeInput({h, 0, v});
    // Only the part along the camera's forward walks; the horizontal axis turns instead.
    const Vector3 w = f * Vector3::Dot(s, f);
    // Input replaces the vector at once, while a released stick lets it decay: at 60 frames per
    // second and a rate of 5, about 8% goes per frame. The clamp keeps a long frame from
    // overshooting zero.
    if (w.magnitude() > kWalkThreshold)
        smoothedInput = w;
    else
        smoothedInput += (Vector3::Zero() - smoothedInput) * Mathf::Clamp01(Time::deltaTime() * inertiaLerpSpeed);
    if (Animator* anim = animCon.get()) {
        // This threshold is above the movement one, so the walk animation ends while the last of
        // the glide still moves the player.
        anim->SetBool("isWalk", smoothedInput.magnitude() > kWalkAnimThreshold);
        anim->SetFloat("Speed", smoothedInput.magnitude());
    }
}

void PlayerController::CheckSpotlightLockOn() {
    // An existing target ends the method early, so no other enemy is considered until
    // ReleaseLockOn clears it. FollowLockedEnemy turns towards it too, so the two turns add up
    // within a frame.
    if (Transform* target = lockOnTarget.get()) {
        Vector3 d = target->position() + kAimHeight - transform().position();
        d.y = 0;
        if (d.sqrMagnitude() >= 9.99999944e-11f) TurnTowards(d);
        return;
    }
    Light* spot = spotlight.get();
    if (!spot) return;
    const Vector3 spotPos = spot->transform().position();
    float best = std::numeric_limits<float>::infinity();
    for (GameObject* enemy : gameObject()->engine().FindGameObjectsWithTag("Enemy")) {
        RagController* rc = enemy->GetComponent<RagController>();
        if (!rc || rc->isDead > 0) continue;
        const Vector3 u = enemy->transform().position() + kAimHeight - spotPos;
        // Range is measured from the spot light here, but from the player when the lock is
        // released.
        const float dist = u.magnitude();
        if (dist > maxLockOnDistance) {
            Log::Info("Spotlight lock-on: out of range");
            continue;
        }
        // spotAngle is the full cone, so half is compared: a 60 degree light accepts enemies up to
        // 30 degrees off its axis.
        if (Vector3::Angle(u, spot->transform().forward()) > spot->spotAngle * 0.5f) {
            Log::Info("Spotlight lock-on: out of angle");
            continue;
        }
        if (BlockedFromSpot(enemy->transform().position() + kAimHeight, true)) continue;
        // Only candidates that passed every test reach this, so a blocked enemy cannot displace a
        // visible one farther away.
        if (dist < best) {
            lockOnEnemy = enemy;
            best = dist;
        }
    }
}

// Requires a non-null lockOnEnemy, which Update checks before calling.
void PlayerController::FollowLockedEnemy() {
    GameObject* enemy = lockOnEnemy.get();
    RagController* rc = enemy->GetComponent<RagController>();
    Rigidbody* body = rc ? rc->body.get() : nullptr;
    if (!body) {
        // Nothing left to face (its trunk was removed): let go quietly.
        ReleaseLockOn(nullptr);
        return;
    }
    lockOnTarget = &body->transform();
    const Vector3 targetPos = body->transform().position();
    const Vector3 playerPos = transform().position();
    Vector3 d = targetPos - playerPos;
    d.y = 0;
    if (d.sqrMagnitude() >= 9.99999944e-11f) TurnTowards(d);

    // Checked before death, so a dead target out of range is dropped without the delay. With a
    // maximum of 0.5, release comes beyond 0.6.
    if (Vector3::Distance(playerPos, targetPos) > maxLockOnDistance * kReleaseRangeFactor) {
        ReleaseLockOn("Lock-on target out of range. Lock released.");
    } else if (rc->isDead == 1) {
        // The frame that first sees the death only starts the delay.
        if (lockOnDeadTimer < 0) {
            lockOnDeadTimer = kDeadReleaseSeconds;
        } else {
            lockOnDeadTimer -= Time::deltaTime();
            if (lockOnDeadTimer <= 0) ReleaseLockOn("Lock-on target is dead (after delay). Lock released.");
        }
    } else {
        // Cancels a running countdown, so a target whose isDead leaves 1 gets a full delay next
        // time.
        lockOnDeadTimer = -1;
        if (BlockedFromSpot(targetPos + kAimHeight, false)) ReleaseLockOn("Lock-on target is blocked. Lock released.");
    }
}

void PlayerController::ReleaseLockOn(const char* why) {
    if (why) Log::Info(why);
    // Both references must go together: a leftover lockOnTarget would keep CheckSpotlightLockOn
    // from searching again.
    lockOnTarget = nullptr;
    lockOnEnemy = nullptr;
    lockOnDeadTimer = -1;
}

void PlayerController::FindNearestEnemy() {
    std::vector<Rigidbody*> bodies;
    for (GameObject* enemy : gameObject()->engine().FindGameObjectsWithTag("Enemy")) {
        RagController* rc = enemy->GetComponent<RagController>();
        if (rc && rc->body && rc->isDead == 0) bodies.push_back(rc->body.get());
    }
    nearestEnemyTarget = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (Rigidbody* body : bodies) {
        const float d = Vector3::Distance(transform().position(), body->transform().position());
        // Takes the closest body within the threshold; one at exactly 10 still counts, one at 12
        // does not.
        if (d < best && d <= autoTargetDistanceThreshold) {
            nearestEnemyTarget = &body->transform();
            // A close enemy stops the glide at once.
            movementInput = Vector3::Zero();
            // Walk refills this in the next Update if the stick is held, so only a glide after
            // release is really ended.
            smoothedInput = Vector3::Zero();
            best = d;
        }
    }
}

void PlayerController::ApplyGravity() {
    // Landing clears the built-up fall speed, then one step of gravity is added back, about -0.196
    // at a 0.02 s step. That small downward push keeps the controller in contact with the ground.
    if (cc && cc->isGrounded() && gravityEffect.y < 0) gravityEffect.y = 0;
    gravityEffect.y += gravity * Time::fixedDeltaTime();
}

// Covers a fraction of the remaining angle per call, so the turn slows as it nears the target.
// Callers skip near-zero vectors, which give no direction to face.
void PlayerController::TurnTowards(Vector3 flatDirection) {
    const Quaternion want = Quaternion::LookRotation(flatDirection, Vector3::Up());
    transform().set_rotation(
        Quaternion::Slerp(transform().rotation(), want, Mathf::Clamp01(targetRotationSpeed * Time::deltaTime())));
}

bool PlayerController::BlockedFromSpot(Vector3 point, bool logBlock) const {
    Light* spot = spotlight.get();
    if (!spot) return false;
    const Vector3 origin = spot->transform().position();
    const Vector3 u = point - origin;
    const float dist = u.magnitude();
    RaycastHit hit;
    // The ray ends at the point, so walls behind it do not count. Only the first hit is examined:
    // a block hidden behind another collider does not block.
    if (!Physics::Raycast(origin, u.normalized(), hit, dist) || !hit.collider) return false;
    GameObject* hitObject = hit.collider->gameObject();
    if (!hitObject->CompareTag("Block")) return false;
    if (logBlock) Log::Info("RayCast Block Hit: " + hitObject->name());
    return true;
}

// Without a camera, both flat axes fall back to the world axes, so the stick still works.
Vector3 PlayerController::FlatCameraForward() const {
    return cameraTransform ? Flat(cameraTransform->forward()) : Vector3::Forward();
}

Vector3 PlayerController::FlatCameraRight() const {
    return cameraTransform ? Flat(cameraTransform->right()) : Vector3::Right();
}

}  // namespace game
