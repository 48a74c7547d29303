#pragma once
// The enemy's eyes: blink by squashing their height at random intervals; at death they move a
// little forward and never blink again.
#include "platform/core/Core.h"

namespace game {

class EmotionController;

class EyeBlinck : public platform::Component {
public:
    float speed = 0.0f;
    platform::Ref<EmotionController> emc;
    int isDead = 0;
    platform::Vector3 iniSca;
    int deadBuffer = 0;
    int isFat = 0;

    void Start() override;
    void FixedUpdate() override;

    // The death call.
    void StretchEyes();

private:
    void Blink();
};

}  // namespace game
