#pragma once
// Seconds of scaled play time since launch; one instance survives every scene load.
#include "platform/core/Core.h"

namespace game {

class TimeManager : public platform::Component {
public:
    int count = 0;
    float elapsedTime = 0;
    bool counter_flag = false;
    int isAd = 0;
    static platform::Ref<TimeManager> instance;

    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace game
