/*
 * Fits a screen into a window at one scale, centred with bars on the spare sides, and maps window
 * points back through that rectangle.
 */
#include "platform/render/Letterbox.h"

#include <algorithm>

namespace platform::render {

Rect LetterboxRect(int screenW, int screenH, int windowW, int windowH) {
    if (screenW <= 0 || screenH <= 0 || windowW <= 0 || windowH <= 0) return {0, 0, 0, 0};
    // A 540x960 screen in a 1080x960 window gets min(2, 1) = 1, leaving bars 270 wide.
    float scale = std::min(static_cast<float>(windowW) / screenW, static_cast<float>(windowH) / screenH);
    float w = screenW * scale, h = screenH * scale;
    return {(windowW - w) * 0.5f, (windowH - h) * 0.5f, w, h};
}

Vector2 WindowToScreen(Vector2 p, int screenW, int screenH, int windowW, int windowH) {
    Rect box = LetterboxRect(screenW, screenH, windowW, windowH);
    if (box.width <= 0 || box.height <= 0) return p;
    // Window y counts down from the top, the box up from the bottom. Points on the bars map
    // outside the screen's range.
    float fromBottom = static_cast<float>(windowH) - p.y;
    return {(p.x - box.x) * screenW / box.width, (fromBottom - box.y) * screenH / box.height};
}

}  // namespace platform::render
