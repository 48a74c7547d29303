/*
 * Registers the component's fields by name so that their values can be set from outside; it adds
 * no behaviour of its own.
 */
#include "enemy/behaviour/AngryManager.h"

namespace game {

RAGTAP_COMPONENT(AngryManager, r) {
    r.Field("animation", &AngryManager::animation);
    r.Field("angryAnimations", &AngryManager::angryAnimations);
    r.Field("angryMaterial", &AngryManager::angryMaterial);
    r.Field("isAngry", &AngryManager::isAngry);
    r.Field("AngryMode", &AngryManager::AngryMode);
    r.Field("EnemyAttack", &AngryManager::EnemyAttack);
}

}  // namespace game
