/*
 * Keeps its working state in public fields, because the enemy's other behaviours steer it mostly
 * by writing them. EnemyStateController turns the player's distance into isMove, isAttack and
 * isInFight on its physics steps, fills attackRange or fireBuffer once at its start, and calls
 * DetecedReaction. EnemyLinkController reads attackTimeCounter to decide whether the ragdoll root
 * follows. Changing when one of these fields is set or cleared therefore changes those components
 * too.
 */
#pragma once
// The enemy's animated twin, which its ragdoll follows part by part: swaps in the melee or rifle
// controller on detection, runs the melee and rifle cycles, faces the player, slides back when
// struck, and (on a non-enemy) plays a random punch on every touch.
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/Core.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"

namespace game {

// Forward declarations are enough because these types appear only inside Ref; a source file that
// calls through one has to include its header.
class AttackManager;
class FighterAnimations;
class FloatingJoystick;
class PlayerController;
class RagController;
class RifeAnimations;
class SoundManager;
class StageManager;

class DummyController : public platform::Component {
public:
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
    platform::Ref<platform::Animator> animCon;
    platform::Vector3 movementInput;
    float speed = 0;
    float rotationSpeed = 0;
    platform::Ref<FloatingJoystick> fj;
    int isnotMain = 0;
    int isEnemy = 0;
    int isSmoke = 0;
    platform::Quaternion iniRot;
    platform::Ref<platform::CharacterController> cc;

private:
    float gravity = -9.81f;
    platform::Vector3 velocity;
    bool isGrounded = false;

public:
    platform::Ref<platform::Camera> mainCamera;
    int isTouch = 0;
    std::shared_ptr<platform::AnimatorController> angry;
    std::string EnemyAttack;
    int attackType = 0;
    int attackPhase = 0;
    std::vector<std::shared_ptr<platform::AnimatorController>> attackAnims;
    std::shared_ptr<platform::AnimatorController> preAnim;
    int attackBuffer = 0;
    int attackObject = 0;
    // EnemyStateController copies this reference once, in its Start, so a ragdoll assigned here
    // later does not reach that copy.
    platform::Ref<RagController> rc;
    platform::Ref<StageManager> stageManager;
    int isFirstAttack = 0;
    platform::Ref<AttackManager> attackManager;
    // Nonzero holds the enemy root in place: with the "EnemyAttack" preference "On",
    // EnemyLinkController skips its position copy until this is zero again.
    int attackTimeCounter = 0;
    platform::Ref<platform::GameObject> weapon;
    int isAcc = 0;
    int isAttacker = 0;
    int isLoadAttackInfo = 0;
    int attackLoopFlag = 0;
    int isHitReturn = 0;
    platform::Ref<PlayerController> pc;
    int attackDire = 0;
    int attackBufferLoop = 0;
    int attackBufferLoopTarget = 0;
    int isLooped = 0;
    float detectedTimer = 0;
    platform::Ref<SoundManager> soundManager;
    int isSounded = 0;
    std::shared_ptr<platform::AnimatorController> iniAnim;
    platform::Ref<FighterAnimations> fa;
    platform::Ref<RifeAnimations> ra;
    bool isInFight = false;
    // For a melee enemy past its decision pause this is the opposite of isAttack: with an attack
    // threshold of 2, distance 3 gives isMove true and isAttack false, and distance 1.5 swaps
    // them.
    bool isMove = false;
    std::vector<platform::Ref<platform::GameObject>> eyes;
    bool isAttack = false;
    // EnemyStateController runs its melee step only while this is true, and its rifle step only
    // while isFar is. Its Start raises each flag together with attackRange or fireBuffer, so the
    // number is in place before the first step.
    bool isNear = false;
    bool isFar = false;
    float attackRange = 0;
    bool isFinAttack = false;
    int fireBuffer = 0;
    int nowFireBuffer = 0;
    platform::Ref<platform::GameObject> firePos;
    platform::Ref<platform::ParticleSystem> muzzle;
    int hitBuffer = 0;

private:
    float freezeMoveTimer = 0;
    platform::Quaternion freezeRotation;
    bool isFreezeRotation = false;

public:
    static void Reflect(platform::Reflector<DummyController>& r);

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    // The melee step calls this once per entry into the detection radius, the rifle step on every
    // physics step inside it, so the body has to tolerate repeated calls.
    void DetecedReaction();
    void DamageBack();

    // Move set, bindable to animation events.
    void RightStraight();
    void LeftHook();
    void RightHook();
    void LeftStraight();
    void LeftUpper();
    void RightKick();
    void LeftKick();
    platform::Routine ResetToIdle();

    void EnemyAttackPosition(int i);
    void BackFromAttack();

    // The fifteen part fields in the order the ragdoll pairs them.
    platform::Rigidbody* Part(int i) const;

private:
    platform::Routine SmoothDamageBack();
    platform::Routine pcMoveForce();

    void FacePlayer();
    void ResetLook();
    void MeleeStep();
    void GravityStep();
    void RifleStep();
    void FireBullet();
    void StartMove(const char* parameter);
    bool ragdollDead() const;
    void MarkAttackSide(bool right);
};

}  // namespace game
