#include "enemy/ragdoll/GageController.h"

namespace game {

RAGTAP_COMPONENT(GageController, r) { (void)r; }

}  // namespace game
