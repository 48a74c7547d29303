#pragma once
// Keeps an outline readable at a distance: its width follows the distance to the player, every
// 5 physics steps.
#include "platform/core/Core.h"
#include "platform/render/Outline.h"

namespace game {

class OutlineController : public platform::Component {
public:
    platform::Ref<platform::GameObject> player;
    platform::Vector3 distance;
    platform::Ref<platform::Outline> outline;
    int buffer = 0;

    void FixedUpdate() override;
};

}  // namespace game
