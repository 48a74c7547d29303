#pragma once
// A guidance hand that traces a figure eight round its anchor, once every 2 seconds, forever.
#include "platform/core/Core.h"
#include "platform/ui/UI.h"

namespace game {

class HandGuidanceController : public platform::Component {
public:
    static void Reflect(platform::Reflector<HandGuidanceController>& r);

    platform::Ref<platform::Image> hand;

private:
    platform::Ref<platform::RectTransform> handRect;

public:
    float radiusX = 0;
    float radiusY = 0;
    float speed = 0;

    void Start() override;
};

}  // namespace game
