#include "settings/SoundManager.h"

namespace game {

RAGTAP_COMPONENT(SoundManager, r) {
    r.Method("HitSound", &SoundManager::HitSound);
    r.Method("DeadSound", &SoundManager::DeadSound);
}

void SoundManager::HitSound() { platform::Log::Info("HitSound"); }

void SoundManager::DeadSound() {}

}  // namespace game
