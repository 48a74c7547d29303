#pragma once
// A walk-and-tap player for the shipped game: one finger on the joystick walks the player towards
// the live enemy it is locked on to (else the nearest), a second finger taps that enemy's trunk on
// the screen once it is within reach. Call Frame() before each engine frame; the touches apply at
// that frame's start.
#include "platform/core/Math.h"

namespace app {
class Game;
}
namespace game {
class PlayerController;
class RagController;
}  // namespace game

namespace bench {

class TapBot {
public:
    explicit TapBot(app::Game& game) : game_(game) {}
    void Frame();

private:
    game::RagController* Target(game::PlayerController& pc) const;
    void Stick(float dx, float dy);
    void Release();
    void Idle();

    app::Game& game_;
    bool stickDown_ = false;
    int tapClock_ = 0;
    int upIn_ = 0;  // frames until the tapping finger lifts
    platform::Vector2 pendingUp_;
};

}  // namespace bench
