/*
 * Start takes the renderer's material and picks the speed from rType, and each physics step then
 * derives the texture offset from the clock, so no offset is accumulated.
 */
#include "props/RoadController.h"

#include <cmath>

#include "platform/render/RendererComponent.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(RoadController, r) {
    r.Field("scrollSpeed", &RoadController::scrollSpeed);
    r.Field("rType", &RoadController::rType);
}

void RoadController::Start() {
    auto* renderer = GetComponent<RendererComponent>();
    material = renderer ? renderer->material() : nullptr;
    if (!material) Log::Warning("RoadController on " + name() + ": no renderer material to scroll");
    scrollSpeed = rType == 1 ? 2.0f : 1.0f;
}

void RoadController::FixedUpdate() {
    if (!material) return;
    const double u = Time::time() * static_cast<double>(scrollSpeed);
    // Keeps only the fraction: at time 10.75 and speed 2, u is 21.5 and the offset 0.5.
    float frac = static_cast<float>(u - std::floor(u));
    if (frac >= 1) frac = 0;  // rounding of a value just below a whole number
    material->mainTextureOffset = {frac, 0};
}

}  // namespace game
