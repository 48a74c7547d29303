/*
 * Turns an image into textured triangles: one quad when simple or full, a cropped quad for a
 * linear fill, a fan for a radial one. Populate picks the path, and the fill helpers count on it
 * to have dealt with amounts of 0 and 1. Shapes are worked out in a unit square, then mapped to
 * both the rect and the sprite's texture area, so a partial fill crops the sprite and does not
 * squash it.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/TypeRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDrawList.h"

namespace platform {

RAGTAP_COMPONENT(Image, r) {
    r.Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("type", &Image::type)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("fillAmount", &Image::fillAmount);
}

namespace {

// Without a sprite the full 0..1 range goes with a null texture.
Rect uvRectOf(const Sprite* s) { return s ? s->uvRect() : Rect{0, 0, 1, 1}; }
Texture* textureOf(const Sprite* s) { return s && s->texture() ? s->texture().get() : nullptr; }

// A point of the unit square (u, v) to the matching texture coordinate.
Vector2 uvAt(const Rect& uv, Vector2 unit) { return {uv.x + unit.x * uv.width, uv.y + unit.y * uv.height}; }

// Where the ray from the square's centre at `deg` (0 = up, clockwise) leaves the unit square.
Vector2 edgePoint(float deg) {
    // Sine for x and cosine for y make 0 point up and angles grow clockwise.
    float rad = deg * Mathf::Deg2Rad;
    float dx = std::sin(rad), dy = std::cos(rad);
    // Stretches the larger component to 0.5. At 45 degrees both are about 0.707, so the point is
    // the corner (1, 1). The two are never both zero, so the division holds.
    float t = 0.5f / std::max(std::abs(dx), std::abs(dy));
    return {0.5f + dx * t, 0.5f + dy * t};
}

}  // namespace

void Image::Populate(UiDrawList& list) {
    // fillAmount is a public field that can be written without its clamping setter, so it is
    // clamped again here.
    float f = Mathf::Clamp01(fillAmount);
    if (type == ImageType::Filled && f <= 0) return;
    if (type == ImageType::Filled && f < 1) {
        if (fillMethod == FillMethod::Radial360) addRadialFill(list);
        else addLinearFill(list);
        return;
    }
    auto toScreen = localToScreen();
    Rect r = rectTransform().rect();
    Rect uv = uvRectOf(sprite.get());
    // Positions and texture coordinates must list the corners in the same order: bottom left, top
    // left, top right, bottom right.
    Vector2 p[4] = {toScreen({r.xMin(), r.yMin()}), toScreen({r.xMin(), r.yMax()}), toScreen({r.xMax(), r.yMax()}),
                    toScreen({r.xMax(), r.yMin()})};
    Vector2 t[4] = {uvAt(uv, {0, 0}), uvAt(uv, {0, 1}), uvAt(uv, {1, 1}), uvAt(uv, {1, 0})};
    UiDrawList::AddQuad(list.Begin(this, textureOf(sprite.get())), p, t, drawColor());
}

void Image::addLinearFill(UiDrawList& list) const {
    float f = Mathf::Clamp01(fillAmount);
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    bool far = fillOrigin == 1;
    // An amount of 0.25 from the left sets u1 to 0.25; from the right it sets u0 to 0.75.
    if (fillMethod == FillMethod::Horizontal) (far ? u0 : u1) = far ? 1 - f : f;
    else (far ? v0 : v1) = far ? 1 - f : f;
    auto toScreen = localToScreen();
    Rect r = rectTransform().rect();
    Rect uv = uvRectOf(sprite.get());
    auto at = [&](float u, float v) { return toScreen({r.x + u * r.width, r.y + v * r.height}); };
    Vector2 p[4] = {at(u0, v0), at(u0, v1), at(u1, v1), at(u1, v0)};
    Vector2 t[4] = {uvAt(uv, {u0, v0}), uvAt(uv, {u0, v1}), uvAt(uv, {u1, v1}), uvAt(uv, {u1, v0})};
    UiDrawList::AddQuad(list.Begin(this, textureOf(sprite.get())), p, t, drawColor());
}

// For 0.25 clockwise from the top, start is 0 and sweep 90; the angles 0, 45 and 90 give two
// triangles that cover the top right quarter.
void Image::addRadialFill(UiDrawList& list) const {
    // A fan from the centre over the filled angle; the rectangle's corners are added as fan points
    // so the shape stays exact.
    float sweep = Mathf::Clamp01(fillAmount) * 360.0f;
    // Angles run clockwise from up; the origins bottom, right, top, left sit at 180, 90, 0, 270.
    float start = std::fmod(540.0f - 90.0f * static_cast<float>(std::clamp(fillOrigin, 0, 3)), 360.0f);
    float dir = fillClockwise ? 1.0f : -1.0f;
    std::vector<float> angles{0, sweep};
    // Angles are measured in the unit square, so the corners sit at these values whatever the
    // rect's proportions.
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
        // Adding 720 keeps the fmod result from going negative: clockwise from 180, corner 45
        // gives -135 + 720 = 585, which is 225.
        float rel = std::fmod(dir * (corner - start) + 720.0f, 360.0f);
        // The strict bounds leave out corners that match either end, which would add empty
        // triangles.
        if (rel > 0 && rel < sweep) angles.push_back(rel);
    }
    // Corners were tested from 45 upwards, not in order from start, and the fan needs neighbouring
    // angles next to each other.
    std::sort(angles.begin(), angles.end());

    auto toScreen = localToScreen();
    Rect r = rectTransform().rect();
    Rect uv = uvRectOf(sprite.get());
    Color c = drawColor();
    auto at = [&](Vector2 unit) { return toScreen({r.x + unit.x * r.width, r.y + unit.y * r.height}); };
    UiDrawItem& item = list.Begin(this, textureOf(sprite.get()));
    Vector2 centre{0.5f, 0.5f};
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        Vector2 a = edgePoint(start + dir * angles[i]);
        Vector2 b = edgePoint(start + dir * angles[i + 1]);
        Vector2 p[3] = {at(centre), at(a), at(b)};
        Vector2 t[3] = {uvAt(uv, centre), uvAt(uv, a), uvAt(uv, b)};
        UiDrawList::AddTriangle(item, p, t, c);
    }
}

}  // namespace platform
