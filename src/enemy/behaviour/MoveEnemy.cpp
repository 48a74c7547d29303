#include "enemy/behaviour/MoveEnemy.h"

namespace game {

RAGTAP_COMPONENT(MoveEnemy, r) { (void)r; }

}  // namespace game
