#pragma once
// Marks a dead enemy's head that has become a prop; nothing reads it.
#include <string>

#include "platform/core/Core.h"

namespace game {

class ObjectParamater : public platform::Component {
public:
    std::string objectName;
};

}  // namespace game
