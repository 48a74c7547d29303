#pragma once
// Drives an outline's width from the distance to the player. Only the link to the outline is here
// so far; the width comes with the faces and outlines.
#include "platform/core/Core.h"
#include "platform/render/Outline.h"

namespace game {

class OutlineController : public platform::Component {
public:
    platform::Ref<platform::Outline> outline;
};

}  // namespace game
