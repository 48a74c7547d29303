/*
 * Draws a random entry from the reflected list of controllers.
 */
#include "enemy/behaviour/ReactionStocks.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(ReactionStocks, r) { r.Field("reactionStocks", &ReactionStocks::reactionStocks); }

std::shared_ptr<AnimatorController> ReactionStocks::GetReactionStock() const {
    // Must precede the draw, whose upper bound would be -1 for an empty list.
    if (reactionStocks.empty()) return nullptr;
    return reactionStocks[static_cast<size_t>(Random::Int(0, static_cast<int>(reactionStocks.size()) - 1))];
}

}  // namespace game
