#pragma once
// The enemy's record: its name, body variant, the core part the player's sensor recognises, and
// its name label, made once on a physics step as the segment flags ask.
#include <string>

#include "platform/core/Core.h"

namespace game {

class EnemyNameManager;

class EnemyController : public platform::Component {
public:
    platform::Ref<platform::GameObject> core;
    int isNear = 0;
    float hitPrams = 1.0f;
    std::string enemyName;
    int diff = 0;
    std::string NameDisplay;
    std::string isGauge;
    platform::Ref<platform::GameObject> nameCanvas;
    platform::Ref<EnemyNameManager> enm;
    int isGen = 0;
    int isFat = 0;
    int isBanana = 0;

    void FixedUpdate() override;

private:
    platform::GameObject* MakeLabel(const float* height);
};

}  // namespace game
