/*
 * Registers a component that has no fields or methods to expose.
 */
#include "enemy/behaviour/NewBehaviourScript.h"

namespace game {

RAGTAP_COMPONENT(NewBehaviourScript, r) { (void)r; }

}  // namespace game
