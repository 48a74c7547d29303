#pragma once
// A guidance element that stays invisible and, while it exists, counts series of taps made while
// an enemy is engaged. The flag "DispGuidance" "Off" removes it.
#include <string>

#include "platform/core/Core.h"
#include "platform/ui/UI.h"

namespace game {

class PlayerController;

class InifiniController : public platform::Component {
public:
    platform::Vector3 iniSca;
    platform::Ref<platform::RectTransform> rect;
    int tapCount = 0;
    float lastTapTime = 0;
    platform::Ref<PlayerController> playerController;
    std::string DispGuidance;

    void Start() override;
    void Update() override;

private:
    bool warnedNoPlayer_ = false;
};

}  // namespace game
