/*
 * Stores one corner and a size and derives the far edges and centre on request, so changing x or y
 * moves the rectangle without resizing it.
 */
#pragma once
// An axis-aligned rectangle: x, y is the lower-left corner (pixels or normalised units).
#include "platform/core/Math.h"

namespace platform {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 position() const { return {x, y}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Lower edges are inside and upper edges outside: with x 0 and width 10, 0 is in and 10 is
    // not. Rectangles sharing an edge therefore never both claim a point on it.
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect& o) const { return x == o.x && y == o.y && width == o.width && height == o.height; }
};

}  // namespace platform
