#pragma once
// Keeps a world-space label or bar over an enemy from swelling when the camera comes close:
// nearer than `nearDistance` (along the view) it shrinks with the distance, so on screen it stays
// the size it has at that distance; farther away it keeps its own scale and perspective makes it
// smaller. It owns its object's scale: what else scales (a shrink at death) goes on a parent.
#include "platform/core/Core.h"

namespace game {

class ScreenSizeController : public platform::Component {
public:
    float nearDistance = 6.0f;

    void Start() override;
    void LateUpdate() override;

private:
    platform::Vector3 ownScale_;
};

}  // namespace game
