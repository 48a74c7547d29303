#include "player/PlayerHPController.h"

namespace game {

RAGTAP_COMPONENT(PlayerHPController, r) {
    r.Field("hpBar", &PlayerHPController::hpBar)
        .Field("hp", &PlayerHPController::hp)
        .Field("maxHp", &PlayerHPController::maxHp)
        .Field("damageEffect", &PlayerHPController::damageEffect);
}

void PlayerHPController::Start() {
    hp = 100;
    maxHp = 100;
}

float PlayerHPController::HitDamage(float damage) {
    hp -= damage;
    if (hp < 0) hp = 0;
    return hp;
}

}  // namespace game
