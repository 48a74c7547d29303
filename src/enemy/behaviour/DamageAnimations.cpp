/*
 * Registers the controller list under its field name, without any behaviour.
 */
#include "enemy/behaviour/DamageAnimations.h"

namespace game {

RAGTAP_COMPONENT(DamageAnimations, r) { r.Field("animCon", &DamageAnimations::animCon); }

}  // namespace game
