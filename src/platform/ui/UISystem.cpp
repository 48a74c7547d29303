/*
 * Keeps one engine's canvases in drawing order and uses that order for layout, hit testing and
 * drawing. A frame starts by attaching to the renderer, laying out and then routing touches, so
 * touches are tested against current rectangles; late update lays out again. Raycast walks the
 * drawing order backwards, and RouteTouch remembers per finger which object took the press, so
 * later phases go to that object. Drawing happens when the renderer calls the overlay, which
 * rebuilds the draw list. Layout skips elements that its last pass left in step, relying on change
 * stamps.
 */
#include "platform/ui/UISystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Font.h"
#include "platform/ui/FontAtlas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"

namespace platform {

namespace {

using PointerCall = void (Component::*)(const PointerEventData&);

// The receivers are gathered before the first call because a handler may change the component list
// being walked. Each one is checked again right before its call, so a component destroyed or
// disabled by an earlier handler is skipped.
void sendToComponents(GameObject& target, PointerCall call, const PointerEventData& e) {
    std::vector<Ref<Component>> receivers;
    for (auto& c : target.components()) receivers.emplace_back(c.get());
    for (auto& r : receivers)
        if (Component* c = r.get(); c && !c->destroying() && c->isActiveAndEnabled()) (c->*call)(e);
}

// Same snapshot as sendToComponents, but narrowed to PointerHandlers. The second cast is needed
// because the references are kept as plain Components.
void sendClick(GameObject& target, const PointerEventData& e) {
    std::vector<Ref<Component>> receivers;
    for (auto& c : target.components())
        if (dynamic_cast<PointerHandler*>(c.get())) receivers.emplace_back(c.get());
    for (auto& r : receivers)
        if (Component* c = r.get(); c && !c->destroying() && c->isActiveAndEnabled())
            dynamic_cast<PointerHandler*>(c)->OnPointerClick(e);
}

// Tests the component's own flag, not whether its object is active. Hits from Raycast come from
// active branches already, since collectGraphics leaves out inactive ones.
bool hasEnabledHandler(const GameObject& go) {
    for (auto& c : go.components())
        if (dynamic_cast<PointerHandler*>(c.get()) && c->enabled() && !c->destroying()) return true;
    return false;
}

// Parents go before their children and siblings keep their order, so a later entry is drawn over
// an earlier one. An inactive object cuts off its whole branch, while a disabled graphic drops
// only itself.
void collectGraphics(Transform& t, std::vector<Graphic*>& out) {
    GameObject* go = t.gameObject();
    if (!go->activeInHierarchy()) return;
    for (Graphic* g : go->GetComponents<Graphic>())
        if (g->enabled()) out.push_back(g);
    for (Transform* child : t.children()) collectGraphics(*child, out);
}

}  // namespace

UISystem::UISystem() : UISystem(Engine::current()) {}

UISystem::UISystem(Engine& engine) : engine_(engine) {
    // Input runs first in each frame; made now so no system is added while the loop runs.
    InputSystem::Of(engine);
}

UISystem::~UISystem() {
    // The overlay callback captures this object, so it must not outlive it. The engine is asked
    // first because the hooked renderer may already be gone or replaced, and then the pointer must
    // not be followed.
    if (hookedRenderer_ && engine_.system<Renderer>() == hookedRenderer_) hookedRenderer_->SetOverlay(nullptr);
}

UISystem& UISystem::Of(Engine& engine) {
    if (auto* s = engine.system<UISystem>()) return *s;
    return engine.AddSystem<UISystem>(engine);
}

void UISystem::AddCanvas(Canvas* c) {
    if (std::none_of(canvases_.begin(), canvases_.end(), [c](const Ref<Canvas>& r) { return r.get() == c; }))
        canvases_.emplace_back(c);
}

void UISystem::RemoveCanvas(Canvas* c) {
    // Also sweeps out references whose canvas no longer exists; canvases() only passes over them.
    std::erase_if(canvases_, [c](const Ref<Canvas>& r) { return !r || r.get() == c; });
}

std::vector<Canvas*> UISystem::canvases() const {
    std::vector<Canvas*> out;
    for (auto& r : canvases_)
        if (Canvas* c = r.get(); c && !c->destroying() && c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    // A world-space canvas with sorting order 5 still comes before an overlay canvas with order 0.
    // Equal canvases compare false both ways, so they keep the order in which they were added.
    auto before = [](Canvas* a, Canvas* b) {
        bool ao = a->renderMode == RenderMode::ScreenSpaceOverlay, bo = b->renderMode == RenderMode::ScreenSpaceOverlay;
        if (ao != bo) return bo;  // world-space canvases first, under the overlay ones
        return a->sortingOrder < b->sortingOrder;
    };
    // A stable insertion sort: a handful of canvases, asked for twice a frame, never reordered.
    for (size_t i = 1; i < out.size(); ++i)
        for (size_t j = i; j > 0 && before(out[j], out[j - 1]); --j) std::swap(out[j], out[j - 1]);
    return out;
}

Vector2 UISystem::screenSize() const {
    return {static_cast<float>(engine_.config().screenWidth), static_cast<float>(engine_.config().screenHeight)};
}

void UISystem::SetWorldToScreen(std::function<bool(Vector3, Vector2&)> projector) { projector_ = std::move(projector); }

bool UISystem::WorldToScreen(Vector3 world, Vector2& screen) const {
    if (projector_) return projector_(world, screen);
    Camera* cam = Camera::main();
    if (!cam) return false;
    Vector3 s = cam->WorldToScreenPoint(world);
    // Rejects points level with or behind the camera, and leaves the caller's screen value
    // untouched.
    if (s.z <= 0) return false;
    screen = {s.x, s.y};
    return true;
}

std::vector<Graphic*> UISystem::graphicsInDrawOrder(Canvas& canvas) const {
    std::vector<Graphic*> out;
    canvas.UpdateRootRect();
    collectGraphics(canvas.transform(), out);
    return out;
}

// Both lists are walked from the back, so the first match is the one drawn last. With canvas A
// holding a1, a2 and canvas B drawn after it holding b1, the tests run b1, a2, a1. A graphic that
// takes no raycasts lets the point through to those below.
Graphic* UISystem::Raycast(Vector2 screen) const {
    std::vector<Canvas*> order = canvases();
    for (auto c = order.rbegin(); c != order.rend(); ++c) {
        std::vector<Graphic*> graphics = graphicsInDrawOrder(**c);
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g)
            if ((*g)->raycastTarget && (*g)->groupsBlockRaycasts() && (*g)->rectTransform().ContainsScreenPoint(screen))
                return *g;
    }
    return nullptr;
}

GameObject* UISystem::ReceiverFor(Graphic& hit) {
    for (Transform* t = &hit.transform(); t; t = t->parent()) {
        if (hasEnabledHandler(*t->gameObject())) return t->gameObject();
        // Checked after the handler test, so a handler on the root canvas itself still receives,
        // but none above it does.
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->isRootCanvas()) break;
    }
    return hit.gameObject();
}

bool UISystem::refreshLayoutOrder(const std::vector<Canvas*>& canvases) const {
    LayoutOrder& o = layoutOrder_;
    // The cached elements are raw pointers that Layout follows, so they may be reused only while
    // both stamps and the canvas list match.
    if (o.structure == Transform::structureStamp() && o.population == RectTransform::populationStamp() &&
        o.canvases == canvases)
        return true;
    o.canvases = canvases;
    o.ends.clear();
    o.elements.clear();
    for (Canvas* c : canvases) {
        c->transform().Walk([&o](Transform& t) {
            if (auto* rt = t.gameObject()->GetComponent<RectTransform>()) o.elements.push_back(rt);
        });
        // Canvases with 3 and 2 elements give ends of 3 and 5, which Layout uses to split the flat
        // list.
        o.ends.push_back(o.elements.size());
    }
    o.structure = Transform::structureStamp();
    o.population = RectTransform::populationStamp();
    return false;
}

void UISystem::Layout() const {
    std::vector<Canvas*> order = canvases();
    const bool sameOrder = refreshLayoutOrder(order);
    // A root canvas places nothing of another root canvas, so all of them can follow the screen first.
    for (Canvas* c : order) c->UpdateRootRect();
    // The last pass left every element in step. With the same elements and nothing destroyed since,
    // an element can only be out of step through its own fields, its Transform or its parent's
    // rectangle changing in this pass; each canvas's first element may hang below a rectangle
    // outside the pass, so it is always looked at.
    const bool incremental = sameOrder && settled_ && Object::destroyStamp() == settledDestroys_;
    // A fresh number per pass lets an element's stored pass number tell whether it was handled in
    // this pass, with nothing to reset between passes.
    const unsigned long long pass = ++layoutPass_;
    size_t at = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        const size_t first = at;
        // Parents first, so each element is synced once against parents already in step; an
        // element whose inputs are as they were at its last sync is left as it is.
        for (; at < layoutOrder_.ends[i]; ++at) {
            RectTransform* rt = layoutOrder_.elements[at];
            if (rt->destroying()) continue;
            if (incremental && at != first) {
                // The parent lookup cached by the last pass still holds.
                const RectTransform* p = rt->parent_;
                // Because parents come first, a parent whose rectangle changed in this pass is
                // already marked here and forces its children through layOut. An element without a
                // cached parent is never skipped.
                if (p && p->rectPass_ != pass && rt->synced_ && !rt->writtenAfter(settledWrites_) &&
                    rt->syncedStamp_ == rt->transform().changeStamp())
                    continue;
            }
            RectTransform* parent = rt->parentRect();
            // A root canvas was brought in step above, and nothing since moves it.
            if (!parent)
                if (Canvas* c = rt->GetComponent<Canvas>(); c && c != order[i]) c->UpdateRootRect();
            // A parent laid out in this pass hands over its stored rectangle; one that was skipped
            // or lies outside the pass is asked for it.
            Rect parentRect = !parent ? Rect{} : parent->pass_ == pass ? parent->passRect_ : parent->rect();
            rt->layOut(parent, parentRect, pass);
        }
    }
    settled_ = true;
    // Read after the loop, so writes made by the pass itself do not count as changes in the next
    // one.
    settledWrites_ = LayoutFieldWrites::count();
    settledDestroys_ = Object::destroyStamp();
}

// Layout before the frame's components read positions, and again after they moved things.
void UISystem::OnLateUpdate() { Layout(); }

void UISystem::OnFrameBegin() {
    // Tried each frame, because a renderer may be added or replaced after this system.
    hookRenderer();
    Layout();
    // Copy: a handler may load a scene or add touches' consumers while we walk the list.
    std::vector<Touch> touches = InputSystem::Of(engine_).touches();
    for (const Touch& t : touches) RouteTouch(t);
}

void UISystem::RouteTouch(const Touch& touch) {
    PointerEventData e;
    e.pointerId = touch.fingerId;
    e.position = touch.position;
    switch (touch.phase) {
        case TouchPhase::Began: {
            Graphic* hit = Raycast(touch.position);
            GameObject* receiver = hit ? ReceiverFor(*hit) : nullptr;
            // Stored before any handler runs, and even when nothing was hit: a press that starts
            // on empty space keeps an empty receiver and sends no drag, up or click later.
            presses_[touch.fingerId] = {Ref<GameObject>(receiver), touch.position, touch.position};
            e.pressPosition = touch.position;
            e.pointerPress = receiver;
            if (receiver) sendToComponents(*receiver, &Component::OnPointerDown, e);
            break;
        }
        case TouchPhase::Moved:
        case TouchPhase::Stationary: {
            auto it = presses_.find(touch.fingerId);
            if (it == presses_.end()) break;
            Press& p = it->second;
            // Movement since the last event, not since the press: a press at x 100 moved to 110
            // and then 115 gives 10 and then 5, while pressPosition stays at 100. A finger that
            // has not moved sends no drag.
            e.delta = touch.position - p.lastPosition;
            if (e.delta.x == 0 && e.delta.y == 0) break;
            p.lastPosition = touch.position;
            e.pressPosition = p.pressPosition;
            e.pointerPress = p.receiver.get();
            if (GameObject* r = p.receiver.get()) sendToComponents(*r, &Component::OnDrag, e);
            break;
        }
        case TouchPhase::Ended:
        case TouchPhase::Canceled: {
            auto it = presses_.find(touch.fingerId);
            if (it == presses_.end()) break;
            // Copied and erased before the handlers run, so the press is closed whatever they do
            // and the copy stays usable.
            Press p = it->second;
            presses_.erase(it);
            e.delta = touch.position - p.lastPosition;
            e.pressPosition = p.pressPosition;
            GameObject* r = p.receiver.get();
            e.pointerPress = r;
            if (!r) break;
            sendToComponents(*r, &Component::OnPointerUp, e);
            // A canceled touch gets the up event but no click. The receiver is looked up again
            // since an up handler may have destroyed it.
            if (touch.phase != TouchPhase::Ended || !p.receiver.get()) break;
            Graphic* over = Raycast(touch.position);
            // Receivers are compared, not graphics: pressing a button's label and releasing on its
            // background still clicks when both lead to the same handler.
            if (over && ReceiverFor(*over) == r) sendClick(*r, e);
            break;
        }
    }
}

void UISystem::BuildDrawList(UiDrawList& list) const {
    list.Clear();
    for (Canvas* c : canvases())
        for (Graphic* g : graphicsInDrawOrder(*c)) g->Populate(list);
}

FontAtlas& UISystem::Atlas(const std::shared_ptr<Font>& font, int pixelHeight) {
    // One atlas per font and height, so the same font at 16 and 32 pixels gets two.
    auto key = std::make_pair(static_cast<const Font*>(font.get()), pixelHeight);
    auto it = atlases_.find(key);
    if (it != atlases_.end()) return *it->second;
    // The key holds only the font's address. Sharing ownership keeps that address from being
    // reused by another font, which would then find the wrong atlas.
    if (std::find(fonts_.begin(), fonts_.end(), font) == fonts_.end()) fonts_.push_back(font);
    auto atlas = std::make_unique<FontAtlas>(font, pixelHeight);
    FontAtlas& ref = *atlas;
    atlases_[key] = std::move(atlas);
    return ref;
}

void UISystem::hookRenderer() {
    Renderer* r = engine_.system<Renderer>();
    if (!r || r == hookedRenderer_) return;
    hookedRenderer_ = r;
    r->SetOverlay([this](int w, int h) { drawOverlay(w, h); });
}

void UISystem::drawOverlay(int, int) {
    // The size arguments are not needed, as the quads are already in screen pixels. The list is
    // kept afterwards for lastDrawList().
    BuildDrawList(drawList_);
    for (const UiDrawItem& item : drawList_.items)
        for (const UiQuad& q : item.quads) hookedRenderer_->DrawScreenQuad(q.corners, q.uvs, q.color, item.texture);
}

}  // namespace platform
