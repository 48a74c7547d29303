#pragma once
// The frame-rate meter: a smoothed frame time, sampled every 10 s into a list whose mean is the
// average frame rate; each sample is logged.
#include <vector>

#include "platform/core/Core.h"

namespace game {

class FpsController : public platform::Component {
public:
    std::vector<float> fpsList;
    float deltaTime = 0;
    float average = 0;

    void Start() override;
    void Update() override;

private:
    platform::Routine Sample();
};

}  // namespace game
