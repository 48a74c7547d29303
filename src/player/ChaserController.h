#pragma once
// The camera rig: closes in on its target (the player) by a bounded step and eases its yaw (and,
// with "CameraUpDown" "On", its pitch) towards the target's, so the view turns with the player.
#include <string>

#include "platform/core/Core.h"

namespace game {

class StageManager;

class ChaserController : public platform::Component {
public:
    platform::Ref<platform::GameObject> target;
    float speed = 0;
    platform::Ref<StageManager> sm;
    std::string CameraUpDown;

    void Awake() override;
    void FixedUpdate() override;

    // Puts the rig on the target at once (bindable from scene data).
    void ChangePosition();
};

}  // namespace game
