#pragma once
// Eases the virtual camera's field of view towards 60, and holds the easing for a few physics
// steps after a body part is struck.
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Core.h"

namespace game {

class CameraManager : public platform::Component {
public:
    platform::Ref<platform::VirtualCamera> virtualCamera;
    int isShallow = 0;

    void FixedUpdate() override;

    // Starts the hold unless one is running.
    void FOVShallow();
};

}  // namespace game
