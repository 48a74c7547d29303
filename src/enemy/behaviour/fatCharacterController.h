#pragma once
// Swaps a normal enemy for its fat costume, or removes a fat one, by the flag "NewShape".
#include <string>

#include "platform/core/Core.h"

namespace game {

class fatCharacterController : public platform::Component {
public:
    int isFat = 0;
    std::string NewShape;
    platform::Ref<platform::GameObject> dummy;
    platform::Ref<platform::GameObject> fat;
    platform::Ref<platform::GameObject> dummyFat;

    void Start() override;
};

}  // namespace game
