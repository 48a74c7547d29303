/*
 * Compares the enemy's hit points with the value read at start and shows the fraction as an
 * animated fill. Start records the full value and the bar's offset from the head; Update handles
 * death, then visibility and fill, then position through Follow. A start value of 0 or less
 * disables the fill part for good, but the bar still follows and still vanishes on death.
 */
#include "enemy/ragdoll/HPBarController.h"

#include <cmath>

#include "enemy/ragdoll/EnemyPamas.h"
#include "enemy/ragdoll/RagController.h"
#include "platform/tween/Tween.h"

namespace game {

using namespace platform;

// As a static member this can register the private canvasGroup.
void HPBarController::Reflect(Reflector<HPBarController>& r) {
    r.Field("hpTarget", &HPBarController::hpTarget)
        .Field("offset", &HPBarController::offset)
        .Field("player", &HPBarController::player)
        .Field("rc", &HPBarController::rc)
        .Field("hpBar", &HPBarController::hpBar)
        .Field("hp", &HPBarController::hp)
        .Field("canvasGroup", &HPBarController::canvasGroup);
}

RAGTAP_COMPONENT(HPBarController, r) { HPBarController::Reflect(r); }

namespace {

constexpr float kFillSeconds = 0.3f;
constexpr float kShrinkSeconds = 0.1f;
constexpr float kStepPerFrame = 0.1f;

}  // namespace

void HPBarController::Start() {
    if (rc && rc->head) {
        hpTarget = rc->head->gameObject();
        // A world-space difference: the bar keeps this side of the head even when the head turns.
        offset = transform().position() - hpTarget->transform().position();
    }
    player = Find("Player");
    // Taken as the full value for the bar's lifetime, so the enemy's HP must be set before this
    // runs.
    hp = currentHP();
    if (hp <= 0)
        Log::Warning("HPBarController on \"" + gameObject()->name() + "\": the enemy starts with " + std::to_string(hp) +
                     " hit points; the bar stays hidden");
    else if (hpBar)
        hpBar->set_fillAmount(static_cast<float>(hp) / static_cast<float>(hp));
    if (canvasGroup) canvasGroup->set_alpha(0);
}

void HPBarController::Update() {
    if (rc && rc->isDead == 1) {
        // The callback holds a reference and tests it, because the object may already be destroyed
        // when a tween ends.
        Tweens::Scale(&transform(), Vector3::Zero(), kShrinkSeconds)->OnComplete([self = Ref<GameObject>(gameObject())] {
            if (self) Destroy(self.get());
        });
    }
    // Guards the division below and keeps a bar without a full value hidden.
    if (hp > 0) {
        const float f = static_cast<float>(currentHP()) / static_cast<float>(hp);
        // With 100 at start and 75 now, f is 0.75 and the bar appears. Nothing here hides it again
        // if the hit points return to full.
        if (f < 1 && canvasGroup) canvasGroup->set_alpha(1);
        // The tolerance avoids starting tweens for a fill that already matches.
        if (hpBar && std::fabs(hpBar->get_fillAmount() - f) > 0.001f)
            Tweens::FillAmount(hpBar, f, kFillSeconds)->SetEase(Ease::OutQuad);
    }
    Follow();
}

// Trails the head at its starting offset, at most 0.1 units a frame, facing the player upright.
void HPBarController::Follow() {
    if (hpTarget) {
        const Vector3 target = hpTarget->transform().position() + offset;
        transform().set_position(Vector3::MoveTowards(transform().position(), target, kStepPerFrame));
    }
    if (player) {
        const Vector3 p = player->transform().position();
        // Using the bar's own height as the target's keeps it from tilting up or down.
        transform().LookAt(Vector3(p.x, transform().position().y, p.z));
    }
}

// Missing links count as 0 hit points, which leads Start to its warning.
int HPBarController::currentHP() const { return rc && rc->enemyPamas ? rc->enemyPamas->HP : 0; }

}  // namespace game
