#pragma once
// The settings popup, on the object named "SettingsManager": the panel that scales open and shut
// over a dimming background, the credit panel, the button that opens it, and the hand rules that
// keep at least one hand on. The switches (ToggleController) call in here.
#include <string>
#include <vector>

#include "platform/core/Core.h"
#include "platform/tween/Tween.h"

namespace game {

class SoundManager;
class ToggleController;

class SettingsManager : public platform::Component {
public:
    platform::Ref<platform::GameObject> SettingsPanel;
    platform::Ref<platform::GameObject> SettingsBackGround;
    platform::Vector3 iniScaSettingsPanel;
    platform::Ref<platform::GameObject> CloseButton;
    int isSettings = 0;
    platform::Ref<SoundManager> soundManager;
    platform::Ref<platform::GameObject> creditPael;
    platform::Ref<platform::GameObject> settingButton;
    std::string Settings;
    std::vector<platform::Ref<ToggleController>> toggleControllers;  // 0 right hand, 1 left hand
    std::string DoubleHand;

    void Start() override;

    void OpenSettings();
    void CloseSettings();
    void DisableSettings();
    void OpenCredit();
    void CloseCredit();

    void ActiveRightHand();
    void DeactiveRightHand();
    void ActiveLeftHand();
    void DeactiveLeftHand();
    void ActivateVibration();
    void DeactivateVibration();
    void AcitivateSound();
    void DeactivateSound();
    // Writes the key only; the sound manager's own state is left alone.
    void ActivateSound();

private:
    void SlideOn(int toggleIndex);
};

}  // namespace game
