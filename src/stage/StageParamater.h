#pragma once
// The stage template's root: its key and its layout variant.
#include <string>

#include "platform/core/Core.h"

namespace game {

class StageParamater : public platform::Component {
public:
    std::string stageName;

    // The layout-variant step comes with the layout variants; empty until then.
    void AwakePosition();
};

}  // namespace game
