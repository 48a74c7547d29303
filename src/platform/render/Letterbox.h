#pragma once
// Fitting the fixed-size screen into a window of any size, aspect kept, centred.
#include "platform/core/Math.h"
#include "platform/render/Rect.h"

namespace platform::render {

// Where a screenW x screenH picture lands in a windowW x windowH area (y from the bottom).
Rect LetterboxRect(int screenW, int screenH, int windowW, int windowH);
// A window point (x from the left, y from the TOP, as window systems report it) to screen pixels
// from the bottom left; points in the bars land outside 0..screen size.
Vector2 WindowToScreen(Vector2 windowPoint, int screenW, int screenH, int windowW, int windowH);

}  // namespace platform::render
