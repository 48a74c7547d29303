#include "stage/EnemyNameManager.h"

namespace game {

RAGTAP_COMPONENT(EnemyNameManager, r) { (void)r; }

}  // namespace game
