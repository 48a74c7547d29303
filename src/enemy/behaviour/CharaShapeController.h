#pragma once
// Swaps a normal enemy for its fat costume, or removes the variant, by the flag "NewCharaShape".
#include <string>

#include "platform/core/Core.h"

namespace game {

class CharaShapeController : public platform::Component {
public:
    int isBanana = 0;
    std::string NewShape;
    platform::Ref<platform::GameObject> dummy;
    platform::Ref<platform::GameObject> fat;
    platform::Ref<platform::GameObject> dummyFat;

    void Start() override;
};

}  // namespace game
