#pragma once
// Keeps a world-space label or bar over an enemy readable when the camera comes close: nearer
// than `nearDistance` (along the view) it shrinks with the distance, so on screen it stays the
// size it has at that distance; farther away it keeps its own scale and perspective makes it
// smaller. While the enemy it labels stands across the screen it also keeps the whole label inside
// the screen: a placement that would draw it past an edge is pulled in at the same depth, for that
// frame only. It owns its object's scale: what else scales (a shrink at death) goes on a parent.
#include "platform/core/Core.h"

namespace platform {
class Camera;
}

namespace game {

class ScreenSizeController : public platform::Component {
public:
    float nearDistance = 6.0f;

    void Start() override;
    void LateUpdate() override;

private:
    void KeepOnScreen(const platform::Camera& camera);

    platform::Vector3 ownScale_;
    platform::Vector3 placed_;   // the local position others gave it, before the pull
    platform::Vector3 written_;  // the local position the last pull wrote
    bool pulled_ = false;
};

}  // namespace game
