/*
 * Works out UI rectangles from anchors, pivot and sizeDelta, and keeps anchoredPosition in step
 * with the Transform's local position. Sizes are derived by walking up the parent RectTransforms,
 * while syncSelf settles the position and records what it read, so that layoutSettled can skip the
 * work next time. Corner queries go through Sync first, which brings ancestors up to date before
 * the element; screen queries then project those corners through the outermost canvas.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/QuadMapping.h"

namespace platform {

RAGTAP_COMPONENT(RectTransform, r) {
    r.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
}

RectTransform& EnsureRectTransform(GameObject& go) {
    if (auto* rt = go.GetComponent<RectTransform>()) return *rt;
    return *go.AddComponent<RectTransform>();
}

namespace {
unsigned long long populationCounter = 1;

bool same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
bool same(const Rect& a, const Rect& b) { return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height; }
}  // namespace

RectTransform::RectTransform() { ++populationCounter; }
RectTransform::~RectTransform() { ++populationCounter; }

unsigned long long RectTransform::populationStamp() { return populationCounter; }

// The cached parent may have been destroyed, so both counters are compared before parent_ is
// dereferenced; keep the tests in this order. A null result is cached too. populationCounter
// starts at 1 and parentPopulation_ at 0, so the first call always looks the parent up.
RectTransform* RectTransform::parentRect() const {
    // A parent's RectTransform only goes away by being destroyed, which GetComponent skips at once.
    if (parentStructure_ == Transform::structureStamp() && parentPopulation_ == populationCounter &&
        (!parent_ || !parent_->destroying()))
        return parent_;
    Transform* p = transform().parent();
    parent_ = p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
    parentStructure_ = Transform::structureStamp();
    parentPopulation_ = populationCounter;
    return parent_;
}

// Keeps climbing after a match, so with nested canvases the outermost one is returned.
Canvas* RectTransform::rootCanvas() const {
    Canvas* found = nullptr;
    for (Transform* t = &transform(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) found = c;
    return found;
}

Rect RectTransform::rect() const {
    Vector2 parentSize;
    if (RectTransform* p = parentRect()) parentSize = p->size();
    return rectIn(parentSize);
}

Rect RectTransform::rectIn(Vector2 parentSize) const {
    const Vector2 aMin = anchorMin, aMax = anchorMax, size = sizeDelta, pv = pivot;
    // Anchors spread apart stretch the element with its parent. With an 800x600 parent, anchors
    // (0,0) to (1,1) and sizeDelta (-20,-20), the size is 780x580, and a centred pivot puts the
    // lower-left corner at (-390,-290).
    Vector2 s{parentSize.x * (aMax.x - aMin.x) + size.x, parentSize.y * (aMax.y - aMin.y) + size.y};
    return {-pv.x * s.x, -pv.y * s.y, s.x, s.y};
}

Vector2 RectTransform::anchorReference() const {
    RectTransform* p = parentRect();
    if (!p) return {};
    return anchorReferenceIn(p->rect());
}

Vector2 RectTransform::anchorReferenceIn(const Rect& pr) const {
    const Vector2 aMin = anchorMin, aMax = anchorMax, pv = pivot;
    Vector2 lo{pr.x + aMin.x * pr.width, pr.y + aMin.y * pr.height};
    Vector2 hi{pr.x + aMax.x * pr.width, pr.y + aMax.y * pr.height};
    return {lo.x + (hi.x - lo.x) * pv.x, lo.y + (hi.y - lo.y) * pv.y};
}

void RectTransform::SetSizeWithCurrentAnchors(Vector2 s) {
    Vector2 now = size();
    // The share of the size that comes from the anchors stays the same, so adding the difference
    // is enough: at 780 wide with sizeDelta -20, asking for 500 gives -300.
    sizeDelta = sizeDelta.value() + (s - now);
}

void RectTransform::Sync() const {
    if (RectTransform* p = parentRect()) p->Sync();
    else if (Canvas* c = gameObject()->GetComponent<Canvas>()) c->UpdateRootRect();
    syncSelf();
}

void RectTransform::layOut(const RectTransform* parent, const Rect& parentRect, unsigned long long pass) const {
    const Rect r = rectIn(parent ? Vector2{parentRect.width, parentRect.height} : Vector2{});
    // pass_ is 0 until the first layout, which therefore counts as a change; pass numbers must
    // start above 0.
    if (pass_ == 0 || !same(r, passRect_)) rectPass_ = pass;
    passRect_ = r;
    pass_ = pass;
    if (!layoutSettled(parent, parentRect)) syncSelf(parent ? &parentRect : nullptr);
}

// sizeDelta is left out because syncSelf does not read it: an element's own size does not move its
// pivot.
bool RectTransform::layoutSettled(const RectTransform* parent, const Rect& parentRect) const {
    return synced_ && syncedParent_ == parent && (!parent || same(syncedParentRect_, parentRect)) &&
           same(syncedAnchorMin_, anchorMin) && same(syncedAnchorMax_, anchorMax) && same(syncedPivot_, pivot) &&
           same(lastAnchored_, anchoredPosition) && syncedStamp_ == transform().changeStamp();
}

void RectTransform::syncSelf(const Rect* parentRectKnown) const {
    // Layout state is a cache of the Transform; const queries keep it current.
    auto& self = const_cast<RectTransform&>(*this);
    const RectTransform* p = parentRect();
    if (p) syncedParentRect_ = parentRectKnown ? *parentRectKnown : p->rect();
    syncedParent_ = p;
    syncedAnchorMin_ = anchorMin;
    syncedAnchorMax_ = anchorMax;
    syncedPivot_ = pivot;
    Vector2 ref = p ? anchorReferenceIn(syncedParentRect_) : Vector2{};
    Vector3 local = transform().localPosition();
    bool moved = local.x != lastLocal_.x || local.y != lastLocal_.y;
    bool anchoredChanged = anchoredPosition->x != lastAnchored_.x || anchoredPosition->y != lastAnchored_.y;
    // Without a parent rectangle (a canvas root) the Transform alone places the element.
    bool transformWins = !parentRect() || (synced_ && moved && !anchoredChanged);
    // The Transform wins under a parent only if it alone moved since the last sync; if both
    // changed, or on the first sync, anchoredPosition does. When neither changed, the position is
    // still recomputed, so the element follows its anchors: reference 400 and anchored -50 give
    // 350, then 450 once the reference becomes 500.
    if (transformWins) {
        self.anchoredPosition = {local.x - ref.x, local.y - ref.y};
    } else {
        Vector3 want{ref.x + anchoredPosition->x, ref.y + anchoredPosition->y, local.z};
        if (want.x != local.x || want.y != local.y) transform().set_localPosition(want);
        local = want;
    }
    lastLocal_ = local;
    lastAnchored_ = anchoredPosition;
    synced_ = true;
    // Read after any set_localPosition above, so this method's own move does not look like an
    // outside change to layoutSettled.
    syncedStamp_ = transform().changeStamp();
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    Sync();
    Rect r = rect();
    const Transform& t = transform();
    out[0] = t.TransformPoint({r.xMin(), r.yMin(), 0});
    out[1] = t.TransformPoint({r.xMin(), r.yMax(), 0});
    out[2] = t.TransformPoint({r.xMax(), r.yMax(), 0});
    out[3] = t.TransformPoint({r.xMax(), r.yMin(), 0});
}

// On false, out may already hold some of the corners.
bool RectTransform::GetScreenCorners(Vector2 out[4]) const {
    Canvas* canvas = rootCanvas();
    if (!canvas) return false;
    Vector3 world[4];
    GetWorldCorners(world);
    for (int i = 0; i < 4; ++i)
        if (!canvas->WorldToScreen(world[i], out[i])) return false;
    return true;
}

bool RectTransform::ScreenPointToLocalPoint(Vector2 screen, Vector2& local) const {
    Vector2 corners[4];
    Vector2 uv;
    if (!GetScreenCorners(corners) || !ui::QuadPointToUnit(corners, screen, uv)) return false;
    Rect r = rect();
    // Points outside the rectangle are converted too, from a uv beyond 0..1. With x = -50 and
    // width 100, uv.x 0.75 gives 25.
    local = {r.x + uv.x * r.width, r.y + uv.y * r.height};
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    Vector2 corners[4];
    Vector2 uv;
    if (!GetScreenCorners(corners) || !ui::QuadPointToUnit(corners, screen, uv)) return false;
    return uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1;
}

}  // namespace platform
