/*
 * Registers attackRange by name for reflection; no logic runs here.
 */
#include "enemy/behaviour/NearAttackManager.h"

namespace game {

RAGTAP_COMPONENT(NearAttackManager, r) { r.Field("attackRange", &NearAttackManager::attackRange); }

}  // namespace game
