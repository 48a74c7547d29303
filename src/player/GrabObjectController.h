#pragma once
// One of two variants of a grab object; the flag "GrabObject" keeps one variant and removes the other.
#include <string>

#include "platform/core/Core.h"

namespace game {

class GrabObjectController : public platform::Component {
public:
    int gType = 0;  // the variant this object belongs to: 0 or 1
    std::string Grab_Object;

    void Start() override;
};

}  // namespace game
