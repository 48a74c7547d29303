#pragma once
// A running tween, held by shared_ptr; also the start header of the tween kind (the factories in
// Tweens.h and the TweenSystem come with it).
//   auto t = Tweens::LocalMove(&transform(), to, 0.5f)->SetEase(Ease::OutCubic)->OnComplete([] { ... });
//   t->Kill();       // stops where it is, no completion callback
//   t->Complete();   // jumps to the end, no completion callback
// Game-time tweens follow the time scale; SetUpdate(true) runs one on real time.
#include <functional>
#include <memory>

#include "platform/anim/AnimationCurve.h"
#include "platform/core/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TweenDriver.h"

namespace platform {

class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Ptr = std::shared_ptr<Tween>;
    Tween(float duration, std::unique_ptr<TweenDriver> driver);

    // Settings, chainable. Set them in the frame the tween is made.
    Ptr SetEase(Ease e);
    Ptr SetEase(AnimationCurve curve);  // progress 0..1 -> eased progress
    Ptr SetLoops(int loops, LoopType type = LoopType::Restart);  // total plays; -1 forever
    Ptr SetDelay(float seconds);
    Ptr SetUpdate(bool realTime);  // true: unscaled time
    // The tween ends silently once its target is destroyed.
    Ptr SetTarget(const Object* target);
    Ptr OnUpdate(std::function<void()> f);
    Ptr OnComplete(std::function<void()> f);

    // Control.
    bool IsActive() const { return !finished_; }
    bool IsComplete() const { return completed_; }
    bool IsPlaying() const { return !finished_ && !paused_; }
    void Kill(bool complete = false);  // complete: jump to the end and run the completion callback
    void Complete();                   // jump to the end without the completion callback
    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }

    float duration() const { return duration_; }
    float elapsed() const { return elapsed_; }   // within the current loop
    int completedLoops() const { return loop_; }
    bool realTime() const { return realTime_; }
    const Object* target() const { return target_; }
    bool targetDestroyed() const { return targetLife_ && !*targetLife_; }

    // Driven by TweenSystem once a frame.
    void Advance(float dt);
    // Writes the end value at once (zero-length tweens apply when made).
    void ApplyNow();

private:
    float eased(float progress) const;
    void begin();
    void applyProgress(float progress);
    void finish(bool runCallback);
    float endProgress() const;  // where the last loop ends: 0 for an even yoyo

    float duration_;
    std::unique_ptr<TweenDriver> driver_;
    Ease ease_ = DefaultEase;
    std::shared_ptr<AnimationCurve> curve_;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    float delay_ = 0;
    bool realTime_ = false;
    const Object* target_ = nullptr;
    std::shared_ptr<bool> targetLife_;
    std::function<void()> onUpdate_;
    std::function<void()> onComplete_;

    bool begun_ = false;
    bool finished_ = false;
    bool completed_ = false;
    bool paused_ = false;
    float elapsed_ = 0;
    int loop_ = 0;
};

using TweenPtr = Tween::Ptr;

}  // namespace platform

#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"
