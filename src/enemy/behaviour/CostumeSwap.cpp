/*
 * Reads the flag, then removes or exchanges objects; in both active cases the caller's own object
 * is destroyed, so callers should do nothing with it afterwards.
 */
#include "enemy/behaviour/CostumeSwap.h"

#include "platform/prefs/Prefs.h"

namespace game {

using namespace platform;

void SwapCostume(Component& self, const std::string& key, int isVariant, std::string& flagValue, GameObject* dummy,
                 GameObject* variant, GameObject* variantDummy) {
    flagValue = PlayerPrefs::GetString(key, "On");
    if (flagValue == "Off" && isVariant == 1) {
        if (dummy) Destroy(dummy);
        Destroy(self.gameObject());
    } else if (flagValue == "On" && isVariant == 0) {
        // A variant with mark 1 matches neither case under "On", so it stays once shown.
        if (variant) variant->SetActive(true);
        if (variantDummy) variantDummy->SetActive(true);
        if (dummy) Destroy(dummy);
        Destroy(self.gameObject());
    }
}

}  // namespace game
