#pragma once
// The player's health: 100 points, a bar that eases towards them, and a red flash on every hit.
#include "platform/core/Core.h"
#include "platform/ui/Image.h"

namespace game {

class PlayerHPController : public platform::Component {
public:
    platform::Ref<platform::Image> hpBar;
    float hp = 100;
    float maxHp = 100;
    platform::Ref<platform::Image> damageEffect;

    void Start() override;
    void FixedUpdate() override;

    // Takes `damage` off the health (never below 0), flashes the damage image, returns what is left.
    float HitDamage(float damage);
};

}  // namespace game
