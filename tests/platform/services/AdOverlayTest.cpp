// What the ad service shows over the game: the banner as a strip at its screen position, the
// interstitial as a full-screen ad that takes the touches until its close button is pressed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/WindowLoop.h"
#include "platform/render/Render.h"
#include "platform/services/AdOverlay.h"
#include "support/GameHarness.h"

namespace {

using platform::AdOverlay;
using platform::BannerPosition;
using platform::Rect;
using platform::TouchPhase;
using platform::Vector2;
using State = platform::LocalAdMediation::InterstitialState;

// What the game under the ads sees of the input, frame by frame.
class TouchProbe : public platform::Component {
public:
    std::vector<TouchPhase> phases;
    int presses = 0;
    void Update() override {
        for (const platform::Touch& t : platform::Input::touches()) phases.push_back(t.phase);
        if (platform::Input::GetMouseButtonDown(0)) ++presses;
    }
};

// A game with an interstitial loaded, shown by Show() and up until its close button is pressed.
struct InterstitialUp {
    explicit InterstitialUp(support::HarnessOptions o = {}) : h(o) {
        ads().timing().autoCloseAfter = -1;
        ads().interstitialEvents().hidden += [this](const std::string& u, const platform::AdInfo&) { hidden.push_back(u); };
        ads().Initialize();
        h.StepSeconds(0.2);
        ads().LoadInterstitial(unit);
        h.StepSeconds(0.6);
    }
    void Show() {
        ads().ShowInterstitial(unit);
        h.Step();
        EXPECT_EQ(ads().showingInterstitial(), unit);
    }
    platform::LocalAdMediation& ads() { return h.ads(); }
    Rect close() const { return AdOverlay::CloseButtonRect(540, 960); }
    void Press(int finger, Vector2 from, Vector2 to) {
        h.Touch(finger, TouchPhase::Began, from.x, from.y);
        h.Step();
        h.Touch(finger, TouchPhase::Moved, to.x, to.y);
        h.Step();
        h.Touch(finger, TouchPhase::Ended, to.x, to.y);
        h.Step(2);  // the hidden event follows on the next tick
    }

    support::GameHarness h;
    const std::string unit = "00000000000000aa";
    std::vector<std::string> hidden;
};

TEST(AdOverlay, BannerIsThreeHundredTwentyByFiftyDensityPixelsAtItsPosition) {
    EXPECT_EQ(AdOverlay::BannerRect(BannerPosition::BottomCenter, 540, 960), Rect(30, 0, 480, 75));
    EXPECT_EQ(AdOverlay::BannerRect(BannerPosition::BottomCenter, 360, 640), Rect(20, 0, 320, 50));
    EXPECT_EQ(AdOverlay::BannerRect(BannerPosition::TopLeft, 360, 640), Rect(0, 590, 320, 50));
    EXPECT_EQ(AdOverlay::BannerRect(BannerPosition::Centered, 360, 640), Rect(20, 295, 320, 50));
}

TEST(AdOverlay, CloseButtonIsFortyDensityPixelsInTheTopRightCorner) {
    EXPECT_EQ(AdOverlay::CloseButtonRect(540, 960), Rect(471, 891, 60, 60));
    EXPECT_EQ(AdOverlay::CloseButtonRect(360, 640), Rect(314, 594, 40, 40));
    EXPECT_EQ(AdOverlay::CloseButtonRect(960, 540), Rect(891, 471, 60, 60));  // a landscape screen
}

TEST(AdOverlay, PressReleasedOnTheCloseButtonClosesTheInterstitial) {
    InterstitialUp s;
    s.Show();
    const Rect close = s.close();
    const Vector2 on = close.center(), off{270, 480}, corner{close.xMax() - 1, close.yMax() - 1};
    struct Case { const char* what; Vector2 from, to; };
    const Case keepsItUp[] = {
        {"a tap on the ad", off, off},
        {"a press from the ad onto the button", off, on},
        {"a press on the button dragged off it", on, off},
    };
    for (const Case& c : keepsItUp) {
        SCOPED_TRACE(c.what);
        s.Press(0, c.from, c.to);
        EXPECT_EQ(s.ads().interstitialState(s.unit), State::Showing);
    }
    EXPECT_TRUE(s.hidden.empty());

    s.Press(0, on, corner);
    EXPECT_EQ(s.ads().interstitialState(s.unit), State::NotLoaded);
    EXPECT_TRUE(s.ads().showingInterstitial().empty());
    EXPECT_EQ(s.hidden, std::vector<std::string>{s.unit});
}

// In the window the player closes it; headless nobody can, so it goes by itself after a second.
TEST(AdOverlay, TheWindowsInterstitialWaitsForItsCloseButton) {
    for (bool headless : {true, false}) {
        SCOPED_TRACE(headless ? "headless" : "window");
        support::TempDir data;
        app::GameSetup setup;
        setup.dataDir = data.path();
        setup.headless = headless;
        app::Game game(setup);
        platform::LocalAdMediation& ads = game.services().localAds();
        const std::string unit = "00000000000000aa";
        ads.Initialize();
        game.RunHeadless(12);
        ads.LoadInterstitial(unit);
        game.RunHeadless(40);
        ads.ShowInterstitial(unit);
        game.RunHeadless(300);  // five seconds
        EXPECT_EQ(ads.showingInterstitial().empty(), headless);
        game.Quit();
    }
}

TEST(AdOverlay, GameUnderTheInterstitialGetsNoTouchUntilItCloses) {
    InterstitialUp s;
    auto* probe = s.h.Add<TouchProbe>("Probe");
    s.h.Touch(1, TouchPhase::Began, 100, 100);  // a finger on the joystick when the ad comes up
    s.h.Step();
    s.Show();
    ASSERT_GE(probe->phases.size(), 2u);
    EXPECT_EQ(probe->phases.front(), TouchPhase::Began);
    EXPECT_EQ(probe->phases.back(), TouchPhase::Canceled);  // the ad took it
    probe->phases.clear();
    probe->presses = 0;

    s.h.Touch(1, TouchPhase::Moved, 120, 100);
    s.h.Tap(270, 480);
    s.h.game().input().FeedMouse(300, 300, true);  // the window's mouse button
    s.h.Step(2);
    s.h.game().input().FeedMouse(300, 300, false);
    s.h.Step();
    EXPECT_TRUE(probe->phases.empty());
    EXPECT_EQ(probe->presses, 0);

    s.Press(0, s.close().center(), s.close().center());
    ASSERT_TRUE(s.ads().showingInterstitial().empty());
    s.h.Touch(1, TouchPhase::Ended, 120, 100);  // ends with the ad that took it, not in the game
    s.h.Step();
    EXPECT_TRUE(probe->phases.empty());
    EXPECT_EQ(probe->presses, 0);
    EXPECT_FALSE(s.h.log().Contains("not touching"));

    s.h.Tap(270, 480);  // the game has its touches back
    EXPECT_EQ(probe->phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
    EXPECT_EQ(probe->presses, 1);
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

TEST(AdOverlay, ShownInterstitialCoversTheScreenAndTheBannerWithItsCloseButtonOnTop) {
    if (!app::HaveDisplay()) GTEST_SKIP() << "no display";
    support::HarnessOptions o;
    o.screenWidth = 360;
    o.screenHeight = 640;
    InterstitialUp s(o);
    const std::string banner = "000000000000000b";
    s.ads().CreateBanner(banner, BannerPosition::BottomCenter);
    s.ads().ShowBanner(banner);
    s.h.StepSeconds(0.6);
    s.Show();

    const std::string path = s.h.DataFile("interstitial.png");
    ASSERT_EQ(app::RunWindow(s.h.game(), {path, 2}), 0);
    auto shot = platform::Texture2D::LoadPNG(path);
    ASSERT_EQ(shot->width(), 360);
    auto brightness = [&](int x, int y) {
        const platform::Color c = shot->GetPixel(x, y);
        return c.r + c.g + c.b;
    };
    const platform::Color backdrop = shot->GetPixel(180, 25);  // where the banner's card would be
    EXPECT_NEAR(backdrop.r, 0.12f, 0.02f);
    EXPECT_NEAR(backdrop.b, 0.19f, 0.02f);
    EXPECT_NEAR(shot->GetPixel(5, 320).b, 0.19f, 0.02f);  // opaque to the edge, over the black game
    const platform::Color image = shot->GetPixel(180, 400);
    EXPECT_GT(image.r, 0.9f);
    EXPECT_LT(image.b, 0.3f);

    const Rect close = AdOverlay::CloseButtonRect(360, 640);
    EXPECT_LT(brightness(static_cast<int>(close.x) + 2, static_cast<int>(close.y) + 2), 0.2f);  // its box
    float brightest = 0;  // the white cross
    for (int y = static_cast<int>(close.y); y < close.yMax(); ++y)
        for (int x = static_cast<int>(close.x); x < close.xMax(); ++x) brightest = std::max(brightest, brightness(x, y));
    EXPECT_GT(brightest, 2.5f);
    // The label "Ad": dark strokes on the light card between the image and the call-to-action.
    int dark = 0;
    for (int y = 230; y < 290; ++y)
        for (int x = 100; x < 260; ++x) dark += brightness(x, y) < 1.0f;
    EXPECT_GT(dark, 50);
}

}  // namespace
