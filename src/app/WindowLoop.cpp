/*
 * Runs the game in a window. RunWindow opens the GL context, installs the renderer and gives
 * Game::RunLoop a callback that shows the finished frame, takes the screenshot if it is due, polls
 * events and paces the next frame. EventFeeder turns SDL events into input feeds and passes window
 * events on to WindowEvents. RequireWritableScreenshot is meant to be called beforehand, so that a
 * bad path is found before any frame has run.
 */
#include "app/WindowLoop.h"

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>

#include "app/AppError.h"
#include "app/Game.h"
#include "app/WindowEvents.h"
#include "platform/core/Log.h"
#include "platform/core/SdlLibrary.h"
#include "platform/input/InputSystem.h"
#include "platform/render/GlContext.h"
#include "platform/render/Letterbox.h"
#include "platform/render/Render.h"

namespace app {

namespace {

using platform::TouchPhase;

// Turns SDL mouse and finger events into the input system's feeds. The mouse is touch 0 while
// its button is down; fingers take the lowest free ids.
class EventFeeder {
public:
    EventFeeder(platform::InputSystem& input, WindowEvents& windowEvents, SDL_Window* window, int screenW, int screenH)
        : input_(input), windowEvents_(windowEvents), window_(window), screenW_(screenW), screenH_(screenH) {}

    // False when the window was closed.
    bool Poll() {
        SDL_Event e;
        // Drains the whole queue once per frame. A close request returns at once and leaves the
        // remaining events unread.
        while (platform::SdlLibrary::Get().PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT: return false;
                case SDL_KEYDOWN:
                    if (e.key.keysym.sym == SDLK_ESCAPE) return false;  // like closing the window
                    break;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_CLOSE) return false;
                    windowEvents_.Handle(e.window.event);
                    break;
                case SDL_MOUSEMOTION:
                    // SDL also reports touches as mouse events under this id. They are skipped
                    // here because finger() feeds the same touch already.
                    if (e.motion.which != SDL_TOUCH_MOUSEID) mouse(e.motion.x, e.motion.y, mouseDown_, false);
                    break;
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP:
                    if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                        mouse(e.button.x, e.button.y, e.type == SDL_MOUSEBUTTONDOWN, true);
                    break;
                case SDL_FINGERDOWN:
                case SDL_FINGERMOTION:
                case SDL_FINGERUP: finger(e.tfinger); break;
                default: break;
            }
        }
        return true;
    }

private:
    // Asks for the window size each time, since the window can be resized between events.
    platform::Vector2 toScreen(float wx, float wy) const {
        int ww = 0, wh = 0;
        platform::SdlLibrary::Get().GetWindowSize(window_, &ww, &wh);
        return platform::render::WindowToScreen({wx, wy}, screenW_, screenH_, ww, wh);
    }

    // Feeds the mouse position on every call, but a touch only for a press, a release or a drag:
    // moving with the button up sends no touch. mouseDown_ still holds the previous state during
    // the comparisons, so it must be updated last.
    void mouse(int x, int y, bool pressed, bool buttonChanged) {
        platform::Vector2 p = toScreen(static_cast<float>(x), static_cast<float>(y));
        input_.FeedMouse(p.x, p.y, pressed);
        if (buttonChanged && pressed && !mouseDown_) {
            input_.FeedTouch(0, TouchPhase::Began, p.x, p.y);
        } else if (buttonChanged && !pressed && mouseDown_) {
            input_.FeedTouch(0, TouchPhase::Ended, p.x, p.y);
        } else if (!buttonChanged && mouseDown_) {
            input_.FeedTouch(0, TouchPhase::Moved, p.x, p.y);
        }
        mouseDown_ = pressed;
    }

    // Finds the lowest id that no finger holds, passing over 0 while the mouse button is down.
    // With the mouse down and one finger on id 1, the next finger gets 2. The loop ends because
    // fingers_ is finite.
    int freeId() const {
        for (int id = 0;; ++id) {
            if (id == 0 && mouseDown_) continue;
            bool used = std::any_of(fingers_.begin(), fingers_.end(), [id](auto& f) { return f.second == id; });
            if (!used) return id;
        }
    }

    void finger(const SDL_TouchFingerEvent& f) {
        int ww = 0, wh = 0;
        platform::SdlLibrary::Get().GetWindowSize(window_, &ww, &wh);
        // SDL gives finger positions as fractions of the window, so 0.5 in a window 800 wide
        // becomes 400 before the mapping to the screen.
        platform::Vector2 p = toScreen(f.x * ww, f.y * wh);
        auto it = fingers_.find(f.fingerId);
        if (f.type == SDL_FINGERDOWN) {
            // A second down event for a finger already tracked is ignored, so it keeps its id and
            // does not begin twice.
            if (it != fingers_.end()) return;
            int id = freeId();
            fingers_[f.fingerId] = id;
            input_.FeedTouch(id, TouchPhase::Began, p.x, p.y);
        } else if (it != fingers_.end()) {
            // Ended is sent before the erase, which invalidates the iterator and frees the id for
            // the next finger. Motion or release of an untracked finger feeds nothing.
            input_.FeedTouch(it->second, f.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved, p.x, p.y);
            if (f.type == SDL_FINGERUP) fingers_.erase(it);
        }
    }

    platform::InputSystem& input_;
    WindowEvents& windowEvents_;
    SDL_Window* window_;
    int screenW_, screenH_;
    bool mouseDown_ = false;
    std::map<SDL_FingerID, int> fingers_;
};

bool writeScreenshot(platform::Renderer& renderer, const std::string& path, std::string& error) {
    platform::RenderTexture* screen = renderer.screenTarget();
    if (!screen) {
        error = path + ": nothing was drawn";
        return false;
    }
    std::vector<uint8_t> rgba = screen->ReadBlock(0, 0, screen->width(), screen->height());
    // Alpha is the fourth byte of each pixel, hence the start at 3 and the step of 4.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;  // the picture, not its alpha
    return platform::WritePngBottomUp(path, screen->width(), screen->height(), rgba, &error);
}

// A variable that is set but empty counts as missing.
bool nonEmpty(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

}  // namespace

bool HaveDisplay() { return nonEmpty("DISPLAY") || nonEmpty("WAYLAND_DISPLAY") || nonEmpty("SDL_VIDEODRIVER"); }

int ReportNoDisplay(const std::string& why) {
    std::cerr << "ragtap: no display to open a window on (" << why << ").\n"
              << "To run without a window: ragtap --headless --frames N\n";
    return 2;
}

void RequireWritableScreenshot(const std::string& path) {
    namespace fs = std::filesystem;
    // Always throws, so the checks below can rely on what the earlier ones ruled out.
    auto fail = [&path](const std::string& why) { throw AppError("cannot write the screenshot " + path + ": " + why); };
    std::error_code ec;
    const fs::file_status target = fs::status(path, ec);
    // A missing target may also set ec, but that is the normal case of a new picture, so it
    // passes.
    if (ec && target.type() != fs::file_type::not_found) fail(ec.message());
    if (target.type() == fs::file_type::directory) fail("it is a folder");
    // The picture is renamed over the target: that would replace a device or pipe, not write to it.
    if (fs::exists(target) && target.type() != fs::file_type::regular) fail("it is not a plain file");
    // A bare name such as "shot.png" has no parent path; its folder is the current one.
    const fs::path parent = fs::path(path).has_parent_path() ? fs::path(path).parent_path() : fs::path(".");
    const fs::file_status folder = fs::status(parent, ec);
    // Tested before ec, which a missing folder may set as well, so the message can name the
    // folder.
    if (folder.type() == fs::file_type::not_found) fail("the folder " + parent.string() + " does not exist");
    if (ec) fail(ec.message());
    if (folder.type() != fs::file_type::directory) fail(parent.string() + " is not a folder");
    // Creating the temporary file the picture goes to is the only sure test (root passes every
    // permission check, not a read-only mount); it is removed again, an old picture left as it is.
    const std::string probe = path + ".tmp";
    // symlink_status looks at the link itself, so a dangling link under this name counts as
    // existing too.
    if (fs::exists(fs::symlink_status(probe, ec))) return;  // a stale one: the write replaces it
    // O_EXCL makes the open fail if the name has appeared since the check above, so the unlink
    // below removes a file created here.
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) fail(std::strerror(errno));
    ::close(fd);
    ::unlink(probe.c_str());
}

int RunWindow(Game& game, const WindowOptions& options) {
    platform::Engine& engine = game.engine();
    const int screenW = engine.config().screenWidth, screenH = engine.config().screenHeight;
    const bool screenshot = !options.screenshotPath.empty();
    // Used as it stands when HaveDisplay() is false, as Open is then not called and gl stays null.
    std::string error = "neither DISPLAY nor WAYLAND_DISPLAY is set";
    platform::render::GlContextOptions glOptions;
    glOptions.width = screenW;
    glOptions.height = screenH;
    glOptions.vsync = !screenshot;
    std::unique_ptr<platform::render::GlContext> gl;
    if (HaveDisplay()) gl = platform::render::GlContext::Open(glOptions, &error);
    if (!gl) return ReportNoDisplay(error);
    const platform::SdlLibrary& sdl = platform::SdlLibrary::Get();  // loaded by the window
    platform::Renderer& renderer = platform::render::Install(engine);
    // Declared before the feeder, which keeps a reference to it and so must be destroyed first.
    WindowEvents windowEvents(engine);
    EventFeeder feeder(game.input(), windowEvents, gl->window(), screenW, screenH);

    const long long frames = options.frames;
    long long ran = 0;
    bool screenshotFailed = false;
    Uint64 last = sdl.GetPerformanceCounter();
    const double ticks = static_cast<double>(sdl.GetPerformanceFrequency());
    // Each call shows the frame allowed by the previous call, then decides whether another may
    // run; returning false ends the loop. With frames = 3, three calls return true, and the fourth
    // presents frame 3 and stops.
    game.RunLoop([&](Game& g, float& realDelta) {
        if (ran > 0) {
            int dw = 0, dh = 0;
            gl->DrawableSize(dw, dh);
            renderer.Present(dw, dh);
            gl->Swap();
        }
        // Comes before the frame limit below, which would otherwise end the loop at the same count
        // with no picture written.
        if (screenshot && ran == frames) {
            std::string why;
            screenshotFailed = !writeScreenshot(renderer, options.screenshotPath, why);
            if (screenshotFailed) {
                std::cerr << "ragtap: cannot write the screenshot " << why << "\n";
                platform::Log::Error("cannot write the screenshot " + why);
            } else {
                platform::Log::Info("screenshot of frame " + std::to_string(ran) + " written to " + options.screenshotPath);
            }
            return false;
        }
        // With frames at -1 this limit is off, and the loop runs until Poll() or the game ends it.
        if (frames >= 0 && ran >= frames) return false;
        if (!feeder.Poll()) return false;
        // A screenshot run neither sleeps nor touches realDelta, so the speed of the machine does
        // not enter through this callback.
        if (!screenshot) {
            // Real time, capped so a stall does not turn into a leap.
            int fps = g.engine().targetFrameRate() > 0 ? g.engine().targetFrameRate() : 60;
            double minFrame = 1.0 / fps;
            double elapsed = (sdl.GetPerformanceCounter() - last) / ticks;
            // At 60 frames per second a frame has 16.67 ms; if 5 ms have gone, the cast rounds the
            // remaining 11.67 down to 11.
            if (elapsed < minFrame) sdl.Delay(static_cast<Uint32>((minFrame - elapsed) * 1000.0));
            // Read again after the sleep, so that the delta includes the time slept.
            Uint64 now = sdl.GetPerformanceCounter();
            // A stall of 2 seconds counts as 0.1; the rest is dropped, because last moves on to
            // now.
            realDelta = static_cast<float>(std::min((now - last) / ticks, 0.1));
            last = now;
        }
        ++ran;
        return true;
    });
    return screenshotFailed ? 2 : 0;
}

}  // namespace app
