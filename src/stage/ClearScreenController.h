#pragma once
// Shows the clear screen when the stage is really cleared (the clear counter starts); a level skip
// sets no clear counter and shows nothing. The screen stays until the scene reloads.
#include "platform/core/Core.h"

namespace game {

class StageManager;

class ClearScreenController : public platform::Component {
public:
    platform::Ref<StageManager> stageManager;
    platform::Ref<platform::GameObject> clearCanvas;

    void Start() override;
    void Update() override;

private:
    bool shown_ = false;
};

}  // namespace game
