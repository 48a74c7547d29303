/*
 * Damage lowers hp at once, while the bar catches up in FixedUpdate by a share of the remaining
 * gap on each step. Start links the bar through the object named "HP" and resets both health
 * values to 100, whatever they held before. HitDamage works without either image.
 */
#include "player/PlayerHPController.h"

#include "platform/tween/Tweens.h"

namespace game {

using namespace platform;

namespace {
constexpr float kFlashAlpha = 0.5f;
constexpr float kFlashIn = 0.1f;
constexpr float kFlashOut = 0.3f;
constexpr float kBarEaseRate = 5;  // per second: a tenth of the gap per normal physics step
}  // namespace

RAGTAP_COMPONENT(PlayerHPController, r) {
    r.Field("hpBar", &PlayerHPController::hpBar)
        .Field("hp", &PlayerHPController::hp)
        .Field("maxHp", &PlayerHPController::maxHp)
        .Field("damageEffect", &PlayerHPController::damageEffect);
}

void PlayerHPController::Start() {
    GameObject* bar = gameObject()->engine().Find("HP");
    hpBar = bar ? bar->GetComponent<Image>() : nullptr;
    if (!hpBar) Log::Warning("No \"HP\" image in the scene: the health bar is not shown");
    hp = 100;
    maxHp = 100;
    if (hpBar) hpBar->set_fillAmount(1);
    if (damageEffect) Tweens::Fade(damageEffect.get(), 0, 0);
}

void PlayerHPController::FixedUpdate() {
    Image* bar = hpBar.get();
    if (!bar || maxHp == 0) return;
    const float f = bar->get_fillAmount();
    // With 50 of 100 health and a full bar, a 0.02 s step moves the fill from 1 to 0.95. Clamp01
    // keeps a long step from overshooting.
    bar->set_fillAmount(f + (hp / maxHp - f) * Mathf::Clamp01(kBarEaseRate * Time::fixedDeltaTime()));
}

float PlayerHPController::HitDamage(float damage) {
    hp -= damage;
    // A hit during a flash starts a second one beside it.
    if (Image* flash = damageEffect.get())
        Tweens::Fade(flash, kFlashAlpha, kFlashIn)->OnComplete([ref = Ref<Image>(flash)] {
            // Runs only when the fade-in ends, so the image is tested again first.
            if (ref) Tweens::Fade(ref.get(), 0, kFlashOut);
        });
    if (hp < 0) hp = 0;
    return hp;
}

}  // namespace game
