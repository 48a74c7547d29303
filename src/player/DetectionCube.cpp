/*
 * Watches for body parts entering the trigger and holds one enemy as engaged through isDetected
 * and detectionPosition. OnTriggerEnter takes an enemy only while none is engaged, and FixedUpdate
 * alone lets it go, by counting steps after its death. Other components read isDetected to learn
 * whether a fight is on.
 */
#include "player/DetectionCube.h"

#include "enemy/behaviour/EnemyController.h"
#include "enemy/ragdoll/HitDetectionController.h"
#include "enemy/ragdoll/PartsController.h"
#include "enemy/ragdoll/RagController.h"
#include "platform/prefs/PlayerPrefs.h"
#include "player/HandController.h"
#include "player/PlayerController.h"

namespace game {

using namespace platform;

namespace {
constexpr int kBodyPartLayer = 8;
constexpr int kReleaseSteps = 60;  // physics steps the dead enemy stays engaged
}  // namespace

RAGTAP_COMPONENT(DetectionCube, r) {
    r.Field("isDetected", &DetectionCube::isDetected)
        .Field("detectionPosition", &DetectionCube::detectionPosition)
        .Field("hc", &DetectionCube::hc)
        .Field("rhc", &DetectionCube::rhc)
        .Field("lhc", &DetectionCube::lhc)
        .Field("deadBuffer", &DetectionCube::deadBuffer)
        .Field("HandType", &DetectionCube::HandType)
        .Field("DoubleHand", &DetectionCube::DoubleHand)
        .Field("stageNum", &DetectionCube::stageNum)
        .Field("pc", &DetectionCube::pc);
}

// "On1" is on at any level. "On2" needs a level of at least 2 and also a stored totalLevel other
// than 1, which is read afresh here: level 3 with a stored 3 is on, level 3 with a stored 1 is
// off. Other values are off.
bool DetectionCube::TwoHandMode(const std::string& mode, int level) {
    return mode != "Off" && !(mode == "On2" && PlayerPrefs::GetInt("totalLevel", 1) == 1) &&
           (mode == "On1" || (mode == "On2" && level >= 2));
}

void DetectionCube::Start() {
    if (GameObject* player = gameObject()->engine().Find("Player")) pc = player->GetComponent<PlayerController>();
    stageNum = PlayerPrefs::GetInt("totalLevel", 1);
    DoubleHand = PlayerPrefs::GetString("DoubleHand");
    HandType = PlayerPrefs::GetString("HandType");
    if (TwoHandMode(DoubleHand, stageNum)) {
        Engine& engine = gameObject()->engine();
        GameObject* right = engine.Find("RightHand");
        GameObject* left = engine.Find("LeftHand");
        rhc = right ? right->GetComponent<HandController>() : nullptr;
        lhc = left ? left->GetComponent<HandController>() : nullptr;
    }
}

void DetectionCube::OnTriggerEnter(Collider* other) {
    if (!other) return;
    GameObject& part = *other->gameObject();
    if (part.CompareTag("Player") || part.layer() != kBodyPartLayer) return;
    PartsController* parts = part.GetComponent<PartsController>();
    RagController* rc = parts ? parts->rc.get() : nullptr;
    // The first enemy wins: while one is engaged, parts of others are ignored, and so are parts of
    // a dead one.
    if (!rc || rc->isDead != 0 || isDetected != 0) return;
    // Without an enemy record there is no core to recognise, so nothing to engage.
    EnemyController* ec = rc->ec.get();
    if (!ec || !ec->core) return;
    Log::Info(part.name() + "Player Detected");
    isDetected = 1;
    detectionPosition = ec->core;
    Log::Info("Player Detected");
}

// Leaving the sensor does not release the enemy; its limbs may move in and out during a fight.
void DetectionCube::OnTriggerExit(Collider*) {}

void DetectionCube::FixedUpdate() {
    GameObject* core = detectionPosition.get();
    if (!core) return;
    HitDetectionController* sensor = core->GetComponent<HitDetectionController>();
    RagController* rc = sensor ? sensor->rc.get() : nullptr;
    if (!rc || rc->isDead != 1) return;
    // Steps 1 to 59 after the death return here, and the 60th goes on to release.
    if (++deadBuffer < kReleaseSteps) return;
    if (pc && TwoHandMode(pc->DoubleHand, stageNum)) {
        Log::Info("BothHandReset");
        FindHands();
    }
    // The three are reset together, so the next part to enter can engage and its enemy gets a full
    // count of its own.
    isDetected = 0;
    detectionPosition = nullptr;
    deadBuffer = 0;
}

// Looks up only the hands that are still unset. One that is not found stays unset and is tried
// again at the next release in two-hand mode.
void DetectionCube::FindHands() {
    Engine& engine = gameObject()->engine();
    if (!rhc)
        if (GameObject* right = engine.Find("RightHand")) rhc = right->GetComponent<HandController>();
    if (!lhc)
        if (GameObject* left = engine.Find("LeftHand")) lhc = left->GetComponent<HandController>();
}

}  // namespace game
