#pragma once
// One item of a FeedbackPlayer: played at a world position with an intensity, then ticked by its
// player until it is done.
#include <string>

#include "platform/core/Math.h"

namespace platform {

class Feedback {
public:
    virtual ~Feedback() = default;
    std::string label;
    bool active = true;
    bool useUnscaledTime = false;

    virtual void Play(Vector3 position, float intensity) = 0;
    virtual void Stop() {}
    virtual void Tick(float /*dt*/) {}
    virtual bool IsPlaying() const { return false; }
};

}  // namespace platform
