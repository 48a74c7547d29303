#pragma once
// With "HandFollow" "Track", makes the stick image transparent while an enemy is engaged.
#include <string>

#include "platform/core/Core.h"
#include "platform/ui/Image.h"

namespace game {

class PlayerController;

class JoyStickColorController : public platform::Component {
public:
    platform::Color initColor;
    std::string HandFollow;
    platform::Ref<PlayerController> pc;
    platform::Ref<platform::Image> image;

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game
