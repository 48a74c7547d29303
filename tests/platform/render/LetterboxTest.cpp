// Fitting the portrait screen into any window, and window points back to screen pixels.
#include <gtest/gtest.h>

#include "platform/render/Letterbox.h"

using namespace platform;
using render::LetterboxRect;
using render::WindowToScreen;

namespace {

TEST(RenderLetterbox, KeepsAspectAndCentres) {
    struct Case { int ww, wh; Rect expected; };
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}},
        {1080, 1920, {0, 0, 1080, 1920}},
        {1080, 960, {270, 0, 540, 960}},   // wide window: bars left and right
        {540, 1200, {0, 120, 540, 960}},   // tall window: bars top and bottom
    };
    for (const Case& c : cases) EXPECT_EQ(LetterboxRect(540, 960, c.ww, c.wh), c.expected) << c.ww << "x" << c.wh;
    EXPECT_EQ(LetterboxRect(540, 960, 0, 0), Rect());
}

TEST(RenderLetterbox, WindowPointsMapToScreenPixelsFromTheBottom) {
    // Top-left of the picture in a wide window is screen (0, 960).
    EXPECT_EQ(WindowToScreen({270, 0}, 540, 960, 1080, 960), Vector2(0, 960));
    EXPECT_EQ(WindowToScreen({540, 480}, 540, 960, 1080, 960), Vector2(270, 480));
    // A window twice the size halves the coordinates.
    EXPECT_EQ(WindowToScreen({1080, 1920}, 540, 960, 1080, 1920), Vector2(540, 0));
    EXPECT_LT(WindowToScreen({10, 10}, 540, 960, 1080, 960).x, 0);  // in the bar
}

}  // namespace
