#pragma once
// The craft above the beam, spinning about its own axis.
#include "platform/core/Core.h"

namespace game {

class UFOController : public platform::Component {
public:
    float rotSpeed = 0;  // degrees per physics step

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game
