#include "player/HandController.h"

namespace game {

RAGTAP_COMPONENT(HandController, r) { (void)r; }

}  // namespace game
