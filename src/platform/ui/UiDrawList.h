#pragma once
// What the UI draws in one frame: quads in screen pixels (origin bottom-left), in drawing order,
// one item per graphic. A triangle is a quad whose last two corners coincide.
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class Graphic;
class Texture;

struct UiQuad {
    Vector2 corners[4];  // bottom-left, top-left, top-right, bottom-right
    Vector2 uvs[4];
    Color color;
};

struct UiDrawItem {
    Texture* texture = nullptr;  // nullptr: plain colour
    std::vector<UiQuad> quads;
    const Graphic* graphic = nullptr;
};

class UiDrawList {
public:
    std::vector<UiDrawItem> items;

    void Clear() { items.clear(); }
    UiDrawItem& Begin(const Graphic* graphic, Texture* texture = nullptr) {
        items.push_back({texture, {}, graphic});
        return items.back();
    }
    static void AddQuad(UiDrawItem& item, const Vector2 p[4], const Vector2 uv[4], Color color) {
        UiQuad q;
        for (int i = 0; i < 4; ++i) {
            q.corners[i] = p[i];
            q.uvs[i] = uv[i];
        }
        q.color = color;
        item.quads.push_back(q);
    }
    static void AddTriangle(UiDrawItem& item, const Vector2 p[3], const Vector2 uv[3], Color color) {
        Vector2 qp[4] = {p[0], p[1], p[2], p[2]};
        Vector2 quv[4] = {uv[0], uv[1], uv[2], uv[2]};
        AddQuad(item, qp, quv, color);
    }
};

}  // namespace platform
