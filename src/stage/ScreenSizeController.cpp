#include "stage/ScreenSizeController.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Render.h"
#include "platform/ui/UI.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(ScreenSizeController, r) { r.Field("nearDistance", &ScreenSizeController::nearDistance); }

namespace {

bool Same(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

}  // namespace

void ScreenSizeController::Start() { ownScale_ = transform().localScale(); }

// After the frame's moves, so the size fits where the camera and the label are when drawn.
void ScreenSizeController::LateUpdate() {
    Camera* camera = Camera::main();
    if (!camera) return;
    // Last frame's pull undone first, unless something has placed the label since.
    if (pulled_ && Same(transform().localPosition(), written_)) transform().set_localPosition(placed_);
    pulled_ = false;
    if (nearDistance > 0) {
        const Transform& eye = camera->transform();
        const float depth = Vector3::Dot(transform().position() - eye.position(), eye.forward());
        const float k = std::clamp(depth / nearDistance, 0.01f, 1.0f);
        // An unchanged scale is not written again: a write marks the whole label as moved.
        const Vector3 want = ownScale_ * k, now = transform().localScale();
        if (!Same(want, now)) transform().set_localScale(want);
    }
    KeepOnScreen(*camera);
}

// The label's centre kept half its drawn size inside every edge (centred where it is wider than
// the screen). Only while what it labels (the first object above it that is no rectangle: the
// enemy) stands in front of the camera and across the screen: the name of an enemy out of view
// stays out of view with it.
void ScreenSizeController::KeepOnScreen(const Camera& camera) {
    const float W = static_cast<float>(Screen::width()), H = static_cast<float>(Screen::height());
    const Transform* owner = transform().parent();
    while (owner && owner->gameObject()->GetComponent<RectTransform>()) owner = owner->parent();
    if (owner) {
        const Vector3 o = camera.WorldToScreenPoint(owner->position());
        if (!(o.z > 0) || o.x < 0 || o.x > W) return;
    }
    const Vector3 at = transform().position();
    const Vector3 p = camera.WorldToScreenPoint(at);
    if (!(p.z > 0)) return;
    Vector2 half(0, 0);
    if (auto* rect = GetComponent<RectTransform>()) {
        const Vector3 scale = transform().lossyScale();
        const Transform& eye = camera.transform();
        const Vector3 right = camera.WorldToScreenPoint(at + eye.right() * (rect->size().x * 0.5f * std::fabs(scale.x)));
        const Vector3 up = camera.WorldToScreenPoint(at + eye.up() * (rect->size().y * 0.5f * std::fabs(scale.y)));
        half = Vector2(std::fabs(right.x - p.x), std::fabs(up.y - p.y));
    }
    const auto inside = [](float v, float margin, float size) {
        return margin * 2 >= size ? size * 0.5f : std::clamp(v, margin, size - margin);
    };
    const float x = inside(p.x, half.x, W), y = inside(p.y, half.y, H);
    if (x == p.x && y == p.y) return;
    placed_ = transform().localPosition();
    transform().set_position(camera.ScreenToWorldPoint(Vector3(x, y, p.z)));
    written_ = transform().localPosition();
    pulled_ = true;
}

}  // namespace game
