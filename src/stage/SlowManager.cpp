#include "stage/SlowManager.h"

namespace game {

RAGTAP_COMPONENT(SlowManager, r) { (void)r; }

}  // namespace game
