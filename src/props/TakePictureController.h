#pragma once
// The clear-screen photo. Only the capture that a dying enemy starts is here so far; the capture
// itself comes with the photo.
#include "platform/core/Core.h"

namespace game {

class TakePictureController : public platform::Component {
public:
    // Captures `targetObject` for the clear screen at the end of the frame.
    platform::Routine DelayedCapture(platform::Ref<platform::GameObject> targetObject);
};

}  // namespace game
