/*
 * Fits an overlay root canvas to the screen and converts points between world, screen and canvas
 * space. The canvas joins the engine's UISystem on enable, leaves it on disable and reads the
 * screen size from it. UpdateRootRect depends on isRootCanvas, whose cached answer is checked
 * against three change stamps, and on scaleFactor, so it has to run again after the screen or the
 * reference resolution changes.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace platform {

RAGTAP_COMPONENT(Canvas, r) {
    r.Field("renderMode", &Canvas::renderMode)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
}

namespace {
// Starts at 1 so that a new canvas, whose rootPopulation_ is 0, cannot match it and works out its
// answer on the first call.
unsigned long long canvasPopulation = 1;
}  // namespace

Canvas::Canvas() { ++canvasPopulation; }
Canvas::~Canvas() { ++canvasPopulation; }

void Canvas::Awake() {
    EnsureRectTransform(*gameObject());
    UISystem::Of(gameObject()->engine());
    UpdateRootRect();
}

void Canvas::OnEnable() { UISystem::Of(gameObject()->engine()).AddCanvas(this); }
void Canvas::OnDisable() {
    if (auto* s = gameObject()->engine().system<UISystem>()) s->RemoveCanvas(this);
}

RectTransform& Canvas::rectTransform() const { return EnsureRectTransform(*gameObject()); }

bool Canvas::isRootCanvas() const {
    if (rootStructure_ == Transform::structureStamp() && rootPopulation_ == canvasPopulation &&
        rootDestroys_ == Object::destroyStamp())
        return root_;
    root_ = true;
    for (Transform* t = transform().parent(); t && root_; t = t->parent())
        if (t->gameObject()->GetComponent<Canvas>()) root_ = false;
    rootStructure_ = Transform::structureStamp();
    rootPopulation_ = canvasPopulation;
    rootDestroys_ = Object::destroyStamp();
    return root_;
}

float Canvas::scaleFactor() const {
    if (renderMode == RenderMode::WorldSpace || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    Vector2 screen = UISystem::Of(gameObject()->engine()).screenSize();
    float lw = std::log2(screen.x / referenceResolution.x);
    float lh = std::log2(screen.y / referenceResolution.y);
    // Blending the logs gives a geometric mean: ratios of 4 in width and 1 in height have logs 2
    // and 0, so a match of 0.5 yields 2, not the 2.5 of a plain average.
    return std::exp2(lw + (lh - lw) * Mathf::Clamp01(matchWidthOrHeight));
}

void Canvas::UpdateRootRect() {
    // World-space and nested canvases keep the transform they were given.
    if (renderMode != RenderMode::ScreenSpaceOverlay || !isRootCanvas()) return;
    Vector2 screen = UISystem::Of(gameObject()->engine()).screenSize();
    float s = scaleFactor();
    RectTransform& rt = rectTransform();
    Transform& t = transform();
    Vector3 centre{screen.x * 0.5f, screen.y * 0.5f, 0};
    if (t.position() != centre) t.set_position(centre);
    if (t.rotation() != Quaternion::Identity()) t.set_rotation(Quaternion::Identity());
    if (t.localScale() != Vector3(s, s, 1)) t.set_localScale({s, s, 1});
    rt.anchorMin = rt.anchorMax = rt.pivot = {0.5f, 0.5f};
    // On a screen 1920 pixels wide at scale 2 the rect is 960 units, which localScale turns back
    // into 1920 pixels.
    rt.sizeDelta = {screen.x / s, screen.y / s};
}

bool Canvas::WorldToScreen(Vector3 world, Vector2& screen) const {
    if (renderMode == RenderMode::ScreenSpaceOverlay) {
        screen = {world.x, world.y};
        return true;
    }
    return UISystem::Of(gameObject()->engine()).WorldToScreen(world, screen);
}

bool Canvas::ScreenToCanvasPoint(Vector2 screen, Vector2& point) const {
    return rectTransform().ScreenPointToLocalPoint(screen, point);
}

}  // namespace platform
