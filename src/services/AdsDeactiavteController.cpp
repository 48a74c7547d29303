/*
 * Ties a UI toggle to the stored "isAdsOff" number. Start loads the value into the toggle and then
 * listens; from there the three public switch methods only move the toggle, and its change event
 * updates the field and the preference.
 */
#include "services/AdsDeactiavteController.h"

#include "platform/prefs/Prefs.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(AdsDeactivateController, r) {
    r.Field("adsToggle", &AdsDeactivateController::adsToggle);
    r.Field("isAdsOff", &AdsDeactivateController::isAdsOff);
    r.Method("SetToggleOn", &AdsDeactivateController::SetToggleOn);
    r.Method("SetToggleOff", &AdsDeactivateController::SetToggleOff);
    r.Method("ToggleSwitch", &AdsDeactivateController::ToggleSwitch);
}

void AdsDeactivateController::Start() {
    isAdsOff = PlayerPrefs::GetInt("isAdsOff", 0);
    // A toggle linked beforehand wins over one on the same object.
    if (!adsToggle) adsToggle = GetComponent<Toggle>();
    if (!adsToggle) {
        Log::Warning("AdsDeactivateController: no toggle linked or on its object; the ads-off switch cannot be changed");
        return;
    }
    // Set before listening, so starting writes nothing back.
    adsToggle->set_isOn(isAdsOff == 1);
    // The listener may outlive this component, so it holds a Ref and does nothing once the
    // component is gone.
    Ref<AdsDeactivateController> self(this);
    adsToggle->onValueChanged.AddListener([self](bool value) {
        if (self) self->OnToggleValueChanged(value);
    });
}

void AdsDeactivateController::OnToggleValueChanged(bool value) {
    isAdsOff = value ? 1 : 0;
    PlayerPrefs::SetInt("isAdsOff", isAdsOff);
}

void AdsDeactivateController::SetToggleOn() {
    if (adsToggle) adsToggle->set_isOn(true);
}

void AdsDeactivateController::SetToggleOff() {
    if (adsToggle) adsToggle->set_isOn(false);
}

void AdsDeactivateController::ToggleSwitch() {
    if (adsToggle) adsToggle->set_isOn(!adsToggle->isOn());
}

}  // namespace game
