#pragma once
// The creative-mode toggle: mirrors the stored switch "isCreative" and applies each change.
#include "platform/core/Core.h"
#include "platform/ui/UI.h"

namespace game {

class CreativeActivateController : public platform::Component {
public:
    platform::Ref<platform::Toggle> adsToggle;
    int isCreativeOn = 0;

    void Start() override;

    void OnToggleValueChanged(bool value);
    void SetToggleOn();
    void SetToggleOff();
    void ToggleSwitch();
};

}  // namespace game
