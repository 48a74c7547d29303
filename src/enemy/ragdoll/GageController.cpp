/*
 * Drives the gauge in physics steps, in a mode that Start reads from the preferences. Each step
 * finds the engaged enemy through the player's sensor, then hides the gauge or places and turns
 * it; the dynamic modes also make it chase the enemy and fill. AddDamage only sets a target and
 * starts two counters: ChaseAndFill climbs to that target, while Housekeeping advances the
 * counters, drains the fill and sets the colours. Housekeeping runs last in every mode, even with
 * no enemy engaged.
 */
#include "enemy/ragdoll/GageController.h"

#include <algorithm>

#include "enemy/behaviour/EnemyController.h"
#include "enemy/ragdoll/HitDetectionController.h"
#include "enemy/ragdoll/RagController.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Render.h"
#include "platform/tween/Tween.h"
#include "player/DetectionCube.h"
#include "player/PlayerController.h"
#include "stage/EnemyStregthController.h"

namespace game {

using namespace platform;

// As a static member this can name the private AddDamageBound.
void GageController::Reflect(Reflector<GageController>& r) {
    r.Field("playerController", &GageController::playerController)
        .Field("targetObject", &GageController::targetObject)
        .Field("chaseSpeed", &GageController::chaseSpeed)
        .Field("GageBG", &GageController::GageBG)
        .Field("iniScale", &GageController::iniScale)
        .Field("isDisp", &GageController::isDisp)
        .Field("isGauge", &GageController::isGauge)
        .Field("hpGage", &GageController::hpGage)
        .Field("damageBuffer", &GageController::damageBuffer)
        .Field("dispOutBuffer", &GageController::dispOutBuffer)
        .Field("initColor", &GageController::initColor)
        .Field("addedColor", &GageController::addedColor)
        .Field("target", &GageController::target)
        .Field("esc", &GageController::esc)
        .Field("NameDisplay", &GageController::NameDisplay)
        .Field("hitAddBuffer", &GageController::hitAddBuffer)
        .Field("targetGauge", &GageController::targetGauge);
    r.Method("AddDamage", &GageController::AddDamageBound);
}

RAGTAP_COMPONENT(GageController, r) { GageController::Reflect(r); }

namespace {

constexpr float kHover = 1.35f;          // above the engaged enemy's trunk
constexpr float kLabelBelow = 0.2f;
constexpr float kLabelStep = 10.5f;
// The sideways and vertical limits are distances per physics step: 1 unit sideways takes about 100
// steps, while a rise of 1.25 takes one.
constexpr float kSideStep = 0.01f;
constexpr float kRiseStep = 1.25f;
constexpr float kClimb = 0.05f;
// Fill lost per physics step; a full gauge of 1 drains in about 400 steps.
constexpr float kDecay = 0.0025f;
constexpr int kDamageCooldownSteps = 10;
constexpr int kHideAfterSteps = 100;
constexpr float kScaleSeconds = 0.25f;
constexpr Color kClear{0, 0, 0, 0};

Color Blend(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

}  // namespace

// ---------------------------------------------------------------- lifecycle

void GageController::Start() {
    // Both settings are read only here, so a change in the preferences does not reach a component
    // that has already started.
    NameDisplay = PlayerPrefs::GetString("isNameDisplay");
    isGauge = PlayerPrefs::GetString("isGauge");
    if (GageBG && DynamicMode()) {
        gageRect = GageBG->GetComponent<RectTransform>();
        Transform* parent = GageBG->transform().parent();
        canvas = parent ? parent->gameObject()->GetComponentInParent<Canvas>() : nullptr;
        // The authored scale must be saved before it is zeroed, since AddDamage grows the gauge
        // back to it.
        iniScale = GageBG->transform().localScale();
        GageBG->transform().set_localScale(Vector3::Zero());
        GageBG->gameObject()->SetActive(false);
        if (hpGage) initColor = hpGage->color;
        GameObject* manager = Find("EnemyGaugeManager");
        esc = manager ? manager->GetComponent<EnemyStrengthController>() : nullptr;
    } else if (GageBG) {
        GageBG->gameObject()->SetActive(false);
    }
    hitAddBuffer = 0;
}

void GageController::FixedUpdate() {
    if (DynamicMode()) {
        FindPlayer();
        RagController* enemy = EngagedEnemy();
        // Runs before the death test, so a dead enemy's label is still pulled while the sensor
        // holds it. It uses the gauge position left by the previous step.
        if (enemy && NameDisplay == "NameDisplay") PullNameLabel(*enemy);
        if (!enemy || enemy->isDead != 0) {
            Hide();
            // Clearing the climb and its target keeps an unfinished hit from filling the gauge
            // over the next enemy.
            hitAddBuffer = 0;
            targetGauge = 0;
        } else {
            PlaceOver(*enemy);
            ChaseAndFill();
        }
    } else if (isGauge == "StaticGauge") {
        FindPlayer();
        RagController* enemy = EngagedEnemy();
        if (!enemy || enemy->isDead != 0) {
            Hide();
        } else {
            // This mode's first run prepares no rectangle; the gauge's own is used.
            if (!gageRect && GageBG) gageRect = GageBG->GetComponent<RectTransform>();
            PlaceOver(*enemy);
            FaceCamera();
        }
    }
    Housekeeping();
}

// ---------------------------------------------------------------- operations

float GageController::AddDamage(float damage) {
    // A hit during the cooldown is dropped, not queued. An accepted one sets damageBuffer to 1,
    // and the tenth Housekeeping call brings it back to 0.
    if (damageBuffer != 0) return 0;
    hitAddBuffer = 1;
    // Damage 2 adds 0.6; damage 3 would add 0.9 and is cut to 0.7.
    const float d = std::min(damage * 0.3f, 0.7f);
    if (isGauge == "GaugeOff2") {
        // Cleared before the gauge is activated, so it cannot show its colour until the next
        // Housekeeping.
        if (hpGage) hpGage->color = kClear;
        if (GageBG) GageBG->color = kClear;
    }
    if (GageBG) GageBG->gameObject()->SetActive(true);
    if (gageRect) Tweens::Scale(&gageRect->transform(), iniScale, kScaleSeconds);
    // Without esc the string is empty, so neither branch below runs and the old target is
    // returned. This is also why esc can be used unchecked in the second branch.
    const std::string strength = esc ? esc->enemyStrength : std::string();
    if (strength == "StaticStrength") targetGauge = fill() + d;
    else if (strength == "DynamicStrength") targetGauge = fill() + d * 0.2f / esc->hitPrams;
    damageBuffer = 1;
    // Setting 1 again restarts the hide countdown, so repeated hits keep the gauge up.
    dispOutBuffer = 1;
    return targetGauge;
}

// Scene bindings take no result.
void GageController::AddDamageBound(float damage) { AddDamage(damage); }

// ---------------------------------------------------------------- steps

void GageController::FindPlayer() {
    // A found player is kept; until then the search repeats on each call.
    if (playerController) return;
    GameObject* player = Find("Player");
    playerController = player ? player->GetComponent<PlayerController>() : nullptr;
}

// The enemy whose core the player's front sensor holds, through the sensor on that part.
RagController* GageController::EngagedEnemy() const {
    DetectionCube* sensor = playerController ? playerController->dc.get() : nullptr;
    // Null stands for no engagement and is an ordinary result that callers must test.
    if (!sensor || sensor->isDetected != 1 || !sensor->detectionPosition) return nullptr;
    auto* hit = sensor->detectionPosition->GetComponent<HitDetectionController>();
    return hit ? hit->rc.get() : nullptr;
}

void GageController::PullNameLabel(RagController& enemy) {
    if (!target || !GageBG) return;
    Transform& anchor = target->transform();
    // The anchor sits 0.2 below the gauge. The label jumps straight to it when within 10.5 units,
    // and otherwise covers that distance per step; only the anchor takes the gauge's rotation.
    anchor.set_position(GageBG->transform().position() - Vector3(0, kLabelBelow, 0));
    anchor.set_rotation(GageBG->transform().rotation());
    auto* record = enemy.GetComponent<EnemyController>();
    if (!record || !record->nameCanvas) return;
    Transform& label = record->nameCanvas->transform();
    label.set_position(Vector3::MoveTowards(label.position(), anchor.position(), kLabelStep));
}

void GageController::Hide() {
    if (GageBG) GageBG->gameObject()->SetActive(false);
    set_fill(0);
    // Re-arms PlaceOver, so the next engagement puts the gauge directly over its enemy.
    isDisp = 0;
}

void GageController::PlaceOver(RagController& enemy) {
    // Refreshed before the isDisp test, so ChaseAndFill follows the present enemy even while the
    // gauge is already placed.
    targetObject = enemy.body ? enemy.body->gameObject() : nullptr;
    if (!targetObject || !gageRect || isDisp != 0) return;
    isDisp = 1;
    gageRect->transform().set_position(targetObject->transform().position() + Vector3(0, kHover, 0));
}

void GageController::ChaseAndFill() {
    if (targetObject && gageRect) {
        Transform& t = gageRect->transform();
        const Vector3 goal = targetObject->transform().position();
        Vector3 p = t.position();
        // The goal borrows the gauge's own height here, and its own x and z on the next line, so
        // each limit acts on its axes alone.
        p = Vector3::MoveTowards(p, Vector3(goal.x, p.y, goal.z), kSideStep);
        p = Vector3::MoveTowards(p, Vector3(p.x, goal.y + kHover, p.z), kRiseStep);
        t.set_position(p);
        FaceCamera();
    }
    // Climbing 0.05 and draining 0.0025 nets 0.0475 a step. From 0 to a target of 0.6 takes 13
    // climbs, reaching about 0.6175; the next step sees the target passed and clears the flag,
    // after which the gauge only drains.
    if (fill() > targetGauge) hitAddBuffer = 0;
    else if (hitAddBuffer == 1) set_fill(fill() + kClimb);
}

void GageController::FaceCamera() {
    Camera* camera = Camera::main();
    if (!camera || !gageRect) return;
    Transform& t = gageRect->transform();
    // The direction runs from the camera to the gauge, so the gauge's forward axis points away
    // from the viewer.
    t.set_rotation(Quaternion::LookRotation(t.position() - camera->transform().position()));
}

void GageController::Housekeeping() {
    if (damageBuffer > 0) damageBuffer = damageBuffer + 1 > kDamageCooldownSteps ? 0 : damageBuffer + 1;
    // Counting from 1, the limit is passed on the hundredth step after the last accepted hit.
    if (dispOutBuffer > 0 && ++dispOutBuffer > kHideAfterSteps) {
        dispOutBuffer = 0;
        if (gageRect) {
            // The callback keeps its own reference to the image and tests it, as the image may be
            // gone when the tween ends. Deactivation waits for that end so the shrinking stays
            // visible.
            Tweens::Scale(&gageRect->transform(), Vector3::Zero(), kScaleSeconds)->OnComplete([bg = GageBG] {
                if (bg) bg->gameObject()->SetActive(false);
            });
        }
    }
    if (fill() > 0) set_fill(fill() - kDecay);
    // The last decay can fall below 0, so the fill is brought back to empty.
    if (fill() < 0) set_fill(0);
    if (isGauge == "DynamicGauge") {
        // An empty gauge has initColor and a full one addedColor; 0.5 gives the midpoint. Modes
        // other than this one turn both images transparent on every step.
        if (hpGage) hpGage->color = Blend(initColor, addedColor, Mathf::Clamp01(fill()));
    } else {
        if (hpGage) hpGage->color = kClear;
        if (GageBG) GageBG->color = kClear;
    }
}

float GageController::fill() const { return hpGage ? hpGage->get_fillAmount() : 0; }
void GageController::set_fill(float f) {
    if (hpGage) hpGage->set_fillAmount(f);
}

}  // namespace game
