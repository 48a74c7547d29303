/*
 * Turns two independent normal draws into a uniform scale and a blend-shape weight, once, at
 * start. Start arranges which objects are active around the two Apply steps, and both steps can
 * also be called with a chosen number.
 */
#include "enemy/behaviour/ScaleController.h"

#include <algorithm>
#include <cmath>

namespace game {

using namespace platform;

RAGTAP_COMPONENT(ScaleController, r) {
    r.Field("skinnedMeshRenderer", &ScaleController::skinnedMeshRenderer);
    r.Field("enemy", &ScaleController::enemy);
    r.Field("dummy", &ScaleController::dummy);
    r.Field("isTest", &ScaleController::isTest);
}

void ScaleController::Start() {
    if (!skinnedMeshRenderer) skinnedMeshRenderer = GetComponent<SkinnedMeshRenderer>();
    // Test mode keeps the authored size and shape, and leaves activation untouched.
    if (isTest) return;
    // The ragdoll is resized while switched off; each object then gets back its own activation,
    // so an enemy the roster removed stays removed.
    const bool enemyWasActive = enemy && enemy->activeSelf();
    const bool dummyWasActive = dummy && dummy->activeSelf();
    if (enemy) enemy->SetActive(false);
    if (dummy) dummy->SetActive(true);
    ApplySize(GetNormalRandom());
    ApplyBodyShape(GetNormalRandom());
    if (enemy) enemy->SetActive(enemyWasActive);
    if (dummy) dummy->SetActive(dummyWasActive);
}

float ScaleController::NormalFrom(float p, float q) {
    // Using 1 - p keeps p = 0 away from log(0); p = 1 still reaches it and ends as 0 below. For p
    // = 0.5 and q = 0.75 the result is 1.177 * sin(pi/2), about 1.18.
    const float g = std::sqrt(-2.0f * std::log(1.0f - p)) * std::sin(6.2831855f * (1.0f - q));
    return std::isfinite(g) ? g : 0.0f;
}

float ScaleController::GetNormalRandom() {
    const float p = Random::Value();
    const float q = Random::Value();
    return NormalFrom(p, q);
}

void ScaleController::ApplySize(float g) {
    // g = 0.4 gives 1.1; from 0.6 up or -0.6 down the limits apply.
    const float s = std::clamp(1.0f + 0.25f * g, 0.85f, 1.15f);
    transform().set_localScale(Vector3(s, s, s));
    Log::Info(Format("スケール設定: {0:F3}", s));
}

void ScaleController::ApplyBodyShape(float h) {
    // The power lifts small draws: |h| = 0.1 becomes about 0.2, so roughly that is where the
    // normal body ends.
    const float d = std::pow(std::abs(h), 0.7f);
    SkinnedMeshRenderer* mesh = skinnedMeshRenderer.get();
    // A mesh without the fat and thin shapes keeps its body.
    if (mesh && mesh->blendShapeCount() < 2) mesh = nullptr;
    if (d < 0.2f) {
        if (mesh) {
            mesh->SetBlendShapeWeight(0, 0);
            mesh->SetBlendShapeWeight(1, 0);
        }
        Log::Info("体型: Normal（完全ノーマル体型）");
        return;
    }
    const float m = h >= 0 ? d : -d;
    // Maps m from -3..3 to 0..100. For h = 1, m is 1 and the fat weight is 100 * 4/6, about 66.7.
    const float w = 100.0f * std::clamp((m + 3.0f) / 6.0f, 0.0f, 1.0f);
    if (m > 0) {
        if (mesh) {
            mesh->SetBlendShapeWeight(0, w);
            // The opposite shape is cleared so that an earlier weight cannot mix with the new one.
            mesh->SetBlendShapeWeight(1, 0);
        }
        Log::Info(Format("体型: Fat → {0:F1}", w));
    } else {
        if (mesh) {
            mesh->SetBlendShapeWeight(0, 0);
            mesh->SetBlendShapeWeight(1, w);
        }
        Log::Info(Format("体型: Thin → {0:F1}", w));
    }
}

}  // namespace game
