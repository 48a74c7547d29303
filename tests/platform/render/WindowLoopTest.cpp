// The windowed loop: a screenshot of frame N, and the message without a display.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/WindowLoop.h"
#include "platform/core/SdlLibrary.h"
#include "platform/render/Render.h"
#include "support/GameHarness.h"

namespace {

TEST(RenderWindow, ScreenshotWritesFrameNAsPng) {
    if (!app::HaveDisplay()) GTEST_SKIP() << "no display";
    support::HarnessOptions o;
    // The checks below expect the PNG in exactly this size, so the pixel positions they read
    // depend on these two values.
    o.screenWidth = 90;
    o.screenHeight = 160;
    support::GameHarness h(o);
    // A camera looking at an unlit red cube near the top of the view.
    platform::GameObject* cam = h.Create("Main Camera");
    cam->set_tag("MainCamera");
    cam->AddComponent<platform::Camera>()->clearFlags = static_cast<int>(platform::CameraClearFlags::SolidColor);
    platform::GameObject* cube = h.Create("Cube");
    cube->transform().set_position({0, 2.3f, 5});
    platform::render::AddPrimitiveVisual(*cube, "Cube");
    cube->GetComponent<platform::MeshRenderer>()->sharedMaterial()->shader = "Unlit";
    cube->GetComponent<platform::MeshRenderer>()->sharedMaterial()->color = platform::Color::Red();
    std::string path = h.DataFile("shot.png");
    // The second value is the frame to capture. The loop must stop by itself there, with result 0
    // and the engine's frame count at exactly 3.
    EXPECT_EQ(app::RunWindow(h.game(), {path, 3}), 0);
    EXPECT_EQ(h.engine().frameCount(), 3);
    ASSERT_TRUE(std::filesystem::exists(path));
    auto shot = platform::Texture2D::LoadPNG(path);
    ASSERT_EQ(shot->width(), 90);
    ASSERT_EQ(shot->height(), 160);
    // Row 0 is the bottom of the picture, so row 150 of 160 is near the top, where the cube is. An
    // upside-down image would put red at row 10 and fail both checks. The exact colour match
    // relies on the unlit material.
    EXPECT_EQ(shot->GetPixel(45, 150), platform::Color::Red());  // top stays on top
    EXPECT_NE(shot->GetPixel(45, 10), platform::Color::Red());
}

TEST(RenderWindow, EscapeQuitsLikeClosingTheWindow) {
    if (!app::HaveDisplay()) GTEST_SKIP() << "no display";
    support::GameHarness h;
    // SDL counts the starts of a subsystem, so this one needs the matching QuitSubSystem at the
    // end of the test.
    ASSERT_EQ(platform::SdlLibrary::Get().InitSubSystem(SDL_INIT_VIDEO), 0);  // so the key press can wait in the queue
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    ASSERT_EQ(platform::SdlLibrary::Get().PushEvent(&e), 1);
    // Frame 600 is far off, so a count below 5 shows that the key ended the loop and not the frame
    // limit.
    EXPECT_EQ(app::RunWindow(h.game(), {"", 600}), 0);
    EXPECT_LT(h.engine().frameCount(), 5);
    platform::SdlLibrary::Get().QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(RenderWindow, WithoutADisplayItSaysHowToRunHeadless) {
    const char* names[] = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
    std::string saved[3];
    bool had[3];
    for (int i = 0; i < 3; ++i) {
        const char* v = std::getenv(names[i]);
        // An unset variable and one set to nothing are both saved as an empty string. This flag
        // tells them apart, so that only variables that existed are put back.
        had[i] = v != nullptr;
        saved[i] = v ? v : "";
        unsetenv(names[i]);
    }
    support::GameHarness h;
    testing::internal::CaptureStderr();
    int code = app::RunWindow(h.game(), {});
    std::string err = testing::internal::GetCapturedStderr();
    // The environment belongs to the whole process, so it is restored before the checks for the
    // tests that run later.
    for (int i = 0; i < 3; ++i)
        if (had[i]) setenv(names[i], saved[i].c_str(), 1);
    EXPECT_EQ(code, 2);
    EXPECT_NE(err.find("no display"), std::string::npos) << err;
    EXPECT_NE(err.find("ragtap --headless --frames N"), std::string::npos) << err;
}

}  // namespace
