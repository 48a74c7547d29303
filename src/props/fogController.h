#pragma once
// Turns the scene's fog on.
#include "platform/core/Core.h"

namespace game {

class fogController : public platform::Component {
public:
    void Start() override;
};

}  // namespace game
