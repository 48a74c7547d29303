/*
 * Decides from the player's distance what the enemy's DummyController should do. Start finds the
 * player and the tuning managers and opens the melee or rifle path on the dummy only when its
 * number could be loaded. FixedUpdate then measures the distance and runs the open paths, which
 * write flags on the dummy and leave the acting to it. Without a dummy or a player nothing runs.
 */
#include "enemy/behaviour/EnemyStateController.h"

#include "enemy/behaviour/DummyController.h"
#include "enemy/behaviour/FarFireManager.h"
#include "enemy/behaviour/NearAttackManager.h"
#include "enemy/ragdoll/RagController.h"

namespace game {

using namespace platform;

namespace {
constexpr int kDecisionPause = 21;  // steps inside the move radius before the first decision
}  // namespace

RAGTAP_COMPONENT(EnemyStateController, r) {
    using E = EnemyStateController;
    r.Field("isFar", &E::isFar).Field("isNear", &E::isNear).Field("isDetected", &E::isDetected);
    r.Field("nearBuffer", &E::nearBuffer).Field("farBuffer", &E::farBuffer);
    r.Field("defending", &E::defending).Field("attacking", &E::attacking).Field("moving", &E::moving);
    r.Field("damaging", &E::damaging).Field("damageBuffer", &E::damageBuffer).Field("attackBuffer", &E::attackBuffer);
    r.Field("defendBuffer", &E::defendBuffer).Field("moveBuffer", &E::moveBuffer);
    r.Field("player", &E::player).Field("dc", &E::dc).Field("rc", &E::rc);
    r.Field("detectDistanceThreshold", &E::detectDistanceThreshold);
    r.Field("moveDistanceThreshold", &E::moveDistanceThreshold);
    r.Field("attackDistanceThreshold", &E::attackDistanceThreshold);
    r.Field("nam", &E::nam).Field("ffm", &E::ffm);
}

void EnemyStateController::Start() {
    Engine& engine = gameObject()->engine();
    player = engine.Find("Player");
    dc = GetComponent<DummyController>();
    if (dc) rc = dc->rc;
    // These assignments replace any values set beforehand. The melee step tests the largest radius
    // first, so attack < move < detect has to hold for each band to be reachable.
    attackDistanceThreshold = 2;
    detectDistanceThreshold = 8;
    moveDistanceThreshold = 6;
    if (GameObject* holder = engine.Find("NearAttackManager")) nam = holder->GetComponent<NearAttackManager>();
    if (GameObject* holder = engine.Find("FarFireManager")) ffm = holder->GetComponent<FarFireManager>();
    if (!dc) {
        Log::Warning(gameObject()->name() + ": EnemyStateController without a DummyController on its object; the enemy never fights");
        return;
    }
    if (isNear) {
        // The empty check guards the read of entry 0, the only entry used. If it fails, dc->isNear
        // is not raised here.
        if (nam && !nam->attackRange.empty()) {
            dc->isNear = true;
            dc->attackRange = nam->attackRange[0];
        } else {
            Log::Warning(gameObject()->name() + ": no \"NearAttackManager\" with an attackRange entry; the melee enemy stays out of the fight");
        }
    }
    if (isFar) {
        if (ffm && !ffm->fireBuffer.empty()) {
            dc->isFar = true;
            dc->fireBuffer = ffm->fireBuffer[0];
        } else {
            Log::Warning(gameObject()->name() + ": no \"FarFireManager\" with a fireBuffer entry; the rifle enemy stays out of the fight");
        }
    }
}

void EnemyStateController::FixedUpdate() {
    if (!dc || !player) return;
    const float d = Vector3::Distance(transform().position(), player->transform().position());
    // Both flags are needed: this component's own says which kind of enemy it is, the dummy's that
    // its tuning was loaded.
    if (isNear && dc->isNear) MeleeStep(d);
    if (isFar && dc->isFar) RifleStep(d);
}

void EnemyStateController::MeleeStep(float d) {
    if (d >= detectDistanceThreshold) {
        // The fight and the attack, once started, outlast the player's leaving.
        isDetected = false;
        return;
    }
    // Tested before the flag is set, so the reaction fires on entry only: moving from 8.5 to 7.9
    // triggers it, going on to 7 does not, and leaving and returning triggers it again.
    if (!isDetected) dc->DetecedReaction();
    isDetected = true;
    if (d >= moveDistanceThreshold) {
        // Between 6 and 8 the enemy stands still, and the pause starts over for the next approach.
        moveBuffer = 0;
        dc->isMove = false;
        moving = false;
        return;
    }
    // Steps 1 to 21 only count, and step 22 makes the first decision. The counter then stays at
    // 21, so each further step inside the radius decides afresh.
    if (moveBuffer < kDecisionPause) {
        ++moveBuffer;
        return;
    }
    // The comparison is strict: at exactly 2 the enemy still walks, at 1.9 it attacks.
    const bool close = d < attackDistanceThreshold;
    dc->isMove = !close;
    moving = !close;
    dc->isAttack = close;
    attacking = close;
}

void EnemyStateController::RifleStep(float d) {
    if (d < detectDistanceThreshold) {
        // Called on every step in range, not just on entry. The move and attack distances play no
        // part for a rifle enemy.
        dc->DetecedReaction();
        isDetected = true;
    } else {
        isDetected = false;
        dc->isInFight = false;
    }
}

}  // namespace game
