#pragma once
// The player's health. Only the damage call is here so far; the bar and the flash come with the
// health work.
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

    // Takes `damage` off the health (never below 0) and returns what is left.
    float HitDamage(float damage);
};

}  // namespace game
