/*
 * Links a UI toggle to the stored switch "isCreative". Start() copies the stored value into the
 * toggle and then listens; from there each change runs through OnToggleValueChanged, which stores
 * it and asks CreativeModeManager to update the buttons. The other methods only move the toggle
 * and leave the storing to that listener.
 */
#include "debug/CreativeActivateController.h"

#include "debug/CreativeModeManager.h"
#include "platform/prefs/Prefs.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(CreativeActivateController, r) {
    r.Field("adsToggle", &CreativeActivateController::adsToggle);
    r.Field("isCreativeOn", &CreativeActivateController::isCreativeOn);
    r.Method("SetToggleOn", &CreativeActivateController::SetToggleOn);
    r.Method("SetToggleOff", &CreativeActivateController::SetToggleOff);
    r.Method("ToggleSwitch", &CreativeActivateController::ToggleSwitch);
}

void CreativeActivateController::Start() {
    isCreativeOn = PlayerPrefs::GetInt("isCreative", 0);
    // A toggle linked in the scene wins; the one on the same object is the fallback.
    if (!adsToggle) adsToggle = GetComponent<Toggle>();
    if (!adsToggle) {
        Log::Warning("CreativeActivateController: no toggle linked or on its object; creative mode cannot be switched");
        return;
    }
    // Set before listening, so starting writes nothing back.
    adsToggle->set_isOn(isCreativeOn == 1);
    // The listener holds a Ref instead of this and tests it on each call, in case the component
    // has gone before the toggle.
    Ref<CreativeActivateController> self(this);
    adsToggle->onValueChanged.AddListener([self](bool value) {
        if (self) self->OnToggleValueChanged(value);
    });
}

void CreativeActivateController::OnToggleValueChanged(bool value) {
    isCreativeOn = value ? 1 : 0;
    // Stored before ControllUI() runs, because that reads the switch back from PlayerPrefs.
    PlayerPrefs::SetInt("isCreative", isCreativeOn);
    GameObject* holder = Find("CreativeModeManager");
    CreativeModeManager* manager = holder ? holder->GetComponent<CreativeModeManager>() : nullptr;
    if (manager)
        manager->ControllUI();
    else
        Log::Warning("CreativeActivateController: no CreativeModeManager on a scene object \"CreativeModeManager\"; the buttons follow at the next stage");
}

void CreativeActivateController::SetToggleOn() {
    if (adsToggle) adsToggle->set_isOn(true);
}

void CreativeActivateController::SetToggleOff() {
    if (adsToggle) adsToggle->set_isOn(false);
}

void CreativeActivateController::ToggleSwitch() {
    if (adsToggle) adsToggle->set_isOn(!adsToggle->isOn());
}

}  // namespace game
