/*
 * Runs one tween from its delay through its loops to its end. Advance uses up the delay, has the
 * driver capture the start value once, counts loops, writes the eased value and then calls the
 * callbacks. Complete and Kill end it early, and finished_ makes later calls do nothing. The
 * setters use shared_from_this, so a tween must already be held by a shared_ptr.
 */
#include "platform/tween/Tween.h"

#include <cmath>
#include <utility>

namespace platform {

// NaN, infinite and negative durations become 0, which Advance handles apart from the loop
// arithmetic.
Tween::Tween(float duration, std::unique_ptr<TweenDriver> driver)
    : duration_(std::isfinite(duration) && duration > 0 ? duration : 0.0f), driver_(std::move(driver)) {}

Tween::Ptr Tween::SetEase(Ease e) {
    ease_ = e;
    // eased() prefers a curve, so an old one must go for the new ease to count.
    curve_.reset();
    return shared_from_this();
}

Tween::Ptr Tween::SetEase(AnimationCurve curve) {
    curve_ = std::make_shared<AnimationCurve>(std::move(curve));
    return shared_from_this();
}

Tween::Ptr Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops == 0 ? 1 : (loops < 0 ? -1 : loops);
    loopType_ = type;
    return shared_from_this();
}

Tween::Ptr Tween::SetDelay(float seconds) {
    delay_ = seconds > 0 ? seconds : 0.0f;
    return shared_from_this();
}

Tween::Ptr Tween::SetUpdate(bool realTime) {
    realTime_ = realTime;
    return shared_from_this();
}

Tween::Ptr Tween::SetTarget(const Object* target) {
    target_ = target;
    // The shared token can still be read after the target is gone; target_ itself is only
    // compared, not dereferenced.
    targetLife_ = target ? target->lifeToken() : nullptr;
    return shared_from_this();
}

Tween::Ptr Tween::OnUpdate(std::function<void()> f) {
    onUpdate_ = std::move(f);
    return shared_from_this();
}

Tween::Ptr Tween::OnComplete(std::function<void()> f) {
    onComplete_ = std::move(f);
    return shared_from_this();
}

float Tween::eased(float p) const { return curve_ ? curve_->Evaluate(p) : EaseValue(ease_, p); }

void Tween::begin() {
    if (begun_) return;
    begun_ = true;
    driver_->Begin();
}

void Tween::applyProgress(float p) {
    // Mirrored before easing, so odd loops retrace the same curve: 0.25 becomes 0.75.
    if (loopType_ == LoopType::Yoyo && loop_ % 2 == 1) p = 1 - p;
    driver_->Apply(eased(p));
}

void Tween::ApplyNow() {
    begin();
    applyProgress(1);
}

void Tween::finish(bool runCallback) {
    finished_ = true;
    completed_ = true;
    if (runCallback && onComplete_ && !targetDestroyed()) {
        auto f = onComplete_;  // the callback may drop the last reference to this tween's owner
        f();
    }
}

void Tween::Advance(float dt) {
    if (finished_ || paused_) return;
    if (targetDestroyed()) {
        finished_ = true;
        return;
    }
    if (delay_ > 0) {
        delay_ -= dt;
        if (delay_ > 0) return;
        // The overshoot goes into the tween: a 0.1 s delay and a 0.25 s step leave 0.15 s.
        dt = -delay_;
        delay_ = 0;
    }
    begin();
    if (duration_ <= 0) {
        applyProgress(1);
        if (onUpdate_) onUpdate_();
        if (!finished_) finish(true);
        return;
    }
    elapsed_ += dt;
    int guard = 0;
    // The final loop is not rolled over, so elapsed_ can reach duration_ and set last. With
    // duration 1, 3 loops and a step of 2.5, loop_ becomes 2 and elapsed_ 0.5.
    while (elapsed_ >= duration_ && (loops_ < 0 || loop_ + 1 < loops_)) {
        elapsed_ -= duration_;
        ++loop_;
        if (loopType_ == LoopType::Incremental) driver_->Shift();
        if (++guard > 10000) elapsed_ = std::fmod(elapsed_, duration_);
    }
    bool last = loops_ >= 0 && elapsed_ >= duration_;
    applyProgress(last ? 1.0f : elapsed_ / duration_);
    if (onUpdate_) {
        auto f = onUpdate_;
        f();
        // The callback may have killed this tween or destroyed its target.
        if (finished_ || targetDestroyed()) return;
    }
    if (last) finish(true);
}

void Tween::Complete() {
    if (finished_) return;
    begin();
    if (loops_ > 0) {
        while (loop_ + 1 < loops_) {
            ++loop_;
            if (loopType_ == LoopType::Incremental) driver_->Shift();
        }
    }
    if (!targetDestroyed()) applyProgress(1);
    elapsed_ = duration_;
    finish(false);
}

void Tween::Kill(bool complete) {
    if (finished_) return;
    if (!complete) {
        finished_ = true;
        return;
    }
    auto f = std::exchange(onComplete_, nullptr);
    Complete();
    if (f && !targetDestroyed()) f();
}

}  // namespace platform
