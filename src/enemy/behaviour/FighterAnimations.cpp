/*
 * Registers animCons by name with the component system; runs no behaviour.
 */
#include "enemy/behaviour/FighterAnimations.h"

namespace game {

RAGTAP_COMPONENT(FighterAnimations, r) { r.Field("animCons", &FighterAnimations::animCons); }

}  // namespace game
