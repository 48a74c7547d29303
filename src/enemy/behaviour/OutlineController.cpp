#include "enemy/behaviour/OutlineController.h"

namespace game {

RAGTAP_COMPONENT(OutlineController, r) { r.Field("outline", &OutlineController::outline); }

}  // namespace game
