#include "stage/EnemyNameController.h"

#include "enemy/ragdoll/RagController.h"

namespace game {

RAGTAP_COMPONENT(EnemyNameController, r) {
    r.Field("rc", &EnemyNameController::rc);
    r.Field("enemyName", &EnemyNameController::enemyName);
}

}  // namespace game
