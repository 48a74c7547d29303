#pragma once
// Swaps a normal enemy for its banana costume, or removes a banana one, by the flag "NewCharaShape".
#include <string>

#include "platform/core/Core.h"

namespace game {

class BananaCharacterController : public platform::Component {
public:
    int isFat = 0;
    std::string NewShape;
    platform::Ref<platform::GameObject> dummy;
    platform::Ref<platform::GameObject> banana;
    platform::Ref<platform::GameObject> dummyFat;

    void Start() override;
};

}  // namespace game
