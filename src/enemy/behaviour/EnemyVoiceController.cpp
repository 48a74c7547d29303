#include "enemy/behaviour/EnemyVoiceController.h"

namespace game {

RAGTAP_COMPONENT(EnemyVoiceController, r) { (void)r; }

}  // namespace game
