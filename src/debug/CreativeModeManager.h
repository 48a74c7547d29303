#pragma once
// Creative mode: a stored switch that hides the reload and settings buttons so that the screen
// shows only the game.
#include "platform/core/Core.h"
#include "platform/ui/UI.h"

namespace game {

class CreativeModeManager : public platform::Component {
public:
    int isCreativeOn = 0;
    platform::Ref<platform::Button> reloadButton;
    platform::Ref<platform::Button> settingsButton;
    platform::Ref<platform::GameObject> levelText;
    platform::Ref<platform::GameObject> levelObject;
    platform::Ref<platform::GameObject> nextArrow;
    platform::Ref<platform::GameObject> prevArrow;
    platform::Ref<platform::GameObject> counteUI;
    float iniY = 0;

    void Start() override;

    // Shows or hides the two buttons from the stored switch.
    void ControllUI();

private:
    void ShowButton(const platform::Ref<platform::Button>& button, const char* field, bool show) const;
};

}  // namespace game
