#include "platform/effects/SquashAndStretchFeedback.h"

#include <algorithm>
#include <cmath>

namespace platform {

void SquashAndStretchFeedback::Play(Vector3 /*position*/, float intensity) {
    Transform* t = target.get();
    if (!active || !t) return;
    // A replay mid-squash keeps the rest scale of the first, so repeated plays do not drift.
    if (!playing_) restScale_ = t->localScale();
    playing_ = true;
    elapsed_ = 0;
    intensity_ = intensity;
    apply(FactorAt(0));
}

void SquashAndStretchFeedback::Stop() {
    if (!playing_) return;
    playing_ = false;
    if (Transform* t = target.get()) t->set_localScale(restScale_);
}

float SquashAndStretchFeedback::FactorAt(float nt) const {
    return remapZero + (remapOne - remapZero) * curve.Evaluate(nt) * intensity_;
}

void SquashAndStretchFeedback::Tick(float dt) {
    if (!playing_) return;
    if (!target) {
        playing_ = false;
        return;
    }
    elapsed_ += dt;
    if (duration <= 0 || elapsed_ >= duration) {
        Stop();
        return;
    }
    apply(FactorAt(elapsed_ / duration));
}

void SquashAndStretchFeedback::apply(float factor) {
    Transform* t = target.get();
    if (!t) return;
    float along = std::max(factor, 0.01f);  // a flat or negative scale would turn the object inside out
    float across = 1.0f / std::sqrt(along);
    int a = static_cast<int>(axis);
    Vector3 s;
    for (int i = 0; i < 3; ++i) s[i] = restScale_[i] * (i == a ? along : across);
    t->set_localScale(s);
}

}  // namespace platform
