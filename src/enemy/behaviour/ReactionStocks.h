#pragma once
// A stock of reaction animator controllers to draw from.
#include <memory>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/core/Core.h"

namespace game {

class ReactionStocks : public platform::Component {
public:
    std::vector<std::shared_ptr<platform::AnimatorController>> reactionStocks;

    // One of the stock, drawn uniformly; none from an empty stock.
    std::shared_ptr<platform::AnimatorController> GetReactionStock() const;
};

}  // namespace game
