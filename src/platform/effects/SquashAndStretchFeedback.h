#pragma once
// Scales a transform along one axis by a curve over time, the other two axes inversely so the
// volume holds. The curve runs over normalized time 0..1; its value v becomes the axis factor
// remapZero + (remapOne - remapZero) * v * intensity. The pose it started from returns at the end.
#include "platform/anim/AnimationCurve.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/effects/Feedback.h"

namespace platform {

enum class SquashAxis { X, Y, Z };

class SquashAndStretchFeedback : public Feedback {
public:
    Ref<Transform> target;
    SquashAxis axis = SquashAxis::Z;
    float duration = 0.2f;
    float remapZero = 1;
    float remapOne = 2;
    AnimationCurve curve = AnimationCurve::Flat({{0, 0}, {0.5f, 1}, {1, 0}});

    void Play(Vector3 position, float intensity) override;
    void Stop() override;
    void Tick(float dt) override;
    bool IsPlaying() const override { return playing_; }

    // The axis factor for a normalized time, at the intensity of the current play.
    float FactorAt(float normalizedTime) const;

private:
    void apply(float factor);
    bool playing_ = false;
    float elapsed_ = 0;
    float intensity_ = 1;
    Vector3 restScale_ = Vector3::One();
};

}  // namespace platform
