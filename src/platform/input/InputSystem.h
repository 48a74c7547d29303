#pragma once
// Builds each frame's touch list and primary-pointer state in OnFrameBegin, from an input script
// and from live feeds (the window). One phase change per finger per frame: a second event for the
// same finger in one frame waits for the next frame, so every Began and Ended is seen; moves of one
// finger that follow each other are merged into one (the last position wins), so a pointer that
// reports faster than the frame rate never falls behind. A touch held without an event reports
// Stationary. At most kMaxTouches are down: a finger beyond them cancels the oldest touch (a lost
// end is the likely reason), and a finger id that begins again replaces its old touch.
// A touch grab (a full-screen ad over the game) takes the touches while it is up: those that begin
// then, and those already down when it comes up, which the game sees cancelled; each stays with it
// until it ends, and the primary pointer is released meanwhile.
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/input/InputScript.h"
#include "platform/input/Touch.h"

namespace platform {

class Engine;

class InputSystem : public EngineSystem {
public:
    explicit InputSystem(Engine& engine);
    // The engine's input system, made on first use.
    static InputSystem& Of(Engine& engine);

    static constexpr size_t kMaxTouches = 10;

    int order() const override { return -1000; }
    void OnFrameBegin() override;

    // Throws InputScriptError naming the file and line.
    void LoadScript(const std::string& path);
    void SetScript(const InputScript& script);

    struct TouchGrab {
        std::function<bool()> isUp;  // asked at each frame's start
        std::function<void(int fingerId, TouchPhase phase, Vector2 position)> take;
    };
    void SetTouchGrab(TouchGrab grab) { grab_ = std::move(grab); }

    // Live feeds, applied at the next frame's start.
    void FeedTouch(int fingerId, TouchPhase phase, float x, float y);
    void FeedMouse(float x, float y, bool buttonPressed);

    const std::vector<Touch>& touches() const { return touches_; }
    bool mouseButtonDown() const { return down_; }
    bool mouseButtonHeld() const { return held_; }
    bool mouseButtonUp() const { return up_; }
    Vector2 mousePosition() const { return mousePosition_; }
    // Index of the frame now running (0 for the first frame after boot).
    long long frame() const { return nextFrame_ - 1; }

private:
    struct TouchEvent { int fingerId; TouchPhase phase; Vector2 position; };
    struct MouseState { Vector2 position; bool pressed; };

    void takeScriptEvents();
    void giveGrabbedTouches(bool grabUp);
    void mergeMoves();
    void applyTouchEvents();
    bool applyTouchEvent(const TouchEvent& e, const std::set<int>& changed, std::set<int>& waiting);
    Touch* makeRoom(const std::set<int>& changed);
    void updatePointerFromTouches();
    void updatePointerFromMouse(bool grabUp);
    Touch* findTouch(int fingerId);

    std::vector<InputScriptEvent> script_;
    size_t scriptNext_ = 0;
    std::deque<TouchEvent> queued_;
    std::deque<MouseState> mouseQueue_;
    std::vector<Touch> touches_;
    long long nextFrame_ = 0;
    int primaryFinger_ = -1;
    bool mousePressed_ = false;
    bool held_ = false, down_ = false, up_ = false;
    Vector2 mousePosition_;
    TouchGrab grab_;
    std::set<int> grabbed_;      // fingers the grab holds until they end
    bool mouseGrabbed_ = false;  // the button went down under the grab: not the game's press
};

}  // namespace platform
