#pragma once
// A value over time given by keys joined with cubic Hermite segments (the keys' tangents).
// Outside the keys the curve holds the first or last value.
#include <initializer_list>
#include <vector>

#include "platform/anim/Keyframe.h"

namespace platform {

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Keys of (time, value) with zero tangents.
    static AnimationCurve Flat(std::initializer_list<std::pair<float, float>> timeValues);
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float v);

    float Evaluate(float time) const;
    // Inserts keeping the keys sorted; returns its index.
    int AddKey(Keyframe k);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    void ClearKeys() { keys_.clear(); }
    const std::vector<Keyframe>& keys() const { return keys_; }
    void set_keys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(keys_.size()); }
    const Keyframe& operator[](int i) const { return keys_.at(static_cast<size_t>(i)); }
    float startTime() const { return keys_.empty() ? 0.0f : keys_.front().time; }
    float endTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

    static void Describe(StructFields<AnimationCurve>& f) { f.Field("keys", &AnimationCurve::keys_); }

private:
    void sort();
    std::vector<Keyframe> keys_;
};

}  // namespace platform
