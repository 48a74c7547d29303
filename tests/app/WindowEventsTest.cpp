// The window's focus and minimise events reach the game as the application's focus and pause calls.
#include <SDL.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/WindowEvents.h"
#include "support/GameHarness.h"

namespace {

// Records the calls in arrival order in one list, so that an extra, missing or swapped call fails
// the comparison.
struct AppCallProbe : platform::Component {
    std::vector<std::string> calls;
    void OnApplicationFocus(bool focused) override { calls.push_back(focused ? "focus" : "focus lost"); }
    void OnApplicationPause(bool paused) override { calls.push_back(paused ? "paused" : "resumed"); }
};

TEST(WindowEvents, FocusAndMinimisingBecomeFocusAndPauseCalls) {
    support::GameHarness h;
    auto* probe = h.Add<AppCallProbe>("Probe");
    h.Step();
    app::WindowEvents events(h.engine());
    // Eight events give four calls. The second MINIMIZED adds nothing as the game is already
    // paused, RESTORED after MAXIMIZED adds nothing as it is not paused, and neither MAXIMIZED nor
    // MOVED makes a call.
    for (uint8_t e : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_MINIMIZED,
                      SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MAXIMIZED,
                      SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MOVED})
        events.Handle(e);
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"focus lost", "focus", "paused", "resumed"}));
}

}  // namespace
