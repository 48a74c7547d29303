#pragma once
// The enemy's parameters; only the hit points are used.
#include "platform/core/Core.h"

namespace game {

class EnemyPamas : public platform::Component {
public:
    int HP = 0;
    int ATK = 0;
    int DEF = 0;
    int SPD = 0;
    int isAttack = 0;
    int isDefend = 0;
    int isDead = 0;
    int isHit = 0;
    int isHitReaction = 0;
    int isHitReactionBuffer = 0;
};

}  // namespace game
