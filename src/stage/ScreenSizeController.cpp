#include "stage/ScreenSizeController.h"

#include <algorithm>

#include "platform/render/Render.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(ScreenSizeController, r) { r.Field("nearDistance", &ScreenSizeController::nearDistance); }

void ScreenSizeController::Start() { ownScale_ = transform().localScale(); }

// After the frame's moves, so the size fits where the camera and the label are when drawn.
void ScreenSizeController::LateUpdate() {
    Camera* camera = Camera::main();
    if (!camera || nearDistance <= 0) return;
    const Transform& eye = camera->transform();
    const float depth = Vector3::Dot(transform().position() - eye.position(), eye.forward());
    const float k = std::clamp(depth / nearDistance, 0.01f, 1.0f);
    // An unchanged scale is not written again: a write marks the whole label as moved.
    const Vector3 want = ownScale_ * k, now = transform().localScale();
    if (want.x != now.x || want.y != now.y || want.z != now.z) transform().set_localScale(want);
}

}  // namespace game
