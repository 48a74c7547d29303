#pragma once
// The hold pose of a dead enemy's head that has become a prop; nothing reads it.
#include "platform/core/Core.h"

namespace game {

class PropsRotPosController : public platform::Component {
public:
    platform::Vector3 Rot;
    platform::Vector3 Pos;
    platform::Vector3 leftRot;
    platform::Vector3 leftPos;
};

}  // namespace game
