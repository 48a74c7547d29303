/*
 * Registers the collider marker and its link to the ragdoll.
 */
#include "enemy/ragdoll/PartsController.h"

#include "enemy/ragdoll/RagController.h"

namespace game {

RAGTAP_COMPONENT(PartsController, r) { r.Field("rc", &PartsController::rc); }

}  // namespace game
