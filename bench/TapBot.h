#pragma once
// A walk-and-tap player for the shipped game: one finger on the joystick walks the player towards
// the live enemy it is locked on to (else the nearest), a second finger taps that enemy's trunk on
// the screen once it is within reach. Call Frame() before each engine frame; the touches apply at
// that frame's start.
//
// A wall between the player and its enemy stops the walk (while locked on, the player can only walk
// straight at the enemy). Then the bot does what a person would: it backs off until the lock lets
// go, walks round to a spot from which the enemy is in plain sight, and comes in from there.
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
    enum class Mode { Approach, BackOff, Detour };

    game::RagController* Target(game::PlayerController& pc) const;
    void Approach(game::PlayerController& pc, game::RagController& target);
    void Detour(game::PlayerController& pc);
    void Walk(float dx, float dy);
    void Release();
    void Idle();

    app::Game& game_;
    bool stickDown_ = false;
    int tapClock_ = 0;
    int upIn_ = 0;  // frames until the tapping finger lifts
    platform::Vector2 pendingUp_;
    Mode mode_ = Mode::Approach;
    int modeFrames_ = 0;
    int stuckFrames_ = 0;        // frames the player has walked without getting anywhere
    platform::Vector3 lastPos_;
    platform::Vector3 waypoint_;
};

}  // namespace bench
