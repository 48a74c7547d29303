#pragma once
// The size of the window that shows the game's screen: the screen's own size, or, when that does
// not fit the display, the largest size of the same aspect that does. The game keeps its screen
// size either way; the picture is scaled into the window.
namespace platform::render {

void FitWindow(int screenW, int screenH, int maxW, int maxH, int& windowW, int& windowH);

}  // namespace platform::render
