#pragma once
// What the window tells the game beyond input: losing and regaining focus reach the engine as the
// application's focus calls, minimising and restoring as its pause calls.
#include <cstdint>

namespace platform {
class Engine;
}

namespace app {

class WindowEvents {
public:
    explicit WindowEvents(platform::Engine& engine) : engine_(engine) {}
    // An SDL_WINDOWEVENT_* id; others are ignored.
    void Handle(uint8_t windowEvent);

private:
    platform::Engine& engine_;
    bool minimised_ = false;
};

}  // namespace app
