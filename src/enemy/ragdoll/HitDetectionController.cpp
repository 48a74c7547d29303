/*
 * Turns contacts between a ragdoll part and the fist into pushes, damage and death on the shared
 * RagController. OnCollisionEnter checks the gate, decides at once whether the punch is lethal,
 * pushes the part and starts HitReaction. That coroutine then calls the ragdoll in a fixed order:
 * freeze, damage, unfreeze and, for a lethal punch, push and DeadAction. The stay, exit and
 * trigger callbacks only set flags that RagController::FixedUpdate reads. hitBuffer limits a
 * single part, while the ragdoll's damageBuffer limits the whole enemy.
 */
#include "enemy/ragdoll/HitDetectionController.h"

#include "enemy/behaviour/EmotionController.h"
#include "enemy/ragdoll/EnemyPamas.h"
#include "enemy/ragdoll/GageController.h"
#include "enemy/ragdoll/RagController.h"
#include "platform/prefs/Prefs.h"
#include "platform/tween/Tween.h"
#include "player/HitHandController.h"
#include "player/PlayerController.h"
#include "settings/SoundManager.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(HitDetectionController, r) {
    r.Field("rc", &HitDetectionController::rc);
    r.Field("isBody", &HitDetectionController::isBody);
    r.Field("isEnemy", &HitDetectionController::isEnemy);
    r.Field("rb", &HitDetectionController::rb);
    r.Field("dummyPart", &HitDetectionController::dummyPart);
    r.Field("bodyPart", &HitDetectionController::bodyPart);
    r.Field("pc", &HitDetectionController::pc);
    r.Field("soundManager", &HitDetectionController::soundManager);
    r.Field("isGauge", &HitDetectionController::isGauge);
    r.Field("gc", &HitDetectionController::gc);
    r.Field("flyDirection", &HitDetectionController::flyDirection);
    r.Field("FlyText", &HitDetectionController::FlyText);
    r.Field("EnemyReaction", &HitDetectionController::EnemyReaction);
    r.Field("stageNum", &HitDetectionController::stageNum);
    r.Field("AmecomiText", &HitDetectionController::AmecomiText);
    r.Field("ManyControl", &HitDetectionController::ManyControl);
    r.Field("HitLowerLimit", &HitDetectionController::HitLowerLimit);
    r.Field("isAttaackPos", &HitDetectionController::isAttaackPos);
    r.Field("hitBuffer", &HitDetectionController::hitBuffer);
    r.Field("iniSca", &HitDetectionController::iniSca);
}

namespace {

// hitBuffer starts at 1 on an accepted contact, climbs to 10 and then wraps to 0, so a part
// ignores the fist for ten physics steps.
constexpr int kHitCooldownSteps = 10;
constexpr float kHeadPulse = 1.05f;
constexpr float kHeadPulseSeconds = 0.1f;

// A missing object and a missing component both give null, so callers have to test the result.
template <class T> T* FindOn(const char* objectName) {
    GameObject* go = Find(objectName);
    return go ? go->GetComponent<T>() : nullptr;
}

// Prefers the collider's own object, so that the tag tests look at the thing actually touched. The
// result can be null.
GameObject* OtherObject(const Collision& c) {
    if (c.collider) return c.collider->gameObject();
    return c.gameObject;
}

const char* TrueFalse(bool b) { return b ? "True" : "False"; }

}  // namespace

// ---------------------------------------------------------------- lifecycle

void HitDetectionController::Start() {
    soundManager = FindOn<SoundManager>("SoundManager");
    // Kept as the rest size that PulseHead returns to, so it must be read before any pulse runs.
    iniSca = transform().localScale();
    // The settings are read once here; a preference changed later does not reach a part that has
    // already started.
    HitLowerLimit = PlayerPrefs::GetString("HitLowerLimit");
    ManyControl = PlayerPrefs::GetString("ManyControl");
    AmecomiText = PlayerPrefs::GetString("AmecomiText");
    EnemyReaction = PlayerPrefs::GetString("EnemyReaction");
    FlyText = PlayerPrefs::GetString("FlyText");
    isGauge = PlayerPrefs::GetString("isGauge");
    if (isGauge == "DynamicGauge" || isGauge == "GaugeOff2") gc = FindOn<GageController>("CircleCanvas");
    pc = FindOn<PlayerController>("Player");
    rb = GetComponent<Rigidbody>();
    stageNum = PlayerPrefs::GetInt("totalLevel", 1);
}

void HitDetectionController::FixedUpdate() {
    // Zero means ready and stays zero; only a running count moves on.
    if (hitBuffer >= 1) hitBuffer = hitBuffer + 1 > kHitCooldownSteps ? 0 : hitBuffer + 1;
}

// The vector from this part to the place where its twin wants it. A part without a twin yields
// zero, which looks the same as a part exactly in place.
Vector3 HitDetectionController::reversePower() const {
    if (!dummyPart || !rc) return Vector3::Zero();
    return dummyPart->transform().position() + rc->initialPositionOffset - transform().position();
}

// ---------------------------------------------------------------- contacts

void HitDetectionController::OnCollisionEnter(const Collision& collision) {
    GameObject* other = OtherObject(collision);
    if (!other) return;
    // Bullets only push the trunk backwards and cost no hit point. WireSensor sets isBody on the
    // "spine" of a ragdoll whose isEnemy is 0.
    if (isBody == 1 && other->CompareTag("Bullet") && rc && rc->body)
        rc->body->AddForce(transform().forward() * -1000.0f, ForceMode::Force);

    Log::Info("HitDetectionController OnCollisionEnter " + name() + " " + other->name() + " " + other->tag());

    // hitBuffer blocks this part alone, damageBuffer blocks the other parts too. The latter starts
    // only in HitDamage, after the reaction's first waits, which is why HitDamage tests it again.
    if (!other->CompareTag("Fist") || hitBuffer != 0 || !rc || rc->damageBuffer != 0) return;
    Log::Info("HitDetectionControllerX");
    // Set before the punching and death tests, so a resting fist also uses up the cooldown and
    // cannot roll for an accessory on each contact.
    hitBuffer = 1;
    DropAccessory();  // any fist contact past the gate may knock one off, punching or not, dead or not
    if (rc->isDead != 0) return;

    // A contact without points is pushed at the part's own pivot.
    const Vector3 hitPos = collision.contactCount() > 0 ? collision.GetContact(0).point : transform().position();

    GameObject* hand = Find("hand");
    HitHandController* fist = hand ? hand->GetComponent<HitHandController>() : nullptr;
    if (!fist) return;
    Log::Info(std::string("HitDetectionY") + TrueFalse(fist->isPunching));

    const float scale = ParentScaleX();
    Log::Info("scalePower" + ToText(scale));

    if (!fist->isPunching || !rc->enemyPamas) return;
    // The hit point is taken later, in HitReaction, so this compares the value before the punch:
    // with HP 1 it is lethal, with HP 2 it is not and leaves 1.
    const bool lethal = rc->enemyPamas->HP < 2;
    const float k = lethal ? -15.0f : -10.0f;

    // Pins the root to the dummy and stops the drive, which would otherwise pull against the push.
    // HitReaction clears it again.
    rc->isMoveTo = 1;
    const bool isHead = IsNamedLike(rc->head);
    if (isHead) PulseHead();

    const Vector3 forward = hand->transform().forward().normalized() * k;
    // At scale 1 an ordinary punch gives an arm an impulse of 10 * 20 = 200 and the head 100; a
    // lethal one gives 300 and 150.
    const float m = isHead ? 10.0f : 20.0f;
    if (rb) rb->AddForceAtPosition(forward * m * scale, hitPos, ForceMode::Impulse);

    StartCoroutine(HitReaction(hand, hitPos, forward, lethal ? 1 : 0));
}

void HitDetectionController::OnCollisionStay(const Collision& collision) {
    GameObject* other = OtherObject(collision);
    if (!other || !other->CompareTag("Fist") || !rc) return;
    rc->isDetected = 1;
    // Restarting the count at 1 on each contact step keeps the ragdoll's 60-step timeout from
    // ending the detection while the fist still touches.
    rc->detectedBuffer = 1;
    if (rc->isDead != 0 || EnemyReaction != "New" || !rc->emc) return;
    const bool headOrBody = (rc->head && rc->head->gameObject() == gameObject()) ||
                            (rc->body && rc->body->gameObject() == gameObject());
    if (headOrBody && collision.contactCount() > 0) rc->emc->MakeEmotionFace(collision.GetContact(0).point);
}

void HitDetectionController::OnCollisionExit(const Collision& collision) {
    GameObject* other = OtherObject(collision);
    // If the fist still touches another part, that part's next stay callback sets the flag again.
    if (other && other->CompareTag("Fist") && rc) rc->isDetected = 0;
}

void HitDetectionController::OnTriggerStay(Collider* other) {
    if (other && other->CompareTag("BusOutside") && rc && rc->isDead == 1) rc->isOutSideBus = 1;
}

// ---------------------------------------------------------------- the hit reaction

Routine HitDetectionController::HitReaction(Ref<GameObject> hand, Vector3 hitPos, Vector3 forward, int isDeadAction) {
    // rc is tested again after each wait because the ragdoll may be gone by then. The arguments
    // are held by value, as the coroutine outlives the contact that started it.
    if (!rc) co_return;
    // Leaves the impulse a moment to move the part before the freeze; the head is stopped sooner.
    co_await WaitForSeconds{IsNamedLike(rc->head) ? 0.02f : 0.04f};

    if (hand)
        if (auto* fist = hand->GetComponent<HitHandController>()) fist->GenHitEffect(hitPos);
    if (!rc) co_return;
    rc->FreezeRagdoll();
    if (isDeadAction == 0) {
        Transform* parent = transform().parent();
        Log::Info("HitDamageX" + (parent ? parent->name() : std::string()));
    }
    co_await WaitForSeconds{0.1f};

    if (!rc) co_return;
    rc->HitDamage(gameObject());
    if (soundManager) {
        soundManager->HitSound();
        if (isDeadAction == 1) soundManager->DeadSound();
    }
    co_await WaitForSeconds{0.02f};

    if (!rc) co_return;
    // Must come before the lethal pushes below, since a kinematic body does not react to forces.
    rc->UnFreezeRagdoll();
    co_await WaitForSeconds{0.025f};

    if (!rc) co_return;
    rc->isMoveTo = 0;
    if (isDeadAction == 0) co_return;

    if (rb) rb->AddForceAtPosition(forward * ThrowFactor(), hitPos, ForceMode::Impulse);
    // Has to precede DeadAction, because PushRagdoll does nothing once isDead is set.
    rc->PushRagdoll(forward * 0.75f);
    Log::Info("PushRagdollX");
    rc->DeadAction(hitPos);
}

Transform* HitDetectionController::FindChildWithTag(Transform* parent, const std::string& tag) {
    Transform* found = nullptr;
    if (!parent) return nullptr;
    parent->Walk([&](Transform& t) {
        // The callback cannot end the walk, so the test on found is what keeps the first match.
        if (!found && t.CompareTag(tag)) found = &t;
    });
    return found;
}

// ---------------------------------------------------------------- helpers

// One draw in ten knocks the part's first "Acc" child off; it keeps its world pose and falls.
void HitDetectionController::DropAccessory() {
    if (Random::Int(0, 9) != 0) return;
    Transform* accessory = nullptr;
    for (Transform* child : transform().children())
        if (child->CompareTag("Acc")) {
            accessory = child;
            break;
        }
    if (!accessory) return;
    // Once detached it is no longer among the children, so a later lucky draw takes the next
    // accessory.
    accessory->SetParent(nullptr, true);
    RagController::Loosen(*accessory->gameObject());
}

// Grows x and y by five percent and shrinks back. Both targets come from iniSca, not the current
// scale, so overlapping pulses do not add up. The callback tests its reference because the head
// may be destroyed before the first tween ends.
void HitDetectionController::PulseHead() {
    Ref<Transform> self(&transform());
    const Vector3 rest = iniSca;
    Tweens::Scale(self.get(), Vector3(rest.x * kHeadPulse, rest.y * kHeadPulse, rest.z), kHeadPulseSeconds)
        ->OnComplete([self, rest] {
            if (self) Tweens::Scale(self.get(), rest, kHeadPulseSeconds);
        });
}

// Parts are told apart by their object's name, so a twin-named part counts as that part.
bool HitDetectionController::IsNamedLike(const Ref<Rigidbody>& part) const {
    return part && part->gameObject()->name() == gameObject()->name();
}

// The knock-back scales with the enemy's size; a root without a parent counts as unscaled.
float HitDetectionController::ParentScaleX() const {
    Transform* parent = rc ? rc->transform().parent() : nullptr;
    return parent ? parent->localScale().x : 1.0f;
}

// How hard the lethal hit throws this part: the trunk and head most, the upper arms least.
float HitDetectionController::ThrowFactor() const {
    // Needs a live rc, which HitReaction checks just before the call. With the lethal factor of 15
    // the trunk gets an impulse of 375, an upper arm 150 and a leg 187.5.
    if (IsNamedLike(rc->body) || IsNamedLike(rc->body2) || IsNamedLike(rc->head)) return 25.0f;
    if (IsNamedLike(rc->leftArm) || IsNamedLike(rc->rightArm)) return 10.0f;
    return 12.5f;
}

}  // namespace game
