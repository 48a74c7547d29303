/*
 * Feeds touches and mouse states to the input system and reads them back through the static Input
 * calls, one engine frame at a time. Events wait until RunFrame turns them into that frame's
 * touches, so each test feeds first, runs a frame and then reads. The first touch also drives
 * mouse button zero and the pointer position. The cases cover the phases of a touch, several
 * events for one finger within a frame, the limit on touches, and the plain mouse.
 */
#include <gtest/gtest.h>

#include "platform/core/Core.h"
#include "platform/input/Input.h"

using namespace platform;

namespace {

// What Input reports in one frame: the touch count, the first touch and the three states of button
// zero.
struct Frame {
    int count;
    TouchPhase phase;
    Vector2 position, delta;
    bool down, held, up;
};

Frame snapshot() {
    // With no touch down, the phase and both vectors keep these filler values, so compare them
    // only when count is above zero.
    Frame f{Input::touchCount(), TouchPhase::Began, {}, {}, Input::GetMouseButtonDown(0), Input::GetMouseButton(0),
            Input::GetMouseButtonUp(0)};
    if (f.count > 0) {
        Touch t = Input::GetTouch(0);
        f.phase = t.phase;
        f.position = t.position;
        f.delta = t.deltaPosition;
    }
    return f;
}

}  // namespace

TEST(InputSystem, ScriptedTouchGoesThroughItsPhasesAndDrivesButtonZero) {
    Engine engine;
    // Script frames count from 0 and the first RunFrame plays frame 0, so the press on frame 1
    // shows in the second row below.
    InputSystem::Of(engine).SetScript(InputScript::Parse(
        "1 3 Began 10 20\n"
        "3 3 Moved 15 26\n"
        "5 3 Ended 16 26\n",
        "drag"));
    struct Want { int count; TouchPhase phase; Vector2 delta; bool down, held, up; };
    // The row index is the frame. Deltas are steps from the last place: (15, 26) - (10, 20) = (5,
    // 6), then (16, 26) - (15, 26) = (1, 0). Frames between events report Stationary, and on the
    // ending frame the button is up and no longer held.
    const Want want[] = {
        {0, TouchPhase::Began, {}, false, false, false},
        {1, TouchPhase::Began, {0, 0}, true, true, false},
        {1, TouchPhase::Stationary, {0, 0}, false, true, false},
        {1, TouchPhase::Moved, {5, 6}, false, true, false},
        {1, TouchPhase::Stationary, {0, 0}, false, true, false},
        {1, TouchPhase::Ended, {1, 0}, false, false, true},
        {0, TouchPhase::Began, {}, false, false, false},
    };
    for (size_t frame = 0; frame < std::size(want); ++frame) {
        SCOPED_TRACE(frame);
        engine.RunFrame();
        Frame f = snapshot();
        const Want& w = want[frame];
        ASSERT_EQ(f.count, w.count);
        if (w.count) {
            EXPECT_EQ(f.phase, w.phase);
            EXPECT_EQ(f.delta, w.delta);
            // The index is a place in the list of touches and not the finger's id, which here is
            // 3.
            EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
        }
        EXPECT_EQ(f.down, w.down);
        EXPECT_EQ(f.held, w.held);
        EXPECT_EQ(f.up, w.up);
    }
    EXPECT_EQ(Input::mousePosition(), Vector3(16, 26, 0));  // the last touch's place stays
}

TEST(InputSystem, OnlyTheFirstTouchDrivesThePointer) {
    Engine engine;
    auto& input = InputSystem::Of(engine);
    input.FeedTouch(0, TouchPhase::Began, 100, 100);
    engine.RunFrame();
    input.FeedTouch(1, TouchPhase::Began, 300, 300);
    engine.RunFrame();
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(100, 100, 0));
    input.FeedTouch(0, TouchPhase::Ended, 100, 100);
    engine.RunFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // An ended touch is still listed in the frame of its end. One more frame drops it, and finger
    // 1 moves up to index 0.
    engine.RunFrame();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_FALSE(Input::GetMouseButton(0));  // the second finger does not take over mid-touch
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
}

TEST(InputSystem, EventsForOneFingerWithinOneFrameAreSpreadOverFrames) {
    Engine engine;
    auto& input = InputSystem::Of(engine);
    input.FeedTouch(0, TouchPhase::Began, 5, 5);
    input.FeedTouch(0, TouchPhase::Ended, 5, 5);  // a tap shorter than a frame
    // A finger shows one phase a frame, so the release waits for the next one. Taking both at once
    // would lose the press or the release.
    engine.RunFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    engine.RunFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST(InputSystem, APointerFasterThanTheFrameRateNeverFallsBehind) {
    Engine engine;
    auto& input = InputSystem::Of(engine);
    input.FeedTouch(0, TouchPhase::Began, 0, 0);
    input.FeedTouch(0, TouchPhase::Moved, 1, 0);  // moves right behind the press wait one frame
    input.FeedTouch(0, TouchPhase::Moved, 2, 0);
    engine.RunFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(0, 0));
    // Moves that gather within a frame fold into the newest. In frame 1 the waiting moves to 1 and
    // 2 join those to 3 and 4, and the touch stands at 4. Playing one move a frame would let the
    // queue grow by one each time round.
    for (int frame = 1; frame <= 600; ++frame) {
        input.FeedTouch(0, TouchPhase::Moved, frame * 2.0f + 1, 0);
        input.FeedTouch(0, TouchPhase::Moved, frame * 2.0f + 2, 0);
        engine.RunFrame();
        ASSERT_EQ(Input::GetTouch(0).position, Vector2(frame * 2.0f + 2, 0)) << "frame " << frame;
    }
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // From 1200 in frame 599 to 1202 in frame 600.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(2, 0));
    input.FeedTouch(0, TouchPhase::Moved, 5000, 0);
    input.FeedTouch(0, TouchPhase::Ended, 5000, 0);
    // The first frame takes the move to 5000, the second the end.
    engine.RunFrame();
    engine.RunFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);  // the end keeps its own frame
}

TEST(InputSystem, AtMostTenTouchesTheOldestGivesWay) {
    Engine engine;
    auto& input = InputSystem::Of(engine);
    // Fingers that begin and never end, as when the window loses their ends.
    for (int finger = 0; finger < 25; ++finger) {
        // One new finger a frame: from the eleventh on, each pushes out the oldest. Of 25 fingers,
        // 0 to 14 are cancelled and 15 to 24 stay.
        input.FeedTouch(finger, TouchPhase::Began, 10.0f * finger, 0);
        engine.RunFrame();
        ASSERT_LE(Input::touchCount(), 11);  // ten down, and one cancelled this frame
    }
    engine.RunFrame();
    ASSERT_EQ(Input::touchCount(), 10);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Input::GetTouch(i).fingerId, 15 + i);
    // Eleven fingers down in one frame: the last waits a frame for the oldest to give way.
    for (int finger = 100; finger < 111; ++finger) input.FeedTouch(finger, TouchPhase::Began, 1, 1);
    engine.RunFrame();
    // Ten cancelled touches are still listed next to fingers 100 to 109; finger 110 is waiting.
    EXPECT_EQ(Input::touchCount(), 20);  // the ten old ones end now
    engine.RunFrame();
    // Finger 100, cancelled to make room, then 101 to 109, then 110 at index 10.
    EXPECT_EQ(Input::touchCount(), 11);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::GetTouch(10).fingerId, 110);
    EXPECT_EQ(Input::GetTouch(10).phase, TouchPhase::Began);
    engine.RunFrame();
    ASSERT_EQ(Input::touchCount(), 10);
    // A finger that begins again replaces its own touch.
    input.FeedTouch(110, TouchPhase::Began, 7, 7);
    engine.RunFrame();
    EXPECT_EQ(Input::touchCount(), 10);
    // The renewed finger is listed last, at its new place, and the count stays at ten.
    EXPECT_EQ(Input::GetTouch(9).position, Vector2(7, 7));
}

TEST(InputSystem, LiveMouseFeedGivesDownHeldUp) {
    Engine engine;
    auto& input = InputSystem::Of(engine);
    input.FeedMouse(10, 10, false);
    // The press is the second state fed, so the pointer jumps to (20, 30) in the same frame as the
    // button goes down.
    input.FeedMouse(20, 30, true);
    input.FeedMouse(20, 30, false);  // a click between two frames is still seen
    engine.RunFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(20, 30, 0));
    engine.RunFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    // The mouse drives the button and the pointer without making a touch.
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST(InputSystem, MoveForAFingerThatIsNotDownIsIgnoredWithAWarning) {
    Engine engine;
    // Opened before the event is fed, so the warning is caught whether it comes from the feeding
    // or from the frame.
    LogCapture log;
    InputSystem::Of(engine).FeedTouch(4, TouchPhase::Moved, 1, 1);
    engine.RunFrame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "finger 4"));
}
