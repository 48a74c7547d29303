#pragma once
// A chair that is a ghost until an enemy part walks into it; then it turns solid and falls.
#include "platform/core/Core.h"

namespace game {

class ChairController : public platform::Component {
public:
    void Start() override;
    void OnTriggerEnter(platform::Collider* other) override;
};

}  // namespace game
