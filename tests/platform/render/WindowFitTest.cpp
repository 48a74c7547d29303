// A window that fits the display, whatever the game's screen size.
#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include "app/WindowLoop.h"
#include "platform/core/SdlLibrary.h"
#include "platform/render/GlContext.h"
#include "platform/render/WindowFit.h"

namespace {

TEST(WindowFit, KeepsTheScreensAspectAndShrinksOnlyWhatDoesNotFit) {
    struct Case { int sw, sh, maxW, maxH, w, h; };
    const Case cases[] = {
        {540, 960, 1280, 1024, 540, 960},     // fits: as it is
        {1080, 1920, 1280, 1024, 576, 1024},  // too tall
        {1920, 1080, 1280, 1024, 1280, 720},  // too wide
        {3000, 3000, 1280, 1024, 1024, 1024},
    };
    for (const Case& c : cases) {
        int w = 0, h = 0;
        // One scale factor serves both sides: the smaller of the two ratios, and at most 1. For
        // 1080x1920 the height decides, 1024/1920 = 0.533, and the width follows as 1080 * 0.533 =
        // 576. For 1920x1080 the width decides, 1280/1920 = 2/3, giving 720.
        platform::render::FitWindow(c.sw, c.sh, c.maxW, c.maxH, w, h);
        EXPECT_EQ(w, c.w) << c.sw << "x" << c.sh;
        EXPECT_EQ(h, c.h) << c.sw << "x" << c.sh;
    }
}

TEST(RenderWindow, AWindowTallerThanTheDisplayIsScaledToFit) {
    if (!app::HaveDisplay()) GTEST_SKIP() << "no display";
    platform::render::GlContextOptions o;
    o.width = 1080;
    o.height = 1920;
    auto gl = platform::render::GlContext::Open(o);
    ASSERT_NE(gl, nullptr);
    SDL_Rect display{};
    ASSERT_EQ(platform::SdlLibrary::Get().GetDisplayUsableBounds(platform::SdlLibrary::Get().GetWindowDisplayIndex(gl->window()), &display), 0);
    int w = 0, h = 0;
    platform::SdlLibrary::Get().GetWindowSize(gl->window(), &w, &h);
    EXPECT_LE(h, display.h);
    EXPECT_LE(w, display.w);
    // Window sizes are whole pixels, so the ratio 0.5625 is met only roughly: a height of 1001
    // would want a width of 563.06.
    EXPECT_NEAR(static_cast<double>(w) / h, 1080.0 / 1920.0, 0.01);
}

}  // namespace
