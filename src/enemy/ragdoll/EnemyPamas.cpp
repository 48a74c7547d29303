/*
 * Registers the parameters by name and holds no logic. HPBarController takes its first HP reading
 * as the full value and divides later readings by it.
 */
#include "enemy/ragdoll/EnemyPamas.h"

namespace game {

RAGTAP_COMPONENT(EnemyPamas, r) {
    r.Field("HP", &EnemyPamas::HP);
    r.Field("ATK", &EnemyPamas::ATK);
    r.Field("DEF", &EnemyPamas::DEF);
    r.Field("SPD", &EnemyPamas::SPD);
    r.Field("isAttack", &EnemyPamas::isAttack);
    r.Field("isDefend", &EnemyPamas::isDefend);
    r.Field("isDead", &EnemyPamas::isDead);
    r.Field("isHit", &EnemyPamas::isHit);
    r.Field("isHitReaction", &EnemyPamas::isHitReaction);
    r.Field("isHitReactionBuffer", &EnemyPamas::isHitReactionBuffer);
}

}  // namespace game
