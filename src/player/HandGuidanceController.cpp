/*
 * Starts one endless linear tween that maps a phase from 0 to 1 onto a figure eight; no per-frame
 * method is needed. The tween's callback holds a Ref to the component and checks it and the
 * rectangle on each call, so it does nothing when either is gone.
 */
#include "player/HandGuidanceController.h"

#include <cmath>
#include <numbers>

#include "platform/tween/Tween.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(HandGuidanceController, r) { HandGuidanceController::Reflect(r); }

void HandGuidanceController::Reflect(Reflector<HandGuidanceController>& r) {
    r.Field("hand", &HandGuidanceController::hand);
    r.Field("radiusX", &HandGuidanceController::radiusX);
    r.Field("radiusY", &HandGuidanceController::radiusY);
    r.Field("speed", &HandGuidanceController::speed);
}

namespace {
constexpr float kLoopSeconds = 2.0f;
}

void HandGuidanceController::Start() {
    speed = 1;
    radiusX = 50;
    radiusY = 25;
    hand = GetComponent<Image>();
    handRect = GetComponent<RectTransform>();
    if (!handRect) {
        Log::Warning(Format("HandGuidanceController: no RectTransform on \"{0}\"", name()));
        return;
    }
    Ref<HandGuidanceController> self(this);
    Tweens::ToFloat([] { return 0.0f; },
                    [self](float t) {
                        if (!self || !self->handRect) return;
                        const float a = 2.0f * std::numbers::pi_v<float> * t;
                        // The height swings twice as fast as the width, which makes the two loops:
                        // t = 0.125 gives about (35.4, 25), t = 0.25 gives (50, 0).
                        self->handRect->set_anchoredPosition(
                            Vector2(std::sin(a) * self->radiusX, std::sin(2.0f * a) * self->radiusY));
                    },
                    1.0f, kLoopSeconds)
        ->SetEase(Ease::Linear)
        ->SetLoops(-1, LoopType::Restart)
        ->SetTarget(handRect.get());
}

}  // namespace game
