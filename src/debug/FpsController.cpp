#include "debug/FpsController.h"

namespace game {

RAGTAP_COMPONENT(FpsController, r) { (void)r; }

}  // namespace game
