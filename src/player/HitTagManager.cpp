/*
 * Registers the tag list by name; the component only holds data.
 */
#include "player/HitTagManager.h"

namespace game {

RAGTAP_COMPONENT(HitTagManager, r) { r.Field("hitTagList", &HitTagManager::hitTagList); }

}  // namespace game
