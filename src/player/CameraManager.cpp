/*
 * Runs a small counter in isShallow that pauses the field-of-view easing when it is not zero.
 */
#include "player/CameraManager.h"

namespace game {

using namespace platform;

namespace {
constexpr float kRestFieldOfView = 60;
constexpr float kEasePerStep = 0.1f;
constexpr int kHoldSteps = 7;
}  // namespace

RAGTAP_COMPONENT(CameraManager, r) {
    r.Field("virtualCamera", &CameraManager::virtualCamera).Field("isShallow", &CameraManager::isShallow);
    r.Method("FOVShallow", &CameraManager::FOVShallow);
}

void CameraManager::FixedUpdate() {
    if (!virtualCamera) virtualCamera = gameObject()->engine().FindObjectOfType<VirtualCamera>();
    VirtualCamera* vc = virtualCamera.get();
    if (!vc) return;
    // From 1 the counter climbs to 7 in six steps without easing; the seventh sets it to 0 and
    // easing resumes in that same step.
    if (isShallow >= 1) isShallow = isShallow >= kHoldSteps ? 0 : isShallow + 1;
    if (isShallow == 0) vc->fieldOfView += (kRestFieldOfView - vc->fieldOfView) * kEasePerStep;
}

void CameraManager::FOVShallow() {
    if (virtualCamera && isShallow == 0) isShallow = 1;
}

}  // namespace game
