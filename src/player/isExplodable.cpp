/*
 * Registers a component without fields or behaviour: its presence is the mark.
 */
#include "player/isExplodable.h"

namespace game {

RAGTAP_COMPONENT(isExplodable, r) { (void)r; }

}  // namespace game
