#pragma once
// A highlight that pulses: grows to its peak scale and back, every 2 seconds.
#include "platform/core/Core.h"
#include "platform/ui/UI.h"

namespace game {

class SpotLightUI : public platform::Component {
public:
    static void Reflect(platform::Reflector<SpotLightUI>& r);

private:
    platform::Ref<platform::RectTransform> spotLightRectTransform;
    float scaleFactor = 1.1f;

public:
    void Start() override;
};

}  // namespace game
