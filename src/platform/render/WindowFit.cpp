/*
 * Scales a screen size down to fit a maximum; sizes that fit, or aren't positive, pass unchanged.
 */
#include "platform/render/WindowFit.h"

#include <algorithm>

namespace platform::render {

void FitWindow(int screenW, int screenH, int maxW, int maxH, int& windowW, int& windowH) {
    windowW = screenW;
    windowH = screenH;
    if (screenW <= 0 || screenH <= 0 || maxW <= 0 || maxH <= 0) return;
    if (screenW <= maxW && screenH <= maxH) return;
    // 1080 x 1920 into 1600 x 900: min(1.48, 0.46875) gives 506 x 900.
    const double scale = std::min(static_cast<double>(maxW) / screenW, static_cast<double>(maxH) / screenH);
    windowW = std::max(1, static_cast<int>(screenW * scale));
    windowH = std::max(1, static_cast<int>(screenH * scale));
}

}  // namespace platform::render
