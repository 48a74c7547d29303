#pragma once
// The hidden developer canvas. A seven-entry code, tapped on a 3 x 3 grid of screen regions or
// entered with code buttons, opens it; it stays open across stage reloads until it is closed or
// the app is paused, loses focus or quits. Its buttons toggle the level changers, reset the
// segment flags and progress, and open the ad service's debugger screens.
#include <vector>

#include "platform/core/Core.h"
#include "platform/tween/Tween.h"

namespace game {

class DebugTestText;

class DebugCanvasController : public platform::Component {
public:
    int nowCode = 0;
    int preCode = 0;
    platform::Ref<platform::GameObject> DebugCanvas;
    platform::Vector3 iniScaCanvas;
    platform::Ref<platform::GameObject> LevelChangers;
    std::vector<platform::Ref<DebugTestText>> debugTestTexts;
    std::vector<int> correctSequence;
    std::vector<int> inputSequence;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    // Bound to the canvas's buttons.
    void PushDebugButton(int i);
    void CloseCanvas();
    void ActiavateLevelChanger();
    void ResetAppData();
    void ShowMediationDebugger();
    void ShowCreativeDebugger();

    // The region 1..9 (row by row from the top left) under a screen point, or -1 off the grid.
    int GetTappedRegion(float x, float y) const;
    void ProcessInput(int region);
    void OpenCanvas();
    void SaveInputSequence();
    void LoadInputSequence();

private:
    void Match(int value);
    void StoreClosed();
    void StartScaleTween(platform::Vector3 to);

    platform::TweenPtr scaleTween;
};

}  // namespace game
