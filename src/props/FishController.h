#pragma once
// A fish swimming back and forth 5 units either side of where it was placed, bobbing as it goes and
// turning to face its way. Moved under another parent (grabbed), it stops and loses its outline.
#include "platform/core/Core.h"
#include "platform/render/Outline.h"

namespace game {

class OutlineController;

class FishController : public platform::Component {
public:
    float minX = 0;
    float maxX = 0;
    float speed = 0;
    float floatAmplitude = 0;
    float floatFrequency = 0;
    platform::Ref<platform::GameObject> iniParent;
    platform::Ref<platform::Outline> outline;
    platform::Ref<OutlineController> outlineController;
    int isGrabed = 0;
    float startY = 0;
    bool movingRight = true;

    void Start() override;
    void Update() override;

    // The x of the ping-pong between minX and maxX at game time t.
    float SwimX(float t) const;
};

}  // namespace game
