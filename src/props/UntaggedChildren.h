#pragma once
// Clears the tag of everything below its object, so nothing under it counts as an enemy or a prop.
#include "platform/core/Core.h"

namespace game {

class UntaggedChildren : public platform::Component {
public:
    void Start() override;
};

}  // namespace game
