#include "enemy/behaviour/IdleAnimationController.h"

namespace game {

RAGTAP_COMPONENT(IdleAnimationController, r) { (void)r; }

}  // namespace game
