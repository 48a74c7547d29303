/*
 * Declares one component that holds a ragdoll's parts, its links to a dummy body and the state
 * that decides how the parts are moved. The drive methods take a ragdoll part together with its
 * dummy part, while the mode, hit, push and death methods are separate entry points on the same
 * object. They have the public flags and buffers as common state, so a change to one field can
 * affect several of these groups. Memory for the drive is kept apart in a private map, with one
 * entry per part. Start and FixedUpdate are the overrides through which the component base runs
 * it.
 */
#pragma once
// The enemy's active ragdoll: wires its parts to the dummy, switches the physics modes on every
// step and drives each part towards its dummy twin.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/Core.h"
#include "platform/physics/Physics.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace game {

// Forward declarations are enough here because the members below hold these classes through Ref or
// a plain pointer. A source file that calls into one of them has to include its header.
class DamageAnimations;
class DummyController;
class EmotionController;
class EnemyController;
class EnemyPamas;
class EnemyVoiceController;
class SlowManager;
class StageManager;
class TakePictureController;

class RagController : public platform::Component {
public:
    // Drive memory of one part for the PID step.
    struct PIDState {
        // The two previous errors are what a derivative term needs: it compares this step's error
        // with the last one. The two integrals add up over steps. All four must outlive a single
        // call, so they are stored and not kept as locals.
        platform::Vector3 PreviousPositionError;
        platform::Quaternion PreviousRotationError;
        platform::Vector3 PositionIntegral;
        platform::Vector3 RotationIntegral;
    };

    std::vector<platform::Ref<platform::Rigidbody>> rigidbodies;
    std::vector<platform::Ref<platform::Rigidbody>> ignoreRigidbodies;
    platform::Ref<platform::Animator> animCon;
    bool isRagdoll = false;
    bool isActiveRagdoll = false;
    platform::Ref<DummyController> dc;
    // From head to rightHand there are fifteen fields, and their order matters: index 0 is head, 1
    // is body, 2 is body2, and 14 is rightHand. Adding, removing or moving one of them means
    // changing kPartCount and Part to match.
    platform::Ref<platform::Rigidbody> head;
    platform::Ref<platform::Rigidbody> body;
    platform::Ref<platform::Rigidbody> body2;
    platform::Ref<platform::Rigidbody> leftLeg;
    platform::Ref<platform::Rigidbody> rightLeg;
    platform::Ref<platform::Rigidbody> leftThigh;
    platform::Ref<platform::Rigidbody> rightThigh;
    platform::Ref<platform::Rigidbody> leftFoot;
    platform::Ref<platform::Rigidbody> rightFoot;
    platform::Ref<platform::Rigidbody> leftArm;
    platform::Ref<platform::Rigidbody> rightArm;
    platform::Ref<platform::Rigidbody> leftForeArm;
    platform::Ref<platform::Rigidbody> rightForeArm;
    platform::Ref<platform::Rigidbody> leftHand;
    platform::Ref<platform::Rigidbody> rightHand;
    // These strengths start at 0, unlike upperBodyForceStrength further down, which starts at 0.1,
    // so a component that is given no values has no strength here.
    float forceStrength = 0;
    float bodyForceStrength = 0;
    float rotationStrength = 0;
    float dampingFactor = 0;
    platform::Vector3 initialPositionOffset;
    // From here on the state flags are ints that start at 0, while isRagdoll and isActiveRagdoll
    // above are bools. An int can hold more than two values, so look at how a flag is compared
    // before turning it into a bool.
    int isSelected = 0;
    int AnimBuffer = 0;
    int isTouched = 0;
    int isDead = 0;
    platform::Ref<platform::SkinnedMeshRenderer> skinnedMeshRenderer;
    platform::Ref<platform::MeshRenderer> headMeshRenderer;
    // Materials are held by shared_ptr, so this component is a co-owner and keeps them alive for
    // as long as the field is set.
    std::shared_ptr<platform::Material> deadMaterial;
    int isShake = 0;
    int isHit = 0;
    int hitBuffer = 0;
    platform::Ref<platform::GameObject> hitParts;
    platform::Ref<platform::GameObject> hitBody;
    platform::Ref<platform::Animator> duymmyAnimcon;
    int HP = 0;
    platform::Ref<platform::GameObject> lastParts;
    std::vector<platform::Ref<platform::GameObject>> masks;
    int isFall = 0;
    platform::Ref<platform::ParticleSystem> psSmoke;
    int isEnemy = 0;
    std::shared_ptr<platform::Material> deadSkin;
    platform::Ref<platform::GameObject> eyes;
    platform::Ref<platform::GameObject> deadEyes;
    platform::Ref<platform::GameObject> rightHandTarget;
    platform::Ref<platform::GameObject> leftHandTarget;
    int deadBuffer = 0;
    std::vector<platform::Ref<platform::GameObject>> accessories;
    int upperBuffer = 0;
    int isHold = 0;
    int HoldBuffer = 0;
    float iniY = 0;
    int partHitBuffer = 0;
    int buffer = 0;
    float upperBodyForceStrength = 0.1f;
    int hitCount = 0;
    platform::Ref<EnemyController> ec;
    std::vector<platform::Ref<platform::MeshCollider>> meshColliders;
    int isReaction = 0;
    int triggerReaction = 0;
    platform::Ref<platform::GameObject> target;

private:
    // Position and rotation have separate gains, so one can be tuned without the other. In the
    // usual PID form Kp scales the present error, Ki the summed error and Kd its rate of change; a
    // position error of 0.01 would then give a proportional term of 10.
    float positionKp = 1000;
    float positionKi = 100;
    float positionKd = 20;
    float rotationKp = 3000;
    float rotationKi = 3000;
    float rotationKd = 3000;

public:
    platform::Ref<StageManager> stageManager;

private:
    // The key is an id and not a pointer, so the map does not keep a part alive, and an entry
    // stays until it is erased. Adding entries for other parts may rehash the map, but references
    // to existing PIDState values remain valid.
    std::unordered_map<platform::ObjectId, PIDState> pidStates;  // by the part's instance id

public:
    std::vector<platform::Ref<platform::GameObject>> blackEyes;
    int isDetected = 0;
    int detectedBuffer = 0;
    platform::Vector3 diffTotalPower;
    platform::Ref<EnemyVoiceController> evc;
    int isHandAccurate = 0;
    int freezeBuffer = 0;
    std::string EnemyReaction;
    platform::Ref<EmotionController> emc;
    std::string NewGrab;
    int becomePropsBuffer = 0;
    platform::Ref<platform::GameObject> skinMesh;
    int isFat = 0;
    int isAngry = 0;
    int isGrabed = 0;
    platform::Color deadColor;
    platform::Ref<platform::GameObject> attachedObject;
    int isOutSideBus = 0;
    int isBigger = 0;
    platform::Ref<platform::ParticleSystem> ps;
    int isReactionTriggerd = 0;
    platform::Vector3 iniSca;
    int isInWater = 0;
    platform::Vector3 deathVelocity;
    int isAngryMode = 0;
    int isVoiceOut = 0;
    std::string ClearDisplay;
    platform::Ref<platform::GameObject> grabedObject;
    std::string CharaAngle;
    std::string EnemyAttack;
    int isSlowMotionAttack = 0;
    int attackSlowBuffer = 0;
    int isWeapon = 0;
    int isDetectedFirst = 0;
    int activateBuffer = 0;
    platform::Ref<EnemyPamas> enemyPamas;
    int damageBuffer = 0;
    int damageBufferMax = 0;
    float forceScale = 0;
    float torqueScale = 0;
    platform::Ref<DamageAnimations> da;
    platform::Ref<platform::ParticleSystem> deadPs;
    platform::Ref<platform::GameObject> dmgObject;
    platform::Ref<SlowManager> sm;
    int eyesBuffer = 0;
    int isMoveTo = 0;

    // Being a static member, it can reach the private gains as well as the public fields.
    static void Reflect(platform::Reflector<RagController>& r);

    void Start() override;
    void FixedUpdate() override;

    // ---- drive
    void ApplyForceAndRotationToPart(platform::Rigidbody* ragdollPart, platform::Rigidbody* dummyPart, float dampSpeed);
    // Both parts are plain Rigidbody pointers, so swapped arguments still compile: the ragdoll
    // part comes first, the dummy part second. The parameters match those of
    // ApplyForceAndRotationToPart and ApplyPIDControl, so the choice of drive lies in the method
    // name alone.
    void ApplyForceAndRotationToPartVelocity(platform::Rigidbody* ragdollPart, platform::Rigidbody* dummyPart,
                                             float dampSpeed);
    // Unlike the other per-part drives, this one takes no dampSpeed, so a caller cannot set the
    // damping for a single call.
    void ApplyForceAndRotationToPartVelocityAbs(platform::Rigidbody* ragdollPart, platform::Rigidbody* dummyPart);
    void CalculateTotalDeviation();
    void ForceMoveToDummyPositionAndRotation();
    void FreezeHandAndForeArm();
    void ApplyPIDControl(platform::Rigidbody* ragdollPart, platform::Rigidbody* dummyPart, float dampSpeed);

    // ---- physics modes and states
    void ActiveRagdoll();
    void DeactiveRagdoll();
    void DeactivateAndActivateRagdoll();
    void ForceFreeze();
    void ReleaseFreeze();
    void ReactionAnim();
    void GetsAngry();
    platform::Routine angryDelay();
    void RecalculatePositionOffset();
    void JustLocFix();
    void TagController();
    platform::Transform* FindChildByTag(platform::Transform* parent, const std::string& tag);

    // ---- death and pushes (filled in with the hit reaction and the death)
    void PushDeadBody(platform::Vector3 force);
    void PushUpperBodyObject(platform::Vector3 force);

    // ---- hits and pushes
    void HitDamage(platform::GameObject* hitObj);
    void FreezeRagdoll();
    void UnFreezeRagdoll();
    void PushRagdoll(platform::Vector3 force);
    void PushRagdollCoreBody(platform::Vector3 dir);
    void PushUpperBody(platform::Vector3 force);
    void PushRagdollPartial(platform::GameObject* part, platform::Vector3 dir);
    void PushPartHit(platform::GameObject* hitBod);
    void StopMotion();
    void ShakeScreen();
    void UpperRagdollRest();

    // ---- death
    void DeadAction(platform::Vector3 hitPos);
    void Vibrate(int milliseconds);
    // Makes a detached accessory fall and land on its own (the death's drop and a punch's).
    static void Loosen(platform::GameObject& accessory);
    // Called by whatever takes a dead enemy off the stage before its photo step: the photo is
    // taken at once, while the enemy is still in view.
    void PhotoBeforeLeaving();

    // The dummy's part of the same field as `ragdollPart`, or null.
    platform::Rigidbody* DummyPartOf(const platform::Rigidbody* ragdollPart) const;
    // The fifteen named part fields by index, in their declaration order.
    static constexpr int kPartCount = 15;
    // Hands out a plain pointer that carries no ownership; valid indices run from 0 to kPartCount
    // - 1, that is 0 to 14.
    platform::Rigidbody* Part(int i) const;
    // This is const, so it cannot add an entry to pidStates: looking at a part's drive memory
    // leaves the map as it was.
    const PIDState* pidState(const platform::Rigidbody* part) const;

private:
    void MoveToDummyPositionAndRotation();
    void ChangeLayerRecursively(platform::GameObject* obj, int newLayer);
    void MoveInWater();
    void DeadPhotoTrigger();
    TakePictureController* PhotoOfThisDeath() const;
    void DeadHeadStep();
    void PutOnDeadEyes();
    void DropAccessories();
    // Takes a reference, so the caller must have a real head object in hand before calling.
    void BecomeProp(platform::GameObject& headObject);

    void Wire();
    void WireSensor(platform::Rigidbody* rb);
    void CountBuffers();
    void FaceTarget();
    void SetPhysicalBody(platform::Rigidbody* rb);
    platform::Vector3 TargetOf(const platform::Rigidbody* dummyPart) const;
    bool far() const;
};

}  // namespace game
