#pragma once
// The ads-off switch: an on-screen toggle bound to the stored "isAdsOff" (1 hides the banner).
#include "platform/core/Core.h"
#include "platform/ui/UI.h"

namespace game {

class AdsDeactivateController : public platform::Component {
public:
    platform::Ref<platform::Toggle> adsToggle;
    int isAdsOff = 0;

    void Start() override;

    void SetToggleOn();
    void SetToggleOff();
    void ToggleSwitch();

private:
    void OnToggleValueChanged(bool value);
};

}  // namespace game
