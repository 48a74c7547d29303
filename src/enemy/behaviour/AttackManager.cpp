#include "enemy/behaviour/AttackManager.h"

namespace game {

RAGTAP_COMPONENT(AttackManager, r) {
    r.Method("StopEffect", &AttackManager::StopEffect);
}

void AttackManager::GenerateEffect(platform::GameObject*, platform::Vector3) {}
void AttackManager::StopEffect() {}

}  // namespace game
