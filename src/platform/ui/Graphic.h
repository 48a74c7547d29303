#pragma once
// Base of everything the UI draws (images, texts): a colour, whether the pointer can hit it, and
// the geometry it adds to the frame's draw list.
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class Canvas;
class RectTransform;
class UiDrawList;

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    RectTransform& rectTransform() const;
    // Product of the alphas of every enabled CanvasGroup from here up.
    float groupAlpha() const;
    // False when a CanvasGroup above turns raycasts off.
    bool groupsBlockRaycasts() const;
    // The colour it is drawn with: its own, alpha times the groups' alpha.
    Color drawColor() const;

    float get_alpha() const { return color.a; }
    void set_alpha(float a) { color.a = a; }

    void Awake() override;
    // Adds this graphic's triangles, in screen pixels, to the list.
    virtual void Populate(UiDrawList& list);

protected:
    // The element's local point (pivot at origin) in screen pixels, through its canvas.
    std::function<Vector2(Vector2)> localToScreen() const;
};

}  // namespace platform
