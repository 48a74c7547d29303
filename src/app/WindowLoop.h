#pragma once
// The windowed game: a resizable portrait window showing the engine's screen (letterboxed), the
// same frame loop as headless mode, mouse and touch fed to the input system.
//   app::Game game(setup); game.Start("Boot");
//   int code = app::RunWindow(game, {screenshotPath, frames});
//   game.Quit();
#include <string>

namespace app {

class Game;

struct WindowOptions {
    std::string screenshotPath;  // non-empty: write frame `frames` as PNG, then stop
    long long frames = -1;       // frames to run; -1 until the window closes
};

// A display to open a window on: $DISPLAY or $WAYLAND_DISPLAY, or a video driver chosen through
// $SDL_VIDEODRIVER (SDL would otherwise fall back to an invisible off-screen window).
bool HaveDisplay();
// Says on stderr that there is no display and how to run headless; returns the exit code 2.
int ReportNoDisplay(const std::string& why);

// Throws AppError naming `path` when the screenshot could not be written there (no such folder,
// a folder, device or pipe in its place, no write permission), so a long run does not fail only
// at its end.
void RequireWritableScreenshot(const std::string& path);

// 0 after the window closed, the game quit, the frames ran out or the screenshot was written;
// 2 when there is no display (a message on stderr says how to run headless) or the screenshot
// cannot be written (a full disk: the message names the path; an old picture is kept). Does not
// call Game::Quit.
int RunWindow(Game& game, const WindowOptions& options);

}  // namespace app
