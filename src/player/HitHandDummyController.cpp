/*
 * Registers the finger list by name; the component itself adds no behaviour.
 */
#include "player/HitHandDummyController.h"

namespace game {

RAGTAP_COMPONENT(HitHandDummyController, r) { r.Field("fingers", &HitHandDummyController::fingers); }

}  // namespace game
