#pragma once
// The rectangle of a UI element, kept beside the object's Transform: the Transform holds the
// element's local position, scale and rotation (z), in the parent rectangle's units; this
// component adds anchors, pivot and size. anchoredPosition and the Transform's local position are
// kept in step both ways: whichever was written last wins.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Rect.h"
#include "platform/ui/LayoutField.h"

namespace platform {

class Canvas;

class RectTransform : public Component {
public:
    LayoutField anchorMin{{0.5f, 0.5f}};
    LayoutField anchorMax{{0.5f, 0.5f}};
    LayoutField pivot{{0.5f, 0.5f}};
    LayoutField anchoredPosition;
    LayoutField sizeDelta{{100, 100}};

    RectTransform();
    ~RectTransform() override;

    // The rectangle in the element's own space, the pivot at the origin.
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    // The point the anchors place the pivot at, in the parent's space, before anchoredPosition.
    Vector2 anchorReference() const;
    RectTransform* parentRect() const;
    // The root canvas this element belongs to (nullptr outside any canvas).
    Canvas* rootCanvas() const;

    // Corners in world space (bottom-left, top-left, top-right, bottom-right).
    void GetWorldCorners(Vector3 out[4]) const;
    // Corners in screen pixels through the canvas; false when they cannot be seen (behind the camera).
    bool GetScreenCorners(Vector2 out[4]) const;
    // A screen point to the element's own space (pivot at origin); false when it misses the plane.
    bool ScreenPointToLocalPoint(Vector2 screen, Vector2& local) const;
    bool ContainsScreenPoint(Vector2 screen) const;

    void set_anchoredPosition(Vector2 p) { Sync(); anchoredPosition = p; Sync(); }
    Vector2 get_anchoredPosition() const { Sync(); return anchoredPosition; }
    void SetSizeWithCurrentAnchors(Vector2 size);

    // Brings anchoredPosition and the Transform into step, parents first.
    void Sync() const;
    // Bumped whenever a RectTransform is made or destroyed anywhere.
    static unsigned long long populationStamp();

private:
    friend class UISystem;
    // parentRectKnown: the parent's rect(), when the caller has just worked it out.
    void syncSelf(const Rect* parentRectKnown = nullptr) const;
    Vector2 anchorReferenceIn(const Rect& parentRect) const;
    Rect rectIn(Vector2 parentSize) const;
    // A layout pass's step for this element, its parent's rectangle already worked out in the pass.
    void layOut(const RectTransform* parent, const Rect& parentRect, unsigned long long pass) const;
    // Nothing syncSelf reads has changed since it last ran: it would leave everything as it is.
    bool layoutSettled(const RectTransform* parent, const Rect& parentRect) const;
    mutable Vector3 lastLocal_;
    mutable Vector2 lastAnchored_;
    mutable bool synced_ = false;
    // The parent rectangle, looked up again when the hierarchy or the RectTransforms change.
    mutable RectTransform* parent_ = nullptr;
    mutable unsigned long long parentStructure_ = 0, parentPopulation_ = 0;
    // What the last syncSelf read, beside lastLocal_ and lastAnchored_.
    mutable const RectTransform* syncedParent_ = nullptr;
    mutable Rect syncedParentRect_;
    mutable Vector2 syncedAnchorMin_, syncedAnchorMax_, syncedPivot_;
    mutable unsigned long long syncedStamp_ = 0;
    // A field of this element changed after the shared write count stood at `count`.
    bool writtenAfter(unsigned long long count) const {
        return anchorMin.written() > count || anchorMax.written() > count || pivot.written() > count ||
               anchoredPosition.written() > count || sizeDelta.written() > count;
    }
    // This element's rectangle in the current layout pass, and the last pass that changed it.
    mutable Rect passRect_;
    mutable unsigned long long pass_ = 0, rectPass_ = 0;
};

// The element's RectTransform, added when it has none.
RectTransform& EnsureRectTransform(GameObject& go);

}  // namespace platform
