/*
 * Registers the animCons list by name; no logic runs here.
 */
#include "enemy/behaviour/RifeAnimations.h"

namespace game {

RAGTAP_COMPONENT(RifeAnimations, r) { r.Field("animCons", &RifeAnimations::animCons); }

}  // namespace game
