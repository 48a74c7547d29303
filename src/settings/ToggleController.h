#pragma once
// One sliding switch of the settings panel: right hand (0), left hand (1), sound (2) or vibration
// (3) by `toggleType`. It shows the stored state when it first runs and flips it on each tap
// (the scene binds the tap to ActiveToggle); the setting applies at the tap, the slide follows.
#include <string>

#include "platform/core/Core.h"

namespace game {

class SettingsManager;

class ToggleController : public platform::Component {
public:
    platform::Ref<platform::GameObject> backGround;
    platform::Ref<platform::GameObject> buttonCircle;
    platform::Color targetColor;  // off
    platform::Color iniColor;     // on
    int isActive = 0;
    int toggleType = 0;
    platform::Vector3 activePos;  // the knob when on; off is (-x, y, z)
    platform::Ref<SettingsManager> sm;

    void Start() override;

    void ActiveToggle();

private:
    platform::Vector3 offPos() const { return {-activePos.x, activePos.y, activePos.z}; }
    void Show(platform::Color track, platform::Vector3 knob, float seconds);
    void TurnedOff();
    void TurnedOn();
    // The sound switch keeps the player's choice even without a sound manager to tell.
    void WriteSoundWithoutManager(const char* value);
};

}  // namespace game
