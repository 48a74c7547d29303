#pragma once
// The time-scale pulse found by name: a short, sharp slow motion that eases back to normal time
// on real time, so it ends on schedule however slow game time is.
#include "platform/core/Core.h"
#include "platform/tween/Tween.h"

namespace game {

class SlowManager : public platform::Component {
public:
    int isSlow = 0;
    int slowBuffer = 0;
    platform::TweenPtr timeScaleTween;

    void FixedUpdate() override;
    void OnDestroy() override;

    platform::Routine StartSlowMotionNew();
    void StopSlowMotion();

private:
    void KillTimeScaleTween();
    int pulse_ = 0;  // which pulse is running; a stop moves it on
};

}  // namespace game
