#pragma once
// Maps a point of a (projected) quadrilateral back to unit-square coordinates, exactly for a
// rectangle seen in perspective.
#include "platform/core/Math.h"

namespace platform::ui {

// corners: bottom-left, top-left, top-right, bottom-right. uv is (0,0) at bottom-left, (1,1) at
// top-right. False for a degenerate quad.
bool QuadPointToUnit(const Vector2 corners[4], Vector2 p, Vector2& uv);

}  // namespace platform::ui
