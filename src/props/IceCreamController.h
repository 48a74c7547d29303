#pragma once
// An ice cream that splats flat where it lands on a floor.
#include "platform/core/Core.h"

namespace game {

class IceCreamController : public platform::Component {
public:
    void OnCollisionEnter(const platform::Collision& collision) override;
};

}  // namespace game
