/*
 * Shows or hides the reload and settings buttons according to the stored switch "isCreative".
 * ControllUI reads the switch afresh on each call, so whoever changes it has to store the new
 * value first and call this afterwards.
 */
#include "debug/CreativeModeManager.h"

#include "platform/prefs/Prefs.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(CreativeModeManager, r) {
    r.Field("isCreativeOn", &CreativeModeManager::isCreativeOn);
    r.Field("reloadButton", &CreativeModeManager::reloadButton);
    r.Field("settingsButton", &CreativeModeManager::settingsButton);
    r.Field("levelText", &CreativeModeManager::levelText);
    r.Field("levelObject", &CreativeModeManager::levelObject);
    r.Field("nextArrow", &CreativeModeManager::nextArrow);
    r.Field("prevArrow", &CreativeModeManager::prevArrow);
    r.Field("counteUI", &CreativeModeManager::counteUI);
    r.Field("iniY", &CreativeModeManager::iniY);
    r.Method("ControllUI", &CreativeModeManager::ControllUI);
}

void CreativeModeManager::Start() {
    if (nextArrow)
        iniY = nextArrow->transform().localPosition().y;
    else
        Log::Warning("CreativeModeManager: no nextArrow linked; skipped");
    ControllUI();
}

void CreativeModeManager::ControllUI() {
    isCreativeOn = PlayerPrefs::GetInt("isCreative", 0);
    // Just the value 1 hides the buttons; a missing key reads as 0 and shows them.
    const bool show = isCreativeOn != 1;
    ShowButton(reloadButton, "reloadButton", show);
    ShowButton(settingsButton, "settingsButton", show);
}

// A button that is not linked gives a warning with its field name, and the other one is still
// handled.
void CreativeModeManager::ShowButton(const Ref<Button>& button, const char* field, bool show) const {
    if (button)
        button->gameObject()->SetActive(show);
    else
        Log::Warning(Format("CreativeModeManager: no {0} linked; skipped", field));
}

}  // namespace game
