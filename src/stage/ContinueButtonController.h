#pragma once
// The Continue label of the clear screen: pulses between visible and invisible while it exists.
#include "platform/core/Core.h"
#include "platform/ui/UI.h"

namespace game {

class ContinueButtonController : public platform::Component {
    platform::Ref<platform::Text> text;

public:
    float fadeDuration = 1;  // seconds per half pulse

    void Start() override;

    void StartFadeLoop();
};

}  // namespace game
