/*
 * Runs a fighting dummy. DetecedReaction gives it a fight animator and sets isInFight; from then
 * on FixedUpdate steps it as a melee fighter (isNear) or a rifleman (isFar). Melee hits reach
 * PlayerController directly, timed by the animation, while the rifle counts physics steps up to a
 * bullet. DamageBack pushes the dummy away and holds up either kind of attack. Separate methods
 * start single moves and answer attack events, working with AttackManager for the effect and
 * StageManager for the slow motion.
 */
#include "enemy/behaviour/DummyController.h"

#include <cmath>

#include "enemy/behaviour/AttackManager.h"
#include "enemy/behaviour/FighterAnimations.h"
#include "enemy/behaviour/RifeAnimations.h"
#include "enemy/ragdoll/HitDetectionController.h"
#include "enemy/ragdoll/RagController.h"
#include "platform/data/Resources.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "player/FloatingJoystick.h"
#include "player/PlayerController.h"
#include "settings/SoundManager.h"
#include "stage/StageManager.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(DummyController, r) { DummyController::Reflect(r); }

void DummyController::Reflect(Reflector<DummyController>& r) {
    r.Field("head", &DummyController::head);
    r.Field("body", &DummyController::body);
    r.Field("body2", &DummyController::body2);
    r.Field("leftLeg", &DummyController::leftLeg);
    r.Field("rightLeg", &DummyController::rightLeg);
    r.Field("leftThigh", &DummyController::leftThigh);
    r.Field("rightThigh", &DummyController::rightThigh);
    r.Field("leftFoot", &DummyController::leftFoot);
    r.Field("rightFoot", &DummyController::rightFoot);
    r.Field("leftArm", &DummyController::leftArm);
    r.Field("rightArm", &DummyController::rightArm);
    r.Field("leftForeArm", &DummyController::leftForeArm);
    r.Field("rightForeArm", &DummyController::rightForeArm);
    r.Field("leftHand", &DummyController::leftHand);
    r.Field("rightHand", &DummyController::rightHand);
    r.Field("animCon", &DummyController::animCon);
    r.Field("movementInput", &DummyController::movementInput);
    r.Field("speed", &DummyController::speed);
    r.Field("rotationSpeed", &DummyController::rotationSpeed);
    r.Field("fj", &DummyController::fj);
    r.Field("isnotMain", &DummyController::isnotMain);
    r.Field("isEnemy", &DummyController::isEnemy);
    r.Field("isSmoke", &DummyController::isSmoke);
    r.Field("iniRot", &DummyController::iniRot);
    r.Field("cc", &DummyController::cc);
    r.Field("mainCamera", &DummyController::mainCamera);
    r.Field("isTouch", &DummyController::isTouch);
    r.Field("angry", &DummyController::angry);
    r.Field("EnemyAttack", &DummyController::EnemyAttack);
    r.Field("attackType", &DummyController::attackType);
    r.Field("attackPhase", &DummyController::attackPhase);
    r.Field("attackAnims", &DummyController::attackAnims);
    r.Field("preAnim", &DummyController::preAnim);
    r.Field("attackBuffer", &DummyController::attackBuffer);
    r.Field("attackObject", &DummyController::attackObject);
    r.Field("rc", &DummyController::rc);
    r.Field("stageManager", &DummyController::stageManager);
    r.Field("isFirstAttack", &DummyController::isFirstAttack);
    r.Field("attackManager", &DummyController::attackManager);
    r.Field("attackTimeCounter", &DummyController::attackTimeCounter);
    r.Field("weapon", &DummyController::weapon);
    r.Field("isAcc", &DummyController::isAcc);
    r.Field("isAttacker", &DummyController::isAttacker);
    r.Field("isLoadAttackInfo", &DummyController::isLoadAttackInfo);
    r.Field("attackLoopFlag", &DummyController::attackLoopFlag);
    r.Field("isHitReturn", &DummyController::isHitReturn);
    r.Field("pc", &DummyController::pc);
    r.Field("attackDire", &DummyController::attackDire);
    r.Field("attackBufferLoop", &DummyController::attackBufferLoop);
    r.Field("attackBufferLoopTarget", &DummyController::attackBufferLoopTarget);
    r.Field("isLooped", &DummyController::isLooped);
    r.Field("detectedTimer", &DummyController::detectedTimer);
    r.Field("soundManager", &DummyController::soundManager);
    r.Field("isSounded", &DummyController::isSounded);
    r.Field("iniAnim", &DummyController::iniAnim);
    r.Field("fa", &DummyController::fa);
    r.Field("ra", &DummyController::ra);
    r.Field("isInFight", &DummyController::isInFight);
    r.Field("isMove", &DummyController::isMove);
    r.Field("eyes", &DummyController::eyes);
    r.Field("isAttack", &DummyController::isAttack);
    r.Field("isNear", &DummyController::isNear);
    r.Field("isFar", &DummyController::isFar);
    r.Field("attackRange", &DummyController::attackRange);
    r.Field("isFinAttack", &DummyController::isFinAttack);
    r.Field("fireBuffer", &DummyController::fireBuffer);
    r.Field("nowFireBuffer", &DummyController::nowFireBuffer);
    r.Field("firePos", &DummyController::firePos);
    r.Field("muzzle", &DummyController::muzzle);
    r.Field("hitBuffer", &DummyController::hitBuffer);

    r.Method("DetecedReaction", &DummyController::DetecedReaction);
    r.Method("DamageBack", &DummyController::DamageBack);
    r.Method("RightStraight", &DummyController::RightStraight);
    r.Method("LeftHook", &DummyController::LeftHook);
    r.Method("RightHook", &DummyController::RightHook);
    r.Method("LeftStraight", &DummyController::LeftStraight);
    r.Method("LeftUpper", &DummyController::LeftUpper);
    r.Method("RightKick", &DummyController::RightKick);
    r.Method("LeftKick", &DummyController::LeftKick);
    r.Method("EnemyAttackPosition", &DummyController::EnemyAttackPosition);
    r.Method("BackFromAttack", &DummyController::BackFromAttack);
}

namespace {

// Physics steps from one melee swing to the next; at 50 steps a second this is 2.4 s.
constexpr int kMeleeCycle = 120;

// Gives null when the object or the component is missing, so the links set in Start are tested
// wherever they are used.
template <class T> T* FindOn(const char* objectName) {
    GameObject* go = Find(objectName);
    return go ? go->GetComponent<T>() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- lifecycle

void DummyController::Start() {
    fa = FindOn<FighterAnimations>("AnimationManager");
    ra = FindOn<RifeAnimations>("AnimationManager");
    pc = FindOn<PlayerController>("Player");
    EnemyAttack = PlayerPrefs::GetString("EnemyAttack");
    // Kinematic bodies do not answer to forces, so the animation and not the physics poses the
    // parts from the start.
    for (Rigidbody* rb : GetComponentsInChildren<Rigidbody>()) rb->isKinematic = true;
    // With isnotMain set, the animator linked beforehand is kept and is not switched on here.
    if (isnotMain == 0) {
        animCon = GetComponent<Animator>();
        if (animCon) animCon->set_enabled(true);
    }
    speed = 1;
    rotationSpeed = 0.1f;
    iniRot = transform().rotation();
    cc = GetComponent<CharacterController>();
    if (!mainCamera) mainCamera = Camera::main();
    // Both fields remember the starting controller. iniAnim is not changed again in this class,
    // while DetecedReaction replaces preAnim.
    if (animCon) preAnim = iniAnim = animCon->runtimeAnimatorController();
}

void DummyController::Update() {
    // Only an object with isEnemy 0 answers the button, with a punch picked at random.
    if (isEnemy != 0 || !Input::GetMouseButtonDown(0)) return;
    switch (Random::Int(0, 3)) {
        case 0: RightStraight(); break;
        case 1: LeftHook(); break;
        case 2: RightHook(); break;
        default: LeftStraight(); break;
    }
}

void DummyController::FixedUpdate() {
    // Runs before the walk request is applied, so a struck melee dummy stands still for its timer.
    if (freezeMoveTimer > 0) {
        // DamageBack loads one second into the timer. isMove is cleared on each step of it,
        // because it is a public field that may be set again in between.
        freezeMoveTimer -= Time::fixedDeltaTime();
        isMove = false;
    }
    // The two kinds are tested separately, and only the melee kind gets the gravity step.
    if (isNear) {
        MeleeStep();
        GravityStep();
    }
    if (isFar) RifleStep();
}

// ---------------------------------------------------------------- melee and rifle

bool DummyController::ragdollDead() const { return rc && rc->isDead != 0; }

// One physics step of close combat. Outside a fight it only resets the look; without isAttack it
// turns to the player and walks if isMove is set; with isAttack it holds its direction and runs
// the swing cycle.
void DummyController::MeleeStep() {
    if (!isInFight || ragdollDead() || !animCon) {
        ResetLook();
        return;
    }
    if (!isAttack) FacePlayer();
    animCon->SetBool("isWalk", isMove);
    if (!isAttack) {
        isFinAttack = false;
        animCon->SetBool("isAttack", false);
        return;
    }
    animCon->SetBool("isWalk", false);
    // A swing starts only at count 0, which also arms the next hit by clearing isFinAttack. The
    // counter then runs up to 119 and wraps, so a lasting attack swings again every 120 steps.
    if (attackBuffer == 0) {
        animCon->SetBool("isAttack", true);
        isFinAttack = false;
    }
    attackBuffer = attackBuffer + 1 == kMeleeCycle ? 0 : attackBuffer + 1;

    const AnimatorStateInfo state = animCon->GetCurrentAnimatorStateInfo(0);
    // normalizedTime holds the finished loops plus a fraction. Keeping only the fraction gives the
    // seconds into the current loop: a length of 1.2 at 2.25 gives 0.3.
    const float t = state.length * (state.normalizedTime - std::floor(state.normalizedTime));
    Log::Info("Current Animation Time: " + ToText(t));
    // attackRange is a time in seconds here, not a distance: with 0.5 the hit falls between 0.5
    // and 0.6 s. Several physics steps fit into that window, so isFinAttack lets just the first of
    // them cost the player health.
    if (attackRange < t && t < attackRange + 0.1f && !isFinAttack && animCon->GetBool("isAttack")) {
        animCon->SetBool("isAttack", false);
        Log::Info("Damage!!");
        isFinAttack = true;
        if (pc) pc->DamageAnim(10);
    }
}

// Makes the character controller fall. gravity is added to the speed, so it has to be negative to
// pull down.
void DummyController::GravityStep() {
    if (!cc) return;
    const float dt = Time::fixedDeltaTime();
    isGrounded = cc->isGrounded();
    // The fall speed is cleared on the ground; otherwise it would build up while standing and the
    // next drop would start at full speed.
    if (isGrounded && velocity.y < 0) {
        velocity.y = 0;
        return;
    }
    velocity.y += gravity * dt;
    cc->Move(velocity * dt);
}

// One physics step of the rifle cycle, counted in nowFireBuffer: wait, turn to the player, hold
// still, fire, start over.
void DummyController::RifleStep() {
    if (!isInFight || ragdollDead()) {
        if (animCon) {
            animCon->SetBool("isAim", false);
            animCon->SetBool("isFire", false);
        }
        // Leaving the fight clears the counter, so a later fight begins with a full wait. The aim
        // flag comes back only through DetecedReaction.
        nowFireBuffer = 0;
        isFinAttack = false;
        ResetLook();
        return;
    }
    const int n = nowFireBuffer;
    // The dummy turns only in the middle of the wait: with fireBuffer 100, at counts 11 to 79.
    // After that its direction is fixed until the shot.
    if (10 < n && n < fireBuffer - 20) FacePlayer();
    ++nowFireBuffer;
    // With fireBuffer 100 the fire flag goes up at count 101 and the bullet leaves at 110, which
    // gives the animation a lead of nine steps before the counter returns to 0.
    if (nowFireBuffer > fireBuffer) {
        if (animCon) animCon->SetBool("isFire", true);
        isFinAttack = true;
    }
    if (nowFireBuffer == fireBuffer + 10) {
        nowFireBuffer = 0;
        if (animCon) animCon->SetBool("isFire", false);
        isFinAttack = false;
        FireBullet();
    }
}

void DummyController::FireBullet() {
    // A missing template drops only the bullet; the muzzle effect and the push still happen. The
    // copy takes the dummy's forward direction because BulletController flies along its own.
    if (auto bullet = Resources::Load<Prefab>("Bullet")) {
        Vector3 at = firePos ? firePos->transform().position() : transform().position();
        if (GameObject* copy = Engine::current().Instantiate(*bullet, at, Quaternion::Identity()))
            copy->transform().set_forward(transform().forward());
    }
    if (muzzle) muzzle->Play();
    // The negative factor pushes the upper body against the direction of the shot, as a recoil.
    if (rc) rc->PushUpperBodyObject(transform().forward() * -100.0f);
}

// ---------------------------------------------------------------- facing

void DummyController::FacePlayer() {
    if (!pc) return;
    const Vector3 p = pc->transform().position();
    // The player's x and z at the dummy's own height: the body turns about the vertical axis only
    // and does not tilt towards a higher or lower player.
    const Vector3 level(p.x, transform().position().y, p.z);
    transform().LookAt(level);
    if (animCon) {
        animCon->SetLookAtWeight(1);
        animCon->SetLookAtPosition(level);
    }
    if (rc && rc->eyesBuffer != 0) {
        // Dazed eyes after a hit: each wobbles on its own noise track.
        const float T = Time::time();
        for (auto& eye : eyes) {
            if (!eye) continue;
            const float id = static_cast<float>(eye->transform().GetInstanceID());
            Vector3 a;
            // Noise from 0 to 1 becomes an angle from -60 to 60 degrees, so 0.75 gives 30. The
            // offsets in k make the three axes differ, and the one in id makes the eyes differ.
            for (int k = 0; k < 3; ++k) a[k] = Noise::Perlin(2 * T + 10.0f * k, 0.1f * id + 5.0f * k) * 120 - 60;
            eye->transform().set_localRotation(Quaternion::Euler(a));
        }
        return;
    }
    for (auto& eye : eyes) {
        if (!eye) continue;
        Transform& e = eye->transform();
        // The zero height keeps the gaze level. The turn is eased: at 0.02 s a step, Slerp covers
        // a tenth of the remaining angle.
        const Vector3 look(p.x - e.position().x, 0, p.z - e.position().z);
        e.set_rotation(Quaternion::Slerp(e.rotation(), Quaternion::LookRotation(look), 5 * Time::fixedDeltaTime()));
    }
}

// Takes back the head and eye part of FacePlayer; the body keeps the direction it has.
void DummyController::ResetLook() {
    if (animCon) animCon->SetLookAtWeight(0);
    for (auto& eye : eyes)
        if (eye) eye->transform().set_localRotation(Quaternion::Identity());
}

// ---------------------------------------------------------------- detection and hits

void DummyController::DetecedReaction() {
    if (!animCon) return;
    // With an empty controller list or no manager, isInFight stays as it was, so a dummy not yet
    // fighting does not start.
    if (isNear && fa && !fa->animCons.empty()) {
        animCon->set_runtimeAnimatorController(fa->animCons[0]);
        // preAnim moves on to the fight controller, so BackFromAttack returns to the fighting
        // stance and not to the animation from Start.
        preAnim = animCon->runtimeAnimatorController();
        isInFight = true;
    }
    if (isFar && ra && !ra->animCons.empty()) {
        animCon->set_runtimeAnimatorController(ra->animCons[0]);
        preAnim = animCon->runtimeAnimatorController();
        animCon->SetBool("isAim", true);
        isInFight = true;
    }
}

void DummyController::DamageBack() {
    // The knockback lasts about 0.05 s and the player's follow-up waits 0.075 s, so the follow-up
    // is meant to measure the distance after the dummy has moved.
    StartCoroutine("SmoothDamageBack", SmoothDamageBack());
    StartCoroutine("pcMoveForce", pcMoveForce());
    Log::Info("DamageBack");
    // A hit makes a rifleman begin his wait again, and a melee dummy stand for one second.
    if (isFar) nowFireBuffer = 0;
    if (isNear) freezeMoveTimer = 1;
}

Routine DummyController::SmoothDamageBack() {
    const float duration = 0.05f;
    float elapsed = 0;
    // Direction and length are fixed at the start, so a player who turns during the push does not
    // bend it.
    const Vector3 totalMove = pc ? pc->transform().forward() * 1.5f : Vector3::Zero();
    while (elapsed < duration) {
        const float dt = Time::deltaTime();
        // Each frame moves its share of the whole: a frame of 0.01 s out of 0.05 s gives 0.3 of
        // the 1.5 units. Going through the character controller lets walls stop the push.
        if (cc) cc->Move(totalMove * (dt / duration));
        elapsed += dt;
        co_await NextFrame{};
    }
}

Routine DummyController::pcMoveForce() {
    co_await WaitForSeconds{0.075f};
    if (!pc) co_return;
    const float d = Vector3::Distance(pc->transform().position(), transform().position());
    // The player follows only from between 5 and 15 units, and less the further away he is: at 6
    // units k is 0.6 and the vector passed on is 0.9 long.
    if (5 < d && d < 15) {
        const float k = Mathf::Clamp((15 - d) / 15, 0.0f, 1.0f);
        pc->MoveForceJust(pc->transform().forward() * k * 1.5f);
        Log::Info(Format("💥 距離: {0:F2}, 移動係数: {1:F2}", d, k));
    } else {
        // This branch is also taken at 5 units or less, where the player is close enough already.
        Log::Info("📏 プレイヤーと敵が離れすぎているので移動キャンセル");
    }
}

// ---------------------------------------------------------------- move set

void DummyController::StartMove(const char* parameter) {
    if (animCon) animCon->SetBool(parameter, true);
    StartCoroutine(ResetToIdle());
}

void DummyController::RightStraight() { StartMove("isRightStraight"); }
void DummyController::LeftHook() { StartMove("isLeftHook"); }
void DummyController::RightHook() { StartMove("isRightHook"); }
void DummyController::LeftStraight() { StartMove("isLeftStraight"); }
void DummyController::LeftUpper() { StartMove("isLeftUpper"); }
void DummyController::RightKick() { StartMove("isRightKick"); }
void DummyController::LeftKick() { StartMove("isLeftKick"); }

Routine DummyController::ResetToIdle() {
    co_await WaitForSeconds{0.5f};
    if (!animCon) co_return;
    // Clears all the move flags, whichever move started the wait, so the coroutine needs no
    // argument.
    for (const char* p : {"isRightStraight", "isRightHook", "isLeftHook", "isLeftUpper", "isRightKick", "isLeftKick",
                          "isLeftStraight"})
        animCon->SetBool(p, false);
}

// ---------------------------------------------------------------- attack events

void DummyController::MarkAttackSide(bool right) {
    if (!rc) return;
    auto mark = [](const Ref<Rigidbody>& part, int value) {
        if (!part) return;
        if (auto* sensor = part->GetComponent<HitDetectionController>()) sensor->isAttaackPos = value;
    };
    for (auto* part : {&rc->rightArm, &rc->rightForeArm, &rc->rightHand}) mark(*part, right ? 1 : 0);
    for (auto* part : {&rc->leftArm, &rc->leftForeArm, &rc->leftHand}) mark(*part, right ? 0 : 1);
}

void DummyController::EnemyAttackPosition(int i) {
    // Even numbers are right, odd ones left. 0 to 3 put the effect on that hand, 4 and 5 on the
    // weapon: 2 means the right hand, 5 the weapon with the left arm marked.
    if (i < 0 || i > 5) return;
    const bool right = i == 0 || i == 2 || i == 4;
    MarkAttackSide(right);
    GameObject* parent = nullptr;
    Vector3 offset;
    if (i <= 3) {
        if (rc) {
            const Ref<Rigidbody>& hand = right ? rc->rightHand : rc->leftHand;
            if (hand) parent = hand->gameObject();
        }
    } else {
        parent = weapon.get();
        offset = Vector3(0, 0.4f, 0);
    }
    // The parent may be null here. GenerateEffect then logs a warning and shows no effect, but
    // still moves the camera to the attack view.
    if (attackManager) attackManager->GenerateEffect(parent, offset);
    if (rc) rc->isSlowMotionAttack = 1;
    attackDire = right ? -1 : 1;
}

// Ends an attack: resets the phase and its timer, stops the slow motion and the effect, and puts
// the remembered controller back. If there is an effect, stopping it also lets the camera ease
// back to the normal view.
void DummyController::BackFromAttack() {
    isHitReturn = 1;
    attackPhase = 0;
    attackTimeCounter = 0;
    if (stageManager) stageManager->StopSlowMotion();
    if (attackManager) attackManager->StopEffect();
    if (animCon) animCon->set_runtimeAnimatorController(preAnim);
    attackBufferLoop = 1;
}

namespace {
// The order gives each body part its number, from 0 for head to 14 for rightHand; moving an entry
// changes what Part returns for it.
constexpr Ref<Rigidbody> DummyController::* kPartFields[] = {
    &DummyController::head,      &DummyController::body,       &DummyController::body2,        &DummyController::leftLeg,
    &DummyController::rightLeg,  &DummyController::leftThigh,  &DummyController::rightThigh,   &DummyController::leftFoot,
    &DummyController::rightFoot, &DummyController::leftArm,    &DummyController::rightArm,     &DummyController::leftForeArm,
    &DummyController::rightForeArm, &DummyController::leftHand, &DummyController::rightHand};
}  // namespace

// Gives null both for a number outside 0 to 14 and for a part that is not linked, so one test
// covers both. The bound 15 must match the length of the table.
Rigidbody* DummyController::Part(int i) const { return (i >= 0 && i < 15) ? (this->*kPartFields[i]).get() : nullptr; }

}  // namespace game
