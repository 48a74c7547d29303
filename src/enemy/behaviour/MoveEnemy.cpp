/*
 * Moves a dummy by the pattern that moveType selects, one step per physics step. Start caches the
 * settings, the RagController and the player; FixedUpdate then deals with death, the off switch
 * and the slow-motion attack before it runs a pattern. Flee and Approach share movePhase, which
 * goes from 0 (waiting) through 1 (moving) to 2 (finished). The patterns call PlayerEngagesThis
 * before ReactEngaged, which relies on the pointers that check has tested.
 */
#include "enemy/behaviour/MoveEnemy.h"

#include "enemy/behaviour/EnemyController.h"
#include "enemy/behaviour/EnemyLinkController.h"
#include "enemy/ragdoll/HitDetectionController.h"
#include "enemy/ragdoll/RagController.h"
#include "platform/prefs/PlayerPrefs.h"
#include "player/DetectionCube.h"
#include "player/PlayerController.h"

namespace game {

using namespace platform;

namespace {
constexpr float kPatrolStep = 0.05f;    // per physics step at speed 1: 2.5 units a second
// At speed 1 a patrol leg is 130 * 0.05 = 6.5 units long.
constexpr int kTurnBackSteps = 130;
constexpr int kPatrolIdleSteps = 10;
constexpr float kFleeStartDistance = 5;
constexpr float kFleeStep = 0.1f;
constexpr float kArrived = 0.5f;
constexpr float kApproachStep = 0.05f;
constexpr float kApproachStop = 2;

int NewHeadingSteps() { return Random::Int(300, 479); }
}  // namespace

RAGTAP_COMPONENT(MoveEnemy, r) {
    using M = MoveEnemy;
    r.Field("moveType", &M::moveType).Field("orikaesiBuffer", &M::orikaesiBuffer).Field("animCon", &M::animCon);
    r.Field("isOrikaesi", &M::isOrikaesi).Field("enemyCon", &M::enemyCon).Field("playerCon", &M::playerCon);
    r.Field("movePhase", &M::movePhase).Field("maxX", &M::maxX).Field("minX", &M::minX);
    r.Field("maxZ", &M::maxZ).Field("minZ", &M::minZ).Field("targetPos", &M::targetPos).Field("cc", &M::cc);
    r.Field("startBuffer", &M::startBuffer).Field("moveEnemy", &M::moveEnemy).Field("notMove", &M::notMove);
    r.Field("rc", &M::rc).Field("speed", &M::speed).Field("zombieBuffer", &M::zombieBuffer);
    r.Field("isNotLook", &M::isNotLook).Field("isAngry", &M::isAngry).Field("EnemyAttack", &M::EnemyAttack);
    r.Field("elc", &M::elc);
    r.Method("MoveEnemyType0", &M::MoveEnemyType0);
}

// ---------------------------------------------------------------- lifecycle

void MoveEnemy::Start() {
    if (!enemyCon) {
        Log::Warning(gameObject()->name() + ": MoveEnemy has no enemyCon; this dummy neither moves nor is removed at death");
        warned_ = true;
        return;
    }
    // Fetched before the "Off" return below, because FixedUpdate needs rc to remove a dead dummy
    // even when movement is off.
    rc = enemyCon->GetComponent<RagController>();
    moveEnemy = PlayerPrefs::GetString("MoveEnemy");
    EnemyAttack = PlayerPrefs::GetString("EnemyAttack");
    if (EnemyAttack == "On") elc = enemyCon->GetComponent<EnemyLinkController>();
    animCon = GetComponent<Animator>();
    if (moveEnemy == "Off") return;
    if (GameObject* player = gameObject()->engine().Find("Player")) playerCon = player->GetComponent<PlayerController>();
    switch (moveType) {
        case 1:
            // With isNotLook set, the controller is not fetched here, and Flee moves only if cc
            // was already filled in.
            if (isNotLook == 0) {
                LookAtPlayer();
                cc = GetComponent<CharacterController>();
            }
            break;
        case 2:
            cc = GetComponent<CharacterController>();
            break;
        case 3:
            zombieBuffer = NewHeadingSteps();
            TurnAbout(static_cast<float>(Random::Int(0, 359)));
            // The enemy's root is a separate transform, so the random heading has to be copied to
            // it.
            if (Transform* root = Root()) root->set_rotation(transform().rotation());
            break;
        default:
            break;
    }
}

void MoveEnemy::FixedUpdate() {
    if (!enemyCon || !rc) return;
    // Comes before the "Off" test so that death removes the object whether or not movement is on.
    if (rc->isDead != 0) {
        Destroy(gameObject());
        return;
    }
    if (moveEnemy == "Off") return;
    // During a slow-motion attack the dummy stops its pattern and faces the player. An enabled
    // EnemyLinkController skips this branch, and the pattern goes on.
    if (EnemyAttack == "On" && rc->isSlowMotionAttack == 1 && (!elc || !elc->enabled())) {
        LookAtPlayer();
        if (Transform* root = Root()) root->set_rotation(transform().rotation());
        return;
    }
    // Without a player the distance is huge, so Flee and Approach stay in their waiting phase.
    const float d = playerCon ? Vector3::Distance(transform().position(), playerCon->transform().position()) : 1e9f;
    switch (moveType) {
        case 0: Patrol(); break;
        case 1: Flee(d); break;
        case 2: Approach(d); break;
        case 3: Wander(); break;
        default: break;
    }
}

// ---------------------------------------------------------------- patterns

void MoveEnemy::Patrol() {
    // The first ten steps do nothing; movement begins on the eleventh.
    if (++startBuffer < kPatrolIdleSteps + 1) return;
    if (PlayerEngagesThis()) {
        ReactEngaged();
        return;
    }
    MoveEnemyType0();
}

void MoveEnemy::MoveEnemyType0() {
    // Repeats the checks of FixedUpdate because this method is also registered by name and can be
    // called on its own.
    if ((rc && rc->isDead != 0) || moveEnemy == "Off") return;
    ++orikaesiBuffer;
    Transform& t = transform();
    t.set_position(t.position() + t.forward() * kPatrolStep * speed);
    // Each leg ends on its 130th step: the flag flips, the animator is told, the dummy turns round
    // and the count restarts.
    if (orikaesiBuffer == kTurnBackSteps) {
        if (isOrikaesi == 1) {
            isOrikaesi = 0;
            SetBool("isOrikaesi", false);
            TurnAbout(180);
        } else if (isOrikaesi == 0) {
            isOrikaesi = 1;
            SetBool("isOrikaesi", true);
            TurnAbout(180);
        }
        orikaesiBuffer = 0;
    }
}

void MoveEnemy::Flee(float d) {
    if (movePhase == 0) {
        if (d < kFleeStartDistance) {
            movePhase = 1;
            // The target keeps the dummy's own height, so LookAt does not tip it up or down at the
            // start.
            targetPos = Vector3(Random::Float(minX, maxX), transform().position().y, Random::Float(minZ, maxZ));
        }
        if (isNotLook == 0) LookAtPlayer();
    }
    // A plain if, not an else, so the run begins in the same step that noticed the player and
    // overrides the look towards them.
    if (movePhase == 1 && cc) {
        Transform& t = transform();
        t.LookAt(targetPos);
        cc->Move(t.forward() * kFleeStep);
        SetBool("isRun", true);
        // Compares on the dummy's current height, so rising or sinking on the way cannot prevent
        // arrival.
        const Vector3 level(targetPos.x, t.position().y, targetPos.z);
        if (Vector3::Distance(t.position(), level) < kArrived) {
            movePhase = 2;
            SetBool("isReaction", true);
            cc->set_enabled(false);
        }
        if (PlayerEngagesThis()) {
            ReactEngaged();
            cc->set_enabled(false);
        }
    }
}

void MoveEnemy::Approach(float d) {
    if (movePhase == 0) {
        // A calm dummy notices the player within 7.5 units and an angry one within 13; any other
        // isAngry value gives -1, which no distance is below, so it keeps waiting.
        const float radius = isAngry == 0 ? 7.5f : isAngry == 1 ? 13.0f : -1.0f;
        if (d < radius) movePhase = 1;
        return;
    }
    if (movePhase != 1 || !cc) return;
    LookAtPlayer();
    if (Transform* root = Root()) root->set_rotation(transform().rotation());
    cc->Move(transform().forward() * kApproachStep);
    SetBool("isWalk", true);
    // d was measured before this step's move, so the dummy may already stand slightly nearer.
    if (d < kApproachStop) {
        movePhase = 2;
        // Checked once, at the moment of stopping, since phase 2 returns early from then on.
        if (PlayerEngagesThis()) ReactEngaged();
    }
}

void MoveEnemy::Wander() {
    --zombieBuffer;
    if (PlayerEngagesThis()) ReactEngaged();
    // The count must fall below zero, so a draw of 300 turns the dummy on the 301st step.
    if (zombieBuffer < 0) {
        TurnAbout(static_cast<float>(Random::Int(0, 359)));
        zombieBuffer = NewHeadingSteps();
    }
    const float x = transform().position().x;
    if (x > maxX || x < minX) {
        TurnAbout(180);
        zombieBuffer = NewHeadingSteps();
    }
}

// ---------------------------------------------------------------- helpers

bool MoveEnemy::PlayerEngagesThis() const {
    // The null test on core matters: without it, an empty detectionPosition would equal a missing
    // core and count as engaged.
    if (!playerCon || !playerCon->dc || !enemyCon || !enemyCon->core) return false;
    return playerCon->dc->detectionPosition.get() == enemyCon->core.get();
}

void MoveEnemy::ReactEngaged() const {
    // Call only after PlayerEngagesThis has returned true; playerCon and its dc are used
    // unchecked.
    GameObject* core = playerCon->dc->detectionPosition.get();
    HitDetectionController* sensor = core ? core->GetComponent<HitDetectionController>() : nullptr;
    if (sensor && sensor->rc) sensor->rc->ReactionAnim();
}

void MoveEnemy::LookAtPlayer() {
    if (!playerCon) return;
    const Vector3 p = playerCon->transform().position();
    // Aims at the player's x and z but at the dummy's own height, which keeps it upright when the
    // player stands higher or lower.
    transform().LookAt(Vector3(p.x, transform().position().y, p.z));
}

// Adds to the current heading about the world's vertical axis, so 180 reverses it and a random
// angle is relative, not absolute.
void MoveEnemy::TurnAbout(float degrees) { transform().Rotate(Vector3::Up(), degrees, Space::World); }

void MoveEnemy::SetBool(const char* name, bool value) {
    if (animCon) animCon->SetBool(name, value);
}

Transform* MoveEnemy::Root() const { return rc ? &rc->transform() : nullptr; }

}  // namespace game
