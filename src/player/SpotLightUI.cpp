/*
 * Start hands the pulse to one endless tween, so no per-frame code is needed.
 */
#include "player/SpotLightUI.h"

#include "platform/tween/Tween.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(SpotLightUI, r) { SpotLightUI::Reflect(r); }

// A static member, because the fields are private and pointers to them can only be formed inside
// the class.
void SpotLightUI::Reflect(Reflector<SpotLightUI>& r) {
    r.Field("spotLightRectTransform", &SpotLightUI::spotLightRectTransform);
    r.Field("scaleFactor", &SpotLightUI::scaleFactor);
}

void SpotLightUI::Start() {
    RectTransform* rect = spotLightRectTransform.get();
    if (!rect) {
        Log::Warning(Format("SpotLightUI on \"{0}\": no element to pulse", name()));
        return;
    }
    Tweens::Scale(&rect->transform(), Vector3(scaleFactor, scaleFactor, 1), 1.0f)
        ->SetLoops(-1, LoopType::Yoyo)
        ->SetEase(Ease::InOutSine);
}

}  // namespace game
