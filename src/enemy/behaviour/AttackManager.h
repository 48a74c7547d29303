#pragma once
// The enemies' attack effect, hearts and camera view. Only the operations the dummy calls are here so far; the rest comes with the enemy attacks.
#include "platform/core/Core.h"

namespace game {

class AttackManager : public platform::Component {
public:
    // Creates the attack effect under `parentObject` at the local offset `offPosision`.
    void GenerateEffect(platform::GameObject* parentObject, platform::Vector3 offPosision);
    void StopEffect();
};

}  // namespace game
