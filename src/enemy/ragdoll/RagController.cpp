/*
 * Makes an enemy's physical parts follow the matching parts of an animated dummy, dc, and takes
 * the enemy through hits, death and its time as a corpse. Start wires the references, the sensors
 * and the offset between the two roots; from then on FixedUpdate advances the counters, picks
 * kinematic or physical mode and runs the drive. Hits arrive from HitDetectionController, which
 * freezes, damages and releases the ragdoll in turn. Many delays are integer buffers: 0 is idle,
 * setting 1 starts the count. Once isDead is set the drive stops, while the photo, head and water
 * steps go on.
 */
#include "enemy/ragdoll/RagController.h"

#include "enemy/behaviour/DamageAnimations.h"
#include "enemy/behaviour/DummyController.h"
#include "enemy/behaviour/EmotionController.h"
#include "enemy/behaviour/EnemyController.h"
#include "enemy/behaviour/EnemyVoiceController.h"
#include "enemy/behaviour/IdleAnimationController.h"
#include "enemy/ragdoll/EnemyPamas.h"
#include "enemy/ragdoll/HitDetectionController.h"
#include "enemy/ragdoll/PartsController.h"
#include "enemy/behaviour/OutlineController.h"
#include "enemy/ragdoll/ObjectParamater.h"
#include "enemy/ragdoll/PropsRotPosController.h"
#include "platform/render/Outline.h"
#include "platform/services/Vibration.h"
#include "player/PlayerController.h"
#include "props/TakePictureController.h"
#include "platform/camera/ImpulseSource.h"
#include "platform/prefs/Prefs.h"
#include "services/AnalyticsManager.h"
#include "stage/SlowManager.h"
#include "stage/StageManager.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(RagController, r) { RagController::Reflect(r); }

void RagController::Reflect(Reflector<RagController>& r) {
    r.Field("rigidbodies", &RagController::rigidbodies);
    r.Field("ignoreRigidbodies", &RagController::ignoreRigidbodies);
    r.Field("animCon", &RagController::animCon);
    r.Field("isRagdoll", &RagController::isRagdoll);
    r.Field("isActiveRagdoll", &RagController::isActiveRagdoll);
    r.Field("dc", &RagController::dc);
    r.Field("head", &RagController::head);
    r.Field("body", &RagController::body);
    r.Field("body2", &RagController::body2);
    r.Field("leftLeg", &RagController::leftLeg);
    r.Field("rightLeg", &RagController::rightLeg);
    r.Field("leftThigh", &RagController::leftThigh);
    r.Field("rightThigh", &RagController::rightThigh);
    r.Field("leftFoot", &RagController::leftFoot);
    r.Field("rightFoot", &RagController::rightFoot);
    r.Field("leftArm", &RagController::leftArm);
    r.Field("rightArm", &RagController::rightArm);
    r.Field("leftForeArm", &RagController::leftForeArm);
    r.Field("rightForeArm", &RagController::rightForeArm);
    r.Field("leftHand", &RagController::leftHand);
    r.Field("rightHand", &RagController::rightHand);
    r.Field("forceStrength", &RagController::forceStrength);
    r.Field("bodyForceStrength", &RagController::bodyForceStrength);
    r.Field("rotationStrength", &RagController::rotationStrength);
    r.Field("dampingFactor", &RagController::dampingFactor);
    r.Field("initialPositionOffset", &RagController::initialPositionOffset);
    r.Field("isSelected", &RagController::isSelected);
    r.Field("AnimBuffer", &RagController::AnimBuffer);
    r.Field("isTouched", &RagController::isTouched);
    r.Field("isDead", &RagController::isDead);
    r.Field("skinnedMeshRenderer", &RagController::skinnedMeshRenderer);
    r.Field("headMeshRenderer", &RagController::headMeshRenderer);
    r.Field("deadMaterial", &RagController::deadMaterial);
    r.Field("isShake", &RagController::isShake);
    r.Field("isHit", &RagController::isHit);
    r.Field("hitBuffer", &RagController::hitBuffer);
    r.Field("hitParts", &RagController::hitParts);
    r.Field("hitBody", &RagController::hitBody);
    r.Field("duymmyAnimcon", &RagController::duymmyAnimcon);
    r.Field("HP", &RagController::HP);
    r.Field("lastParts", &RagController::lastParts);
    r.Field("masks", &RagController::masks);
    r.Field("isFall", &RagController::isFall);
    r.Field("psSmoke", &RagController::psSmoke);
    r.Field("isEnemy", &RagController::isEnemy);
    r.Field("deadSkin", &RagController::deadSkin);
    r.Field("eyes", &RagController::eyes);
    r.Field("deadEyes", &RagController::deadEyes);
    r.Field("rightHandTarget", &RagController::rightHandTarget);
    r.Field("leftHandTarget", &RagController::leftHandTarget);
    r.Field("deadBuffer", &RagController::deadBuffer);
    r.Field("accessories", &RagController::accessories);
    r.Field("upperBuffer", &RagController::upperBuffer);
    r.Field("isHold", &RagController::isHold);
    r.Field("HoldBuffer", &RagController::HoldBuffer);
    r.Field("iniY", &RagController::iniY);
    r.Field("partHitBuffer", &RagController::partHitBuffer);
    r.Field("buffer", &RagController::buffer);
    r.Field("upperBodyForceStrength", &RagController::upperBodyForceStrength);
    r.Field("hitCount", &RagController::hitCount);
    r.Field("ec", &RagController::ec);
    r.Field("meshColliders", &RagController::meshColliders);
    r.Field("isReaction", &RagController::isReaction);
    r.Field("triggerReaction", &RagController::triggerReaction);
    r.Field("target", &RagController::target);
    r.Field("stageManager", &RagController::stageManager);
    r.Field("blackEyes", &RagController::blackEyes);
    r.Field("isDetected", &RagController::isDetected);
    r.Field("detectedBuffer", &RagController::detectedBuffer);
    r.Field("diffTotalPower", &RagController::diffTotalPower);
    r.Field("evc", &RagController::evc);
    r.Field("isHandAccurate", &RagController::isHandAccurate);
    r.Field("freezeBuffer", &RagController::freezeBuffer);
    r.Field("EnemyReaction", &RagController::EnemyReaction);
    r.Field("emc", &RagController::emc);
    r.Field("NewGrab", &RagController::NewGrab);
    r.Field("becomePropsBuffer", &RagController::becomePropsBuffer);
    r.Field("skinMesh", &RagController::skinMesh);
    r.Field("isFat", &RagController::isFat);
    r.Field("isAngry", &RagController::isAngry);
    r.Field("isGrabed", &RagController::isGrabed);
    r.Field("deadColor", &RagController::deadColor);
    r.Field("attachedObject", &RagController::attachedObject);
    r.Field("isOutSideBus", &RagController::isOutSideBus);
    r.Field("isBigger", &RagController::isBigger);
    r.Field("ps", &RagController::ps);
    r.Field("isReactionTriggerd", &RagController::isReactionTriggerd);
    r.Field("iniSca", &RagController::iniSca);
    r.Field("isInWater", &RagController::isInWater);
    r.Field("deathVelocity", &RagController::deathVelocity);
    r.Field("isAngryMode", &RagController::isAngryMode);
    r.Field("isVoiceOut", &RagController::isVoiceOut);
    r.Field("ClearDisplay", &RagController::ClearDisplay);
    r.Field("grabedObject", &RagController::grabedObject);
    r.Field("CharaAngle", &RagController::CharaAngle);
    r.Field("EnemyAttack", &RagController::EnemyAttack);
    r.Field("isSlowMotionAttack", &RagController::isSlowMotionAttack);
    r.Field("attackSlowBuffer", &RagController::attackSlowBuffer);
    r.Field("isWeapon", &RagController::isWeapon);
    r.Field("isDetectedFirst", &RagController::isDetectedFirst);
    r.Field("activateBuffer", &RagController::activateBuffer);
    r.Field("enemyPamas", &RagController::enemyPamas);
    r.Field("damageBuffer", &RagController::damageBuffer);
    r.Field("damageBufferMax", &RagController::damageBufferMax);
    r.Field("forceScale", &RagController::forceScale);
    r.Field("torqueScale", &RagController::torqueScale);
    r.Field("da", &RagController::da);
    r.Field("deadPs", &RagController::deadPs);
    r.Field("dmgObject", &RagController::dmgObject);
    r.Field("sm", &RagController::sm);
    r.Field("eyesBuffer", &RagController::eyesBuffer);
    r.Field("isMoveTo", &RagController::isMoveTo);

    // The pushes and DeadAction, which take a Vector3, are not bound here and are reached as plain
    // C++ calls.
    r.Method("ActiveRagdoll", &RagController::ActiveRagdoll);
    r.Method("DeactiveRagdoll", &RagController::DeactiveRagdoll);
    r.Method("DeactivateAndActivateRagdoll", &RagController::DeactivateAndActivateRagdoll);
    r.Method("ForceFreeze", &RagController::ForceFreeze);
    r.Method("ReleaseFreeze", &RagController::ReleaseFreeze);
    r.Method("ReactionAnim", &RagController::ReactionAnim);
    r.Method("GetsAngry", &RagController::GetsAngry);
    r.Method("RecalculatePositionOffset", &RagController::RecalculatePositionOffset);
    r.Method("JustLocFix", &RagController::JustLocFix);
    r.Method("TagController", &RagController::TagController);
    r.Method("CalculateTotalDeviation", &RagController::CalculateTotalDeviation);
    r.Method("ForceMoveToDummyPositionAndRotation", &RagController::ForceMoveToDummyPositionAndRotation);
    r.Method("FreezeHandAndForeArm", &RagController::FreezeHandAndForeArm);
    r.Method("FreezeRagdoll", &RagController::FreezeRagdoll);
    r.Method("UnFreezeRagdoll", &RagController::UnFreezeRagdoll);
    r.Method("HitDamage", &RagController::HitDamage);
    r.Method("PushPartHit", &RagController::PushPartHit);
    r.Method("StopMotion", &RagController::StopMotion);
    r.Method("ShakeScreen", &RagController::ShakeScreen);
    r.Method("UpperRagdollRest", &RagController::UpperRagdollRest);
    r.Method("Vibrate", &RagController::Vibrate);
}

namespace {

// ToAngleAxis gives degrees, while the torque is worked out in radians.
constexpr float kDeg2RadDrive = 0.0174532924f;
constexpr float kAccessoryAngularDrag = 2.0f;
// The ceiling for a drive force or torque, which also holds for rows without a cap of their own.
constexpr float kMaxDrive = 50000.0f;
// Compared with squared lengths, so vectors shorter than about 0.00001 count as zero.
constexpr float kZeroSqr = 9.99999944e-11f;
constexpr int kPhotoStep = 10;  // the dead body's photo, 9 physics steps after the death

// Gains of the force drive, by part.
struct DriveRow {
    // Stiffness is k times the distance, clamped to low..high. c multiplies the part's velocity
    // and is negative in each row below, so it brakes.
    float k, low, high, c, forceCap, torqueCap;  // caps <= 0: none
};
// For small gaps low decides: at distance 1 the trunk's 25.01 is lifted to 500, and k begins to
// matter only beyond about 20 units.
constexpr DriveRow kTrunkRow{25, 500, 6500, -10, 0, 0};
constexpr DriveRow kHeadRow{20, 500, 6500, -3, 16000, 3000};
constexpr DriveRow kLegRow{10, 2000, 70000, -40, 0, 0};
constexpr DriveRow kArmRow{0.5f, 1000, 50000, -40, 80, 5000};
constexpr DriveRow kHandRow{0.5f, 1000, 50000, -40, 0, 0};
constexpr DriveRow kOtherRow{0.5f, 1000, 50000, -90, 0, 0};

// Shortens a vector without turning it, first to the part's cap and then to the general one. A
// head force of 20000 becomes 16000; a trunk force of 60000, with no cap of its own, becomes
// 50000.
Vector3 CapLength(Vector3 v, float cap) {
    if (cap > 0 && v.magnitude() > cap) v = v.normalized() * cap;
    if (v.magnitude() > kMaxDrive) v = v.normalized() * kMaxDrive;
    return v;
}

template <class T> T* FindOn(const char* objectName) {
    GameObject* go = Find(objectName);
    return go ? go->GetComponent<T>() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- lifecycle

void RagController::Start() { Wire(); }

// Expects dc, the part fields and isEnemy to be set already, because the sensors copy them here.
// The rigidbody list has to be filled before the sensors are added.
void RagController::Wire() {
    stageManager = FindOn<StageManager>("StageManager");
    // A damage window starts at 1 and closes when it reaches 30, so it lasts 29 physics steps.
    damageBufferMax = 30;
    sm = FindOn<SlowManager>("SlowManager");
    da = FindOn<DamageAnimations>("AnimationManager");

    EnemyAttack = PlayerPrefs::GetString("EnemyAttack");
    if (dc) dc->rc = this;

    CharaAngle = PlayerPrefs::GetString("CharaAngle");
    // Only a draw of 3 leaves the enemy without a reaction; one that already has isReaction set
    // skips the draw.
    if (CharaAngle == "On" && isReaction == 0 && Random::Int(0, 3) != 3) isReaction = 1;

    ClearDisplay = PlayerPrefs::GetString("ClearDisplay");
    // ReactionAnim grows the enemy from this size.
    iniSca = transform().localScale();
    if (attachedObject)
        if (auto* rb = attachedObject->GetComponent<Rigidbody>()) rb->isKinematic = true;
    deadColor = Color(0.5f, 0.5f, 0.5f, 1);
    NewGrab = PlayerPrefs::GetString("NewGrab");
    diffTotalPower = Vector3::Zero();

    EnemyReaction = PlayerPrefs::GetString("EnemyReaction");
    // Under other settings emc is not looked up here, and the code that uses it tests for null.
    if (EnemyReaction == "New") emc = GetComponent<EmotionController>();

    // These replace whatever values the fields held before the start.
    forceStrength = 150;
    bodyForceStrength = 550;
    rotationStrength = 20;
    dampingFactor = 0.1f;

    // Emptied first, so that entries already in the list do not appear twice and get two sensors.
    rigidbodies.clear();
    for (Rigidbody* rb : GetComponentsInChildren<Rigidbody>()) rigidbodies.emplace_back(rb);
    meshColliders.clear();
    for (MeshCollider* mc : GetComponentsInChildren<MeshCollider>()) meshColliders.emplace_back(mc);
    animCon = GetComponent<Animator>();
    ec = GetComponent<EnemyController>();

    for (auto& rb : rigidbodies)
        if (rb) WireSensor(rb.get());
    for (auto& mc : meshColliders)
        if (mc) mc->gameObject()->AddComponent<PartsController>()->rc = this;

    if (dc) {
        // The dummy may stand apart from the ragdoll. With the ragdoll at x = 5 and the dummy at x
        // = 2 the offset is 3, and each part aims at its twin's position plus 3.
        initialPositionOffset = transform().position() - dc->transform().position();
        duymmyAnimcon = dc->GetComponent<Animator>();
    }
    if (body) iniY = body->transform().position().y;
    target = Engine::current().FindWithTag("Player");
}

// Gives one rigidbody its controller state and its hit sensor. A body that is not among the named
// parts still gets a sensor, but no twin and no bodyPart.
void RagController::WireSensor(Rigidbody* rb) {
    pidStates[rb->GetInstanceID()] = PIDState{};
    auto* sensor = rb->gameObject()->AddComponent<HitDetectionController>();
    sensor->rc = this;
    sensor->isEnemy = isEnemy;
    for (int i = 0; i < kPartCount; ++i) {
        if (Part(i) != rb) continue;
        // The twin is the dummy's part at the same index, so both sides must number their parts
        // alike.
        if (dc)
            if (Rigidbody* twin = dc->Part(i)) sensor->dummyPart = twin->gameObject();
        sensor->bodyPart = rb->gameObject();
        break;
    }
    if (isEnemy == 0 && rb->gameObject()->name() == "spine") sensor->isBody = 1;
}

// The order matters: the counters move first, so the later steps see this step's values; the steps
// a corpse still needs come before the isDead return, and mode forcing and the drive come after
// it.
void RagController::FixedUpdate() {
    // 1. pin the root to the dummy during a hit reaction
    if (isDead == 1) {
        isRagdoll = true;
    } else if (isMoveTo == 1 && dc) {
        transform().set_position(dc->transform().position());
    }

    CountBuffers();

    // Pushes the corpse on each step while the flag is set, but pauses during slow motion.
    // PushDeadBody ignores a living enemy.
    if (isOutSideBus == 1 && Time::timeScale() >= 0.9f) {
        Log::Info("OutSideBus");
        PushDeadBody(Vector3(0, 0, -120));
    }
    // DeadAction starts this at 1. The count runs on past the photo step, and the equality test
    // lets the photo fire once.
    if (deadBuffer >= 1) {
        ++deadBuffer;
        if (deadBuffer == kPhotoStep) DeadPhotoTrigger();
    }
    if (NewGrab == "On" && isDead == 1) DeadHeadStep();
    if (!target) target = Engine::current().FindWithTag("Player");

    if (isDetected == 1) {
        isDetectedFirst = 1;
        // Adds to diffTotalPower on each step of the contact, so the sum grows with its duration
        // until the branch below resets it.
        CalculateTotalDeviation();
        ++detectedBuffer;
        // The sensor sets the count back to 1 while the fist touches. Sixty steps without such a
        // reset end the detection even if no exit callback came.
        if (detectedBuffer > 60) {
            isDetected = 0;
            detectedBuffer = 0;
        }
    } else {
        detectedBuffer = 0;
        diffTotalPower = Vector3::Zero();
    }

    if (isDead == 0 && triggerReaction == 1) FaceTarget();

    if (upperBuffer >= 1) {
        ++upperBuffer;
        // Only an upper limit: the 0.01 set by UpperRagdollRest stays in force until the count
        // reaches 120 and restores 0.5.
        if (upperBodyForceStrength > 0.5f) upperBodyForceStrength = 0.5f;
        if (upperBuffer == 120) {
            upperBuffer = 0;
            upperBodyForceStrength = 0.5f;
        }
    }
    if (partHitBuffer >= 1) {
        ++partHitBuffer;
        // From 1 to 21 takes twenty steps, after which the struck object is let go.
        if (partHitBuffer >= 21) {
            partHitBuffer = 0;
            hitBody = nullptr;
        }
    }

    // A corpse must not get past this point: its parts keep the physical state they had at death,
    // and nothing pulls them back to the dummy.
    if (isDead != 0) return;

    if (isShake >= 1) isShake = isShake >= 50 ? 0 : isShake + 1;

    // ForceFreeze sets freezeBuffer; without this test the next step would force a mode and undo
    // the freeze.
    if (freezeBuffer == 0) {
        // The mode is forced on every step, so anything that changed a part's kinematic state
        // between steps is undone here.
        if (isRagdoll && activateBuffer == 0) ActiveRagdoll();
        else DeactiveRagdoll();

        if (isActiveRagdoll) {
            // During attackPhase 1 the parts are not driven toward the dummy.
            if (dc && dc->attackPhase != 1) MoveToDummyPositionAndRotation();
            // The hit mark ends on its 51st step in either mode; the driven branch also lets go of
            // hitParts.
            if (isHit == 1 && ++hitBuffer >= 51) {
                isHit = 0;
                hitBuffer = 0;
                hitParts = nullptr;
            }
        } else if (isHit == 1 && ++hitBuffer >= 51) {
            isHit = 0;
            hitBuffer = 0;
        }
    }

    if (isSelected == 0 && isTouched >= 1 && AnimBuffer >= 21 && isDead == 0) isActiveRagdoll = true;
}

// Steps 2 to 7 of the loop: the damage window, eyes, delayed activation, slow attack and water.
void RagController::CountBuffers() {
    // While this count runs, HitDamage and the fist gate refuse new hits. At its end the dummy
    // gets back the animator controller kept in preAnim.
    if (damageBuffer >= 1) {
        ++damageBuffer;
        if (damageBuffer == damageBufferMax) {
            damageBuffer = 0;
            dmgObject = nullptr;
            if (dc && dc->animCon) dc->animCon->set_runtimeAnimatorController(dc->preAnim);
        } else if (dc && dc->isFar) {
            dc->nowFireBuffer = 0;
        }
    }
    // Outlasts the damage window: with damageBufferMax at 30 it counts to 44 and falls to 0 on the
    // following step.
    if (eyesBuffer >= 1) eyesBuffer = eyesBuffer == damageBufferMax + 14 ? 0 : eyesBuffer + 1;
    // Started by DeactivateAndActivateRagdoll. Nine steps take it from 1 to 10, then the ragdoll
    // goes live and its drive is switched on.
    if (activateBuffer >= 1) {
        ++activateBuffer;
        if (activateBuffer == 10) {
            activateBuffer = 0;
            isActiveRagdoll = true;
            ActiveRagdoll();
        }
    }
    // Set again on each step of a slow attack, so a living enemy keeps turning to its target.
    if (isSlowMotionAttack == 1) triggerReaction = 1;
    if (attackSlowBuffer >= 1) attackSlowBuffer = attackSlowBuffer + 1 == 30 ? 0 : attackSlowBuffer + 1;
    if (isInWater == 1 && isDead == 1) MoveInWater();
}

// Turns the dummy rather than the ragdoll; the parts follow through the drive.
void RagController::FaceTarget() {
    if (!target || !dc) return;
    Vector3 d = target->transform().position() - transform().position();
    // Leaves only the heading, so the dummy does not tilt toward a higher or lower target.
    d.y = 0;
    // A target straight above or below leaves no direction to look in.
    if (d.sqrMagnitude() < kZeroSqr) return;
    Transform& t = dc->transform();
    // Covers a share of the remaining angle: with a 0.02 s step that is a tenth, so 90 degrees
    // become 81 after one step.
    t.set_rotation(Quaternion::Slerp(t.rotation(), Quaternion::LookRotation(d, Vector3::Up()), 5 * Time::fixedDeltaTime()));
}

// ---------------------------------------------------------------- parts

namespace {
// Built once: the drive looks parts up many times a step.
constexpr Ref<Rigidbody> RagController::* kPartFields[RagController::kPartCount] = {
    &RagController::head,      &RagController::body,       &RagController::body2,        &RagController::leftLeg,
    &RagController::rightLeg,  &RagController::leftThigh,  &RagController::rightThigh,   &RagController::leftFoot,
    &RagController::rightFoot, &RagController::leftArm,    &RagController::rightArm,     &RagController::leftForeArm,
    &RagController::rightForeArm, &RagController::leftHand, &RagController::rightHand};
}  // namespace

// The index follows the order of the table above. Ragdoll and dummy are matched by it, so it must
// mean the same part on both; an index out of range gives null.
Rigidbody* RagController::Part(int i) const { return (i >= 0 && i < kPartCount) ? (this->*kPartFields[i]).get() : nullptr; }

// Finds the twin by searching the table for the part. An unknown part or a missing dummy gives
// null, which the drive functions take as a reason to skip.
Rigidbody* RagController::DummyPartOf(const Rigidbody* ragdollPart) const {
    if (!ragdollPart || !dc) return nullptr;
    // The raw pointer rules out the other parts before the liveness check.
    for (int i = 0; i < kPartCount; ++i) {
        const Ref<Rigidbody>& part = this->*kPartFields[i];
        if (part.raw() == ragdollPart && part.get()) return dc->Part(i);
    }
    return nullptr;
}

// Uses find so that a query does not create a state, as operator[] in ApplyPIDControl would.
const RagController::PIDState* RagController::pidState(const Rigidbody* part) const {
    if (!part) return nullptr;
    auto it = pidStates.find(part->GetInstanceID());
    return it == pidStates.end() ? nullptr : &it->second;
}

// Shifts the position only; rotations are compared with the twin directly. The caller must have
// checked dummyPart.
Vector3 RagController::TargetOf(const Rigidbody* dummyPart) const { return dummyPart->position() + initialPositionOffset; }

bool RagController::far() const { return dc && dc->isFar; }

// ---------------------------------------------------------------- drive

void RagController::MoveToDummyPositionAndRotation() {
    // During a hit reaction the root is pinned instead, and the drive would work against the
    // knock.
    if (isMoveTo == 1 || !dc) return;
    const int damage = damageBuffer;
    const bool isFar = far();
    const float fS = forceStrength, uS = upperBodyForceStrength;
    auto force = [&](const Ref<Rigidbody>& part) { ApplyForceAndRotationToPart(part.get(), DummyPartOf(part.get()), 0); };
    auto move = [&](const Ref<Rigidbody>& part, float damp) {
        ApplyForceAndRotationToPartVelocity(part.get(), DummyPartOf(part.get()), damp);
    };
    auto snap = [&](const Ref<Rigidbody>& part) { ApplyForceAndRotationToPartVelocityAbs(part.get(), DummyPartOf(part.get())); };

    // The trunk and head are pulled by forces, so they can still give way to a blow; the limbs
    // further down are mostly moved straight to their twins.
    force(head);
    force(body2);
    force(body);
    // During a damage window the trunk is left to the forces above alone. Outside it, a far enemy
    // gets the same forces a second time and a near one has body2 moved toward its twin.
    if (damage <= 0) {
        if (isFar) {
            force(body2);
            force(body);
        } else {
            move(body2, fS * uS * 30);
        }
    }
    snap(leftHand);
    snap(rightHand);
    // The upper arms are moved only for a near enemy; for a far one they hang between the driven
    // trunk and the snapped forearms.
    if (isFar) {
        snap(leftForeArm);
        snap(rightForeArm);
    } else {
        move(leftArm, fS * uS * 30);
        move(rightArm, fS * uS * 30);
        move(leftForeArm, fS * uS * 60);
        move(rightForeArm, fS * uS * 60);
    }
    snap(leftLeg);
    snap(rightLeg);
    snap(leftThigh);
    snap(rightThigh);
    move(leftFoot, fS * uS);
    move(rightFoot, fS * uS);
}

// A spring and damper toward the twin: the force grows with the position error and falls with
// speed, and the torque does the same for the turn. The row chosen for the part sets stiffness,
// braking and caps.
void RagController::ApplyForceAndRotationToPart(Rigidbody* ragdollPart, Rigidbody* dummyPart, float /*dampSpeed*/) {
    if (!ragdollPart || !dummyPart) return;  // expected set; skipped rather than crash
    // A grabbed part belongs to whatever holds it, so the drive leaves it alone.
    if (grabedObject && ragdollPart->gameObject() == grabedObject.get()) return;

    const DriveRow* row = &kOtherRow;
    if (ragdollPart == body || ragdollPart == body2) row = &kTrunkRow;
    else if (ragdollPart == head) row = &kHeadRow;
    else if (ragdollPart == leftLeg || ragdollPart == rightLeg || ragdollPart == leftThigh || ragdollPart == rightThigh ||
             ragdollPart == leftFoot || ragdollPart == rightFoot)
        row = &kLegRow;
    else if (ragdollPart == leftArm || ragdollPart == rightArm || ragdollPart == leftForeArm || ragdollPart == rightForeArm)
        row = &kArmRow;
    else if (ragdollPart == leftHand || ragdollPart == rightHand)
        row = &kHandRow;

    // Stiffness comes from the plain distance between the two bodies, while the pull below aims at
    // the offset target. A trunk 30 units from its twin gets 25 * 30 + 0.01 = 750.01.
    const float d = Vector3::Distance(ragdollPart->position(), dummyPart->position());
    const float s = Mathf::Clamp(row->k * d + 0.01f, row->low, row->high);
    // Overwritten on each call, so the fields show the stiffness of the part driven last.
    forceScale = torqueScale = s;

    const Vector3 e = TargetOf(dummyPart) - ragdollPart->position();
    const Vector3 spring = e.normalized() * e.magnitude() * s;
    // A trunk part 0.1 from its target at stiffness 500 is pulled with 50; if it already moves
    // there at speed 2, the brake takes 20 and leaves 30.
    const Vector3 F = CapLength(ragdollPart->velocity() * row->c + spring, row->forceCap);
    ragdollPart->AddForce(F, ForceMode::Force);

    // The turn that would bring the part's rotation onto its twin's.
    const Quaternion q = dummyPart->rotation() * Quaternion::Inverse(ragdollPart->rotation());
    float theta = 0;
    Vector3 axis;
    q.ToAngleAxis(theta, axis);
    // q and -q are the same turn; past 180 degrees it is the short way round the other side.
    if (theta > 180) theta -= 360;
    // The axis of a nearly zero turn says little, so no torque is added, not even the braking
    // part.
    if (std::abs(theta) <= 0.01f) return;
    // Ten degrees are about 0.1745 rad, which at stiffness 500 gives about 87, less 30 times the
    // present spin.
    const Vector3 T = CapLength(axis.normalized() * (theta * kDeg2RadDrive) * s - ragdollPart->angularVelocity() * 30,
                                row->torqueCap);
    // Applied as an acceleration, so the part's inertia does not count, whereas the force above
    // does depend on its mass.
    ragdollPart->AddTorque(T, ForceMode::Acceleration);
}

// Moves the part a fraction t of the way to its twin instead of pushing it.
void RagController::ApplyForceAndRotationToPartVelocity(Rigidbody* ragdollPart, Rigidbody* dummyPart, float dampSpeed) {
    if (!ragdollPart || !dummyPart) return;
    // The clamp matters: with forceStrength 150 and upperBodyForceStrength 0.5 a foot gets 75 *
    // 0.95 = 71.25, which becomes 1 and covers the whole gap.
    const float t = Mathf::Clamp01(dampSpeed * 0.95f);
    // Hands are only turned here; their position is set by ApplyForceAndRotationToPartVelocityAbs.
    if (ragdollPart != leftHand && ragdollPart != rightHand) {
        const Vector3 p = ragdollPart->position();
        ragdollPart->MovePosition(p + (TargetOf(dummyPart) - p) * t);
    }
    ragdollPart->MoveRotation(Quaternion::Slerp(ragdollPart->rotation(), dummyPart->rotation(), t));
    // The joints pump spin into a moved part that the move never takes out; kept, it winds the
    // arms up until they drift off their twins.
    ragdollPart->set_angularVelocity(Vector3::Zero());
}

// Puts the part on its twin in one step, with no strength factor. A far enemy covers the whole
// gap, a near one 80 percent of it: a gap of 0.5 shrinks to 0.1.
void RagController::ApplyForceAndRotationToPartVelocityAbs(Rigidbody* ragdollPart, Rigidbody* dummyPart) {
    if (!ragdollPart || !dummyPart) return;
    const Vector3 p = ragdollPart->position();
    const Vector3 e = TargetOf(dummyPart) - p;
    if (far()) {
        ragdollPart->MovePosition(p + e);
        ragdollPart->MoveRotation(Quaternion::Lerp(ragdollPart->rotation(), dummyPart->rotation(), 10));
        Log::Info("Na");
    } else {
        ragdollPart->MovePosition(p + e * 0.8f);
        ragdollPart->MoveRotation(dummyPart->rotation());
    }
    // Speed left over from before would carry the part off the place it has just been given.
    ragdollPart->set_velocity(Vector3::Zero());
    ragdollPart->set_angularVelocity(Vector3::Zero());
}

// Adds up how far the parts lag behind their twins. The errors are vectors, so lags in opposite
// directions cancel out.
void RagController::CalculateTotalDeviation() {
    if (isDead != 0) return;
    for (auto& ref : rigidbodies) {
        Rigidbody* rb = ref.get();
        Rigidbody* twin = DummyPartOf(rb);
        // A null body has no twin either, so this one test covers both cases and bodies outside
        // the part table.
        if (!rb || !twin) continue;
        diffTotalPower += twin->transform().position() + initialPositionOffset - rb->position();
    }
}

// Runs the snap for the named parts at once, whatever the damage window or isMoveTo says, and with
// the same far and near rule.
void RagController::ForceMoveToDummyPositionAndRotation() {
    for (const Ref<Rigidbody>* part : {&head, &body2, &body, &leftArm, &rightArm, &leftForeArm, &rightForeArm, &leftHand,
                                       &rightHand, &leftLeg, &rightLeg, &leftThigh, &rightThigh, &leftFoot, &rightFoot})
        ApplyForceAndRotationToPartVelocityAbs(part->get(), DummyPartOf(part->get()));
}

// Snaps the lower arms onto their twins. Nothing is made kinematic, so the effect lasts only as
// long as it is called again.
void RagController::FreezeHandAndForeArm() {
    for (const Ref<Rigidbody>* part : {&leftForeArm, &rightForeArm, &leftHand, &rightHand})
        ApplyForceAndRotationToPartVelocityAbs(part->get(), DummyPartOf(part->get()));
}

// Another way to follow the twin, by accelerations from three terms: the error, its sum over time
// and its rate of change. The sums and last errors live in pidStates, one entry for each body.
void RagController::ApplyPIDControl(Rigidbody* ragdollPart, Rigidbody* dummyPart, float dampSpeed) {
    if (!ragdollPart || !dummyPart) return;
    PIDState& st = pidStates[ragdollPart->GetInstanceID()];
    const float dt = Time::fixedDeltaTime();

    const Vector3 e = TargetOf(dummyPart) - ragdollPart->position();
    // The sum carries over between calls, so a part that stays off target is pulled harder with
    // time.
    st.PositionIntegral += e * dt;
    // An error that falls from 0.5 to 0.4 in a 0.02 s step gives a rate of -5, which damps the
    // approach. The step length must not be zero.
    const Vector3 de = (e - st.PreviousPositionError) / dt;
    ragdollPart->AddForce((e * positionKp + st.PositionIntegral * positionKi + de * positionKd) * dampSpeed,
                          ForceMode::Acceleration);

    const Quaternion q = dummyPart->rotation() * Quaternion::Inverse(ragdollPart->rotation());
    const Vector3 r = q.eulerAngles();
    st.RotationIntegral += r * dt;
    const Vector3 dr = (r - st.PreviousRotationError.eulerAngles()) / dt;
    ragdollPart->AddTorque((r * rotationKp + st.RotationIntegral * rotationKi + dr * rotationKd) * dampSpeed,
                           ForceMode::Acceleration);

    // Stored last, because the rates above need the errors of the previous call.
    st.PreviousPositionError = e;
    st.PreviousRotationError = q;
}

// ---------------------------------------------------------------- physics modes

void RagController::SetPhysicalBody(Rigidbody* rb) {
    // With nothing grabbed, or when the grabbed object is gone, each body simply becomes physical.
    GameObject* held = grabedObject.get();
    if (!held || rb->gameObject() != held) {
        rb->isKinematic = false;
        return;
    }
    auto release = [](const Ref<Rigidbody>& part) {
        if (part) part->isKinematic = false;
    };
    auto is = [held](const Ref<Rigidbody>& part) { return part && part->gameObject() == held; };
    // For a grabbed forearm only its hand is released and the forearm keeps the state it had. A
    // grabbed hand frees itself and its forearm, and any other grabbed part is held kinematic.
    if (is(leftForeArm)) release(leftHand);
    else if (is(rightForeArm)) release(rightHand);
    else if (is(leftHand)) { release(leftForeArm); release(leftHand); }
    else if (is(rightHand)) { release(rightForeArm); release(rightHand); }
    else rb->isKinematic = true;
}

// Hands the parts to physics. FixedUpdate repeats this on each step in ragdoll mode, so it has to
// bear being called again.
void RagController::ActiveRagdoll() {
    for (auto& rb : rigidbodies)
        if (rb) SetPhysicalBody(rb.get());
    // Comes after the loop above, so a body in both lists ends up kinematic.
    for (auto& rb : ignoreRigidbodies)
        if (rb) rb->isKinematic = true;
    // A running animator would keep writing its pose over the simulated one.
    if (animCon) animCon->set_enabled(false);
}

// The opposite of ActiveRagdoll: the animator takes over and the bodies in both lists stop
// answering to forces.
void RagController::DeactiveRagdoll() {
    if (animCon) animCon->set_enabled(true);
    for (auto& rb : rigidbodies)
        if (rb) rb->isKinematic = true;
    for (auto& rb : ignoreRigidbodies)
        if (rb) rb->isKinematic = true;
}

void RagController::DeactivateAndActivateRagdoll() {
    DeactiveRagdoll();
    // CountBuffers switches the ragdoll back on when this count reaches 10.
    activateBuffer = 1;
}

// Stops the parts where they are and keeps them there until ReleaseFreeze, unlike FreezeRagdoll,
// which works through isRagdoll.
void RagController::ForceFreeze() {
    for (auto& rb : rigidbodies) {
        if (!rb) continue;
        // Cleared before the switch to kinematic, so the parts start from rest when they are
        // released.
        rb->set_velocity(Vector3::Zero());
        rb->set_angularVelocity(Vector3::Zero());
        rb->isKinematic = true;
    }
    freezeBuffer = 1;
}

// Makes the listed bodies physical at once; the next FixedUpdate of a living enemy then sets the
// mode that isRagdoll asks for.
void RagController::ReleaseFreeze() {
    for (auto& rb : rigidbodies)
        if (rb) rb->isKinematic = false;
    freezeBuffer = 0;
}

// ---------------------------------------------------------------- reactions

void RagController::ReactionAnim() {
    // triggerReaction is set at the end, so the reaction runs once. With CharaAngle on it does not
    // run here at all.
    if (CharaAngle == "On" || isReaction != 1 || triggerReaction != 0) return;
    if (attachedObject) {
        attachedObject->transform().SetParent(nullptr);
        if (auto* rb = attachedObject->GetComponent<Rigidbody>()) {
            rb->isKinematic = false;
            // One number is used for all three axes, so the push runs along the diagonal, forwards
            // or backwards; the spin gets its own number.
            const float r1 = Random::Float(-1, 1);
            const float r2 = Random::Float(-1, 1);
            rb->AddForce(Vector3::One() * r1, ForceMode::Impulse);
            rb->AddTorque(Vector3::One() * r2, ForceMode::Impulse);
        }
        attachedObject = nullptr;
    }
    if (dc && dc->animCon) dc->animCon->SetBool("isReaction", true);
    if (isBigger == 1 && isReactionTriggerd == 0) {
        // The dummy grows along with the ragdoll so that their parts still match. Both sizes come
        // from iniSca: a scale of 1 becomes 1.4, whatever the present scale is.
        if (dc) dc->transform().set_localScale(iniSca * 1.4f);
        transform().set_localScale(iniSca * 1.4f);
        if (ps) ps->Play();
        isReactionTriggerd = 1;
    }
    // From now on FixedUpdate turns the enemy toward its target.
    triggerReaction = 1;
}

void RagController::GetsAngry() {
    // Only the first call has an effect, so there is a single angryDelay routine.
    if (isAngry != 0) return;
    if (dc)
        if (auto* idle = dc->GetComponent<IdleAnimationController>()) Destroy(idle);
    isAngry = 1;
    if (dc && dc->animCon) dc->animCon->set_runtimeAnimatorController(dc->angry);
    triggerReaction = 1;
    // Started under a name because DeadAction stops it by that same name.
    StartCoroutine("angryDelay", angryDelay());
}

// Five rounds of 1 + 0.25 + 0.75 + 2 = 4 seconds, 20 in total. In each the isAngry flag is on for
// one second, and the report and the camera shake come a quarter of a second into it.
Routine RagController::angryDelay() {
    // Tested only at the start; a death later on ends the loop through StopCoroutine.
    if (isDead != 0 || EnemyAttack == "On") co_return;
    auto setAngry = [this](bool on) {
        if (dc && dc->animCon) dc->animCon->SetBool("isAngry", on);
    };
    for (int pass = 0; pass < 5; ++pass) {
        co_await WaitForSeconds{1};
        setAngry(true);
        co_await WaitForSeconds{0.25f};
        if (auto* analytics = FindOn<AnalyticsManager>("AnalyticsManager"))
            analytics->EnemyAttack(ec ? ec->enemyName : std::string(), stageManager ? stageManager->enemyNum : 0);
        if (auto* impulse = FindOn<ImpulseSource>("Player")) impulse->GenerateImpulseWithForce(1.5f);
        co_await WaitForSeconds{0.75f};
        setAngry(false);
        co_await WaitForSeconds{2};
    }
}

// ---------------------------------------------------------------- unbound helpers

void RagController::RecalculatePositionOffset() {
    // The parts are stopped first so that they hold still while the offset is read, and are all
    // made physical afterwards, whatever they were before.
    for (auto& rb : rigidbodies) {
        if (!rb) continue;
        rb->set_velocity(Vector3::Zero());
        rb->set_angularVelocity(Vector3::Zero());
        rb->isKinematic = true;
    }
    if (dc) initialPositionOffset = transform().position() - dc->transform().position();
    for (auto& rb : rigidbodies)
        if (rb) rb->isKinematic = false;
}

void RagController::JustLocFix() {
    // Brings the root to where the simulated trunk has ended up.
    if (body) transform().set_position(body->transform().position());
}

// Leaves the tags alone and puts the objects of the listed rigidbodies on layer 3.
void RagController::TagController() {
    for (auto& rb : rigidbodies)
        if (rb) rb->gameObject()->set_layer(3);
}

void RagController::ChangeLayerRecursively(GameObject* obj, int newLayer) {
    // -1 stands for a layer that does not exist, so it is reported and nothing is changed.
    if (newLayer == -1) {
        Log::Error("指定したレイヤーが存在しません: ");
        return;
    }
    if (!obj) return;
    obj->transform().Walk([newLayer](Transform& t) { t.gameObject()->set_layer(newLayer); });
}

Transform* RagController::FindChildByTag(Transform* parent, const std::string& tag) {
    Transform* found = nullptr;
    if (!parent) return nullptr;
    parent->Walk([&](Transform& t) {
        // The walk goes on after a match, so the test on found keeps the first one.
        if (!found && t.CompareTag(tag)) found = &t;
    });
    return found;
}

// ---------------------------------------------------------------- death and pushes

void RagController::PushDeadBody(Vector3 force) {
    // For corpses only; PushRagdoll is the counterpart for the living. As an acceleration the push
    // moves heavy and light parts alike.
    if (isDead != 1) return;
    for (auto& rb : rigidbodies)
        if (rb) rb->AddForce(force, ForceMode::Acceleration);
}

// An impulse on trunk and head that does not ask whether the enemy is alive.
void RagController::PushUpperBodyObject(Vector3 force) {
    for (const Ref<Rigidbody>* part : {&body, &body2, &head})
        if (*part) (*part)->AddForce(force, ForceMode::Impulse);
}

// Lets a corpse drift and slow down in water by setting the speed of trunk and head directly. The
// other parts follow through their joints.
void RagController::MoveInWater() {
    if (!body || !body2 || !head) return;
    Vector3 v = deathVelocity;
    // A zero deathVelocity marks the first step. The fastest of trunk and head gives the start
    // value, doubled: a head at speed 3 starts the drift at 6.
    if (deathVelocity.sqrMagnitude() < kZeroSqr) {
        deathVelocity = body->velocity();
        if (body2->velocity().magnitude() > deathVelocity.magnitude()) deathVelocity = body2->velocity();
        v = head->velocity().magnitude() > deathVelocity.magnitude() ? head->velocity() : deathVelocity;
        v *= 2;
    }
    // Sideways speed loses two percent a step, so 6 becomes 5.88 and then about 5.76. Sinking is
    // limited to 0.05: a fall of -5 becomes -0.05 at once.
    deathVelocity = Vector3(0.98f * v.x, std::max(0.98f * 0.98f * v.y, -0.05f), 0.98f * v.z);
    for (auto& rb : rigidbodies)
        if (rb && (rb == body || rb == body2 || rb == head)) rb->set_velocity(deathVelocity);
}

// ---------------------------------------------------------------- hits and pushes

void RagController::HitDamage(GameObject* hitObj) {
    // Checked here as well as in the sensor, because reactions of two parts can overlap; only the
    // first to arrive costs a hit point.
    if (isDead != 0 || damageBuffer != 0) return;
    // Remembered until the damage window closes.
    dmgObject = hitObj;
    if (enemyPamas) enemyPamas->HP -= 1;
    damageBuffer = 1;
    eyesBuffer = 1;
    if (dc) dc->DamageBack();
}

void RagController::FreezeRagdoll() {
    // Without this, the next FixedUpdate would call ActiveRagdoll and set the parts free in the
    // middle of the hit stop.
    isRagdoll = false;
    for (auto& rb : rigidbodies)
        if (rb) rb->isKinematic = true;
}

void RagController::UnFreezeRagdoll() {
    // Keeps FixedUpdate from freezing the parts again; a lethal reaction relies on this before it
    // pushes them.
    isRagdoll = true;
    for (auto& rb : rigidbodies)
        if (rb) rb->isKinematic = false;
}

// Pushes a living enemy as a whole. With isFat at 1 the lethal punch's 15 * 0.75 = 11.25 becomes
// about 14.6.
void RagController::PushRagdoll(Vector3 force) {
    if (isDead != 0) return;
    if (isFat == 1) force *= 1.3f;
    for (auto& rb : rigidbodies)
        if (rb) rb->AddForce(force, ForceMode::Acceleration);
}

void RagController::PushRagdollCoreBody(Vector3 dir) { PushUpperBodyObject(dir); }

void RagController::PushUpperBody(Vector3 force) {
    // Ignored while the 120-step count runs, so repeated calls do not pile up impulses.
    if (upperBuffer != 0) return;
    for (const Ref<Rigidbody>* part : {&head, &leftArm, &rightArm, &leftForeArm, &rightForeArm, &leftHand, &rightHand})
        if (*part) (*part)->AddForce(force, ForceMode::Impulse);
    upperBuffer = 1;
}

// Pushes the rest of the body but spares the given part, its parent and its grandparent. Without a
// part, nothing is spared.
void RagController::PushRagdollPartial(GameObject* part, Vector3 dir) {
    if (animCon) animCon->SetBool("isDance", false);
    Transform* parent = part ? part->transform().parent() : nullptr;
    Transform* grandparent = parent ? parent->parent() : nullptr;
    for (auto& rb : rigidbodies) {
        if (!rb) continue;
        Transform* t = &rb->transform();
        if (part && t == &part->transform()) continue;
        if (t == parent || t == grandparent) continue;
        rb->AddForce(dir, ForceMode::Force);
    }
}

void RagController::PushPartHit(GameObject* hitBod) {
    partHitBuffer = 1;
    hitBody = hitBod;
}

void RagController::StopMotion() {
    // Works on dead enemies only. Sideways speed drops to a fifth and the fall is kept, so (5, -3,
    // 0) becomes (1, -3, 0).
    if (isEnemy != 1 || isDead != 1) return;
    for (auto& rb : rigidbodies) {
        if (!rb) continue;
        const Vector3 v = rb->velocity();
        rb->set_velocity(Vector3(v.x * 0.2f, v.y, v.z * 0.2f));
    }
}

void RagController::ShakeScreen() {
    // A shake already running is left to finish rather than started again.
    if (isShake == 0) isShake = 1;
}

void RagController::UpperRagdollRest() {
    // Set without a test, so a further call starts the 120-step count afresh.
    upperBuffer = 1;
    upperBodyForceStrength = 0.01f;
    ++hitCount;
}

// ---------------------------------------------------------------- death

void RagController::DeadAction(Vector3 hitPos) {
    if (isDead != 0) return;
    // Dead before anything else: whatever fails below, a second lethal hit finds it dead and the
    // stage never counts this enemy twice.
    isDead = 1;

    // Moved before it plays, so the effect appears at the point of the hit.
    if (deadPs) deadPs->transform().set_position(hitPos);
    // PhotoOfThisDeath later compares the stage's enemy count, so this enemy has to be counted out
    // by then.
    if (stageManager) stageManager->CountDownEnemy();
    if (deadPs) deadPs->Play();
    // Otherwise the dead enemy would go on with its angry rounds.
    StopCoroutine("angryDelay");

    const std::string enemyName = ec ? ec->enemyName : std::string();
    const int enemyNum = stageManager ? stageManager->enemyNum : 0;
    if (auto* analytics = FindOn<AnalyticsManager>("AnalyticsManager")) analytics->BattleClear(enemyName, enemyNum);
    if (PlayerPrefs::GetInt("isVibration", 0) == 1) Vibrate(15);
    if (auto* analytics = FindOn<AnalyticsManager>("AnalyticsManager")) {
        analytics->AttackEnemy("true", enemyName, enemyNum);
        Log::Info("AttackEnemyDefeat");
    }

    PutOnDeadEyes();
    DropAccessories();

    deadBuffer = 1;
    // Marks the body as a ragdoll that is no longer driven. The parts are not released here;
    // HitReaction has already done that through UnFreezeRagdoll.
    isRagdoll = true;
    isActiveRagdoll = false;
    if (auto* player = FindOn<PlayerController>("Player")) player->changeBuffer = 2;
}

void RagController::Vibrate(int milliseconds) { Vibration::Get().Vibrate(milliseconds); }

void RagController::PutOnDeadEyes() {
    // The first eye decides whether there is anything to do; the later ones are tested one by one
    // below.
    if (EnemyReaction != "New" || blackEyes.empty() || !blackEyes.front()) return;
    if (emc) emc->StretchEye();
    // The eye sizes are known for isFat 0 and 1 only; other values keep the scale they have.
    if (isFat != 0 && isFat != 1) return;
    const Vector3 scale = isFat == 1 ? Vector3(0.08f, 0.08f, 0.1f) : Vector3(0.45f, 0.45f, 1);
    for (auto& eye : blackEyes)
        if (eye) eye->transform().set_localScale(scale);
}

void RagController::DropAccessories() {
    for (auto& accessory : accessories) {
        if (!accessory) continue;
        // Detached first, so it falls on its own instead of moving with the corpse.
        accessory->transform().SetParent(nullptr);
        Loosen(*accessory);
    }
}

// A fallen accessory is shaped like what it shows, so that it lands, and its spin dies away, so
// that a round one does not roll on for ever. One body per object: one it has already is kept.
void RagController::Loosen(GameObject& accessory) {
    // A mesh collider has to be convex to work on a body that is not kinematic.
    if (!accessory.GetComponent<Collider>()) accessory.AddComponent<MeshCollider>()->convex = true;
    Rigidbody* body = accessory.GetComponent<Rigidbody>();
    if (body) body->isKinematic = false;
    else body = accessory.AddComponent<Rigidbody>();
    body->angularDrag = kAccessoryAngularDrag;
}

// The clear screen's photo shows the enemy whose death leaves the stage's count at the drawn number.
TakePictureController* RagController::PhotoOfThisDeath() const {
    // Relies on DeadAction having lowered the count already. A null result means no photo, be it
    // for the setting, the count, the camera or a missing body2.
    if (ClearDisplay != "On" || !stageManager || stageManager->enemyCount != stageManager->randomPictureNum) return nullptr;
    auto* camera = FindOn<TakePictureController>("TakePictureController");
    return camera && body2 ? camera : nullptr;
}

void RagController::DeadPhotoTrigger() {
    // The usual way to the photo, nine steps after death; PhotoBeforeLeaving covers an enemy that
    // goes sooner.
    if (auto* camera = PhotoOfThisDeath()) camera->StartCoroutine(camera->DelayedCapture(body2->gameObject()));
}

void RagController::PhotoBeforeLeaving() {
    // Acts only between death and the usual photo step, that is for a deadBuffer from 1 to 9.
    if (isDead != 1 || deadBuffer < 1 || deadBuffer >= kPhotoStep) return;
    deadBuffer = kPhotoStep;  // spent: never a second photo of this death
    auto* camera = PhotoOfThisDeath();
    if (!camera) return;
    // At the end of the frame it would be gone from the picture.
    camera->StartCoroutine(camera->CaptureAndApply(body2->gameObject()));
    camera->GeneratePrefab();
}

// Runs once per physics step on a corpse. At the 60th step the head becomes a prop, and from the
// 61st its parent shows whether it is held.
void RagController::DeadHeadStep() {
    ++becomePropsBuffer;
    if (!head) return;
    GameObject& headObject = *head->gameObject();
    if (becomePropsBuffer == 60) {
        BecomeProp(headObject);
        return;
    }
    if (becomePropsBuffer < 61) return;
    Transform* holder = headObject.transform().parent();
    // Under an object of this name the head counts as picked up, so its outline goes. The
    // controller is destroyed along with the outline it refers to.
    if (holder && holder->name() == "ObjectHolder") {
        if (skinMesh) {
            if (auto* oc = skinMesh->GetComponent<OutlineController>()) Destroy(oc);
            if (auto* outline = skinMesh->GetComponent<Outline>()) Destroy(outline);
        }
        isGrabed = 1;
    } else if (!holder && skinMesh) {
        // A head with no parent at all turns the skin to the dead grey.
        if (auto* renderer = skinMesh->GetComponent<SkinnedMeshRenderer>())
            if (auto material = renderer->material()) material->color = deadColor;
    }
}

// The dead head turns into a prop the player could pick up: tagged, given a small collider, the
// prop markers with a random hold pose, and an outline on the skin.
void RagController::BecomeProp(GameObject& headObject) {
    headObject.set_tag("Props");
    // The radius depends on isFat; values other than 0 and 1 get no extra collider.
    if (isFat == 1 || isFat == 0) headObject.AddComponent<SphereCollider>()->radius = isFat == 1 ? 0.001f : 0.1f;
    headObject.AddComponent<ObjectParamater>();
    auto* pose = headObject.AddComponent<PropsRotPosController>();
    const float px = Random::Float(-0.56f, -0.5f);
    const float py = Random::Float(2.5f, 2.8f);
    pose->Pos = Vector3(px, py, -1.62f);
    const float rx = Random::Float(-62.776f, -58.0f);
    const float ry = Random::Float(-118.914f, -116.0f);
    const float rz = Random::Float(0.402f, 0.5f);
    pose->Rot = Vector3(rx, ry, rz);
    // Without a skin the head is still a prop, only without an outline.
    if (!skinMesh) return;
    auto* outline = skinMesh->AddComponent<Outline>();
    outline->set_outlineMode(OutlineMode::VisibleOnly);
    // Given the outline created just above; DeadHeadStep removes both once the head is held.
    skinMesh->AddComponent<OutlineController>()->outline = outline;
}

}  // namespace game
