#pragma once
// Keeps the stick's two images invisible until the first touch has been held for 0.3 s of real time.
#include "platform/core/Core.h"
#include "platform/ui/Image.h"

namespace game {

class FJUIController : public platform::Component {
public:
    platform::Ref<platform::Image> bg;
    platform::Ref<platform::Image> circlel;
    platform::Color iniBGColor;
    platform::Color iniCircleColor;

private:
    float touchStartTime = -1;
    bool isTouching = false;
    float requiredHoldTime = 0.3f;

public:
    void Start() override;
    void Update() override;

private:
    void HandleMouseInput();
    void ShowWhenHeld();
    void SetVisible(bool on);
};

}  // namespace game
