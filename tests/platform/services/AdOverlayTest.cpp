// The ad service's banner as the window and screenshots show it: a strip at its screen position.
#include <gtest/gtest.h>

#include <string>

#include "app/WindowLoop.h"
#include "platform/render/Render.h"
#include "platform/services/AdOverlay.h"
#include "support/GameHarness.h"

namespace {

using platform::AdOverlay;
using platform::BannerPosition;
using platform::Rect;

TEST(AdOverlay, BannerIsThreeHundredTwentyByFiftyDensityPixelsAtItsPosition) {
    EXPECT_EQ(AdOverlay::BannerRect(BannerPosition::BottomCenter, 540, 960), Rect(30, 0, 480, 75));
    EXPECT_EQ(AdOverlay::BannerRect(BannerPosition::BottomCenter, 360, 640), Rect(20, 0, 320, 50));
    EXPECT_EQ(AdOverlay::BannerRect(BannerPosition::TopLeft, 360, 640), Rect(0, 590, 320, 50));
    EXPECT_EQ(AdOverlay::BannerRect(BannerPosition::Centered, 360, 640), Rect(20, 295, 320, 50));
}

TEST(AdOverlay, ShownBannerIsDrawnAsAStripAtTheBottomOfTheScreenshot) {
    if (!app::HaveDisplay()) GTEST_SKIP() << "no display";
    support::HarnessOptions o;
    o.screenWidth = 360;
    o.screenHeight = 640;
    support::GameHarness h(o);
    const std::string unit = "000000000000000b";
    auto& ads = h.ads();
    ads.Initialize();
    h.StepSeconds(0.2);
    ads.CreateBanner(unit, BannerPosition::BottomCenter);
    ads.ShowBanner(unit);
    h.StepSeconds(0.6);
    ASSERT_TRUE(ads.banner(unit)->loaded);

    const std::string path = h.DataFile("banner.png");
    ASSERT_EQ(app::RunWindow(h.game(), {path, 2}), 0);
    auto shot = platform::Texture2D::LoadPNG(path);
    ASSERT_EQ(shot->width(), 360);
    const platform::Color card = shot->GetPixel(180, 25), above = shot->GetPixel(180, 60), beside = shot->GetPixel(10, 25);
    EXPECT_GT(card.r, 0.9f);
    EXPECT_GT(card.b, 0.9f);
    EXPECT_LT(above.r + above.g + above.b, 0.1f);  // nothing drawn above the strip
    EXPECT_LT(beside.r + beside.g + beside.b, 0.1f);
}

}  // namespace
