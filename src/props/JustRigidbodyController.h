#pragma once
// A single body that wakes on contact: type 1 on layers 11, 12 or the player, type 0 on layer 11 only.
#include "platform/core/Core.h"

namespace game {

class JustRigidbodyController : public platform::Component {
public:
    int tType = 0;

    void OnCollisionEnter(const platform::Collision& collision) override;
};

}  // namespace game
