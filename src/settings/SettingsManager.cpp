#include "settings/SettingsManager.h"

namespace game {

RAGTAP_COMPONENT(SettingsManager, r) { (void)r; }

}  // namespace game
