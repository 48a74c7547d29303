/*
 * Registers fireBuffer by name with the component system; runs no behaviour.
 */
#include "enemy/behaviour/FarFireManager.h"

namespace game {

RAGTAP_COMPONENT(FarFireManager, r) { r.Field("fireBuffer", &FarFireManager::fireBuffer); }

}  // namespace game
