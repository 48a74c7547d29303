/*
 * Gives drawable elements their effective colour, raycast gating and mapping to screen pixels.
 * Group state is gathered by walking from the object to the root on each call and is not cached,
 * so the cost grows with depth. Subclasses call drawColor and localToScreen from Populate.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDrawList.h"

namespace platform {

RAGTAP_COMPONENT(Graphic, r) {
    r.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

void Graphic::Awake() { EnsureRectTransform(*gameObject()); }

RectTransform& Graphic::rectTransform() const { return EnsureRectTransform(*gameObject()); }

float Graphic::groupAlpha() const {
    float a = 1;
    for (Transform* t = &transform(); t; t = t->parent())
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>())
            if (g->enabled()) a *= Mathf::Clamp01(g->alpha);
    return a;
}

bool Graphic::groupsBlockRaycasts() const {
    for (Transform* t = &transform(); t; t = t->parent())
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>())
            if (g->enabled() && !g->blocksRaycasts) return false;
    return true;
}

Color Graphic::drawColor() const {
    Color c = color;
    c.a *= groupAlpha();
    return c;
}

// The base adds no geometry.
void Graphic::Populate(UiDrawList&) {}

std::function<Vector2(Vector2)> Graphic::localToScreen() const {
    RectTransform& rt = rectTransform();
    rt.Sync();
    Canvas* canvas = rt.rootCanvas();
    const Transform* t = &transform();
    // The mapping holds raw pointers to the canvas and transform, so use it at once and do not
    // store it. With no root canvas, world x and y serve as pixels.
    return [canvas, t](Vector2 p) {
        Vector2 s;
        Vector3 w = t->TransformPoint({p.x, p.y, 0});
        if (!canvas || !canvas->WorldToScreen(w, s)) return Vector2{w.x, w.y};
        return s;
    };
}

}  // namespace platform
