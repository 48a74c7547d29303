#include "enemy/behaviour/EyeBlinck.h"

#include "enemy/behaviour/EmotionController.h"
#include "platform/tween/Tweens.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(EyeBlinck, r) {
    r.Field("speed", &EyeBlinck::speed);
    r.Field("emc", &EyeBlinck::emc);
    r.Field("isDead", &EyeBlinck::isDead);
    r.Field("iniSca", &EyeBlinck::iniSca);
    r.Field("deadBuffer", &EyeBlinck::deadBuffer);
    r.Field("isFat", &EyeBlinck::isFat);
    r.Method("StretchEyes", &EyeBlinck::StretchEyes);
}

void EyeBlinck::Start() {
    speed = Random::Float(1.5f, 2.5f);
    iniSca = transform().localScale();
}

void EyeBlinck::FixedUpdate() {
    if (isDead == 0) {
        speed -= 0.02f;
        // Until the first closing tween completes and draws a new countdown, every step starts
        // another one; the last opening tween to end leaves the eyes at full height.
        if (speed <= 0 && (isFat == 0 || isFat == 1)) Blink();
    }
    if (deadBuffer >= 1) {
        ++deadBuffer;
        if (deadBuffer == 60) {
            transform().set_localScale(iniSca);
            deadBuffer = 0;
        }
    }
}

void EyeBlinck::Blink() {
    Transform* eyes = &transform();
    Ref<EyeBlinck> self(this);
    Tweens::ScaleY(eyes, 0, 0.2f)->OnComplete([self, eyes] {
        if (!self) return;
        Tweens::ScaleY(eyes, self->iniSca.y, 0.1f);
        self->speed = Random::Float(1.5f, 2.5f);
    });
}

void EyeBlinck::StretchEyes() {
    if (isDead == 1) return;
    isDead = 1;
    deadBuffer = 1;
    if (isFat == 0) transform().Translate(Vector3(0, 0, 0.025f));
    else if (isFat == 1) transform().Translate(Vector3(0, 0, 0.00025f));
}

}  // namespace game
