/*
 * Pulses a Text by chaining two tweens: the fade in starts the fade out when it completes, and
 * that one calls StartFadeLoop again. With a fadeDuration of 1, a full pulse takes two seconds.
 */
#include "stage/ContinueButtonController.h"

#include "platform/tween/Tween.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(ContinueButtonController, r) {
    r.Field("fadeDuration", &ContinueButtonController::fadeDuration);
    r.Method("StartFadeLoop", &ContinueButtonController::StartFadeLoop);
}

void ContinueButtonController::Start() {
    text = GetComponent<Text>();
    if (!text) {
        Log::Warning(Format("ContinueButtonController: no Text on \"{0}\"", name()));
        return;
    }
    StartFadeLoop();
}

void ContinueButtonController::StartFadeLoop() {
    Text* label = text.get();
    if (!label) return;
    // The callbacks run later, when this component may be gone, so each tests the reference before
    // using it.
    Ref<ContinueButtonController> self(this);
    Tweens::Fade(label, 1.0f, fadeDuration)->SetEase(Ease::InOutSine)->OnComplete([self, label] {
        if (!self) return;
        Tweens::Fade(label, 0.0f, self->fadeDuration)->SetEase(Ease::InOutSine)->OnComplete([self] {
            if (self) self->StartFadeLoop();
        });
    });
}

}  // namespace game
