/*
 * Registers the component type with no fields or methods to bind.
 */
#include "settings/AudioTimeScaler.h"

namespace game {

RAGTAP_COMPONENT(AudioTimeScaler, r) { (void)r; }

}  // namespace game
