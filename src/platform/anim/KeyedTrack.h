#pragma once
// Values keyed in time, read back by interpolating between the two keys around a time: straight
// (linear) or easing in and out of every key (smooth).
#include <algorithm>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

enum class KeyInterpolation { Linear, Smooth };

inline float InterpolateKeys(float a, float b, float f) { return a + (b - a) * f; }
inline Vector3 InterpolateKeys(Vector3 a, Vector3 b, float f) { return Vector3::LerpUnclamped(a, b, f); }
inline Quaternion InterpolateKeys(Quaternion a, Quaternion b, float f) { return Quaternion::Slerp(a, b, f); }

template <class T>
struct KeyedTrack {
    std::vector<float> times;  // ascending
    std::vector<T> values;
    KeyInterpolation interpolation = KeyInterpolation::Linear;

    bool empty() const { return times.empty(); }
    void Add(float time, T value) {
        times.push_back(time);
        values.push_back(value);
    }
    T Sample(float t) const {
        if (times.empty()) return T{};
        if (t <= times.front()) return values.front();
        if (t >= times.back()) return values.back();
        size_t hi = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), t) - times.begin());
        size_t lo = hi - 1;
        float span = times[hi] - times[lo];
        float f = span > 0 ? (t - times[lo]) / span : 1.0f;
        if (interpolation == KeyInterpolation::Smooth) f = f * f * (3 - 2 * f);
        return InterpolateKeys(values[lo], values[hi], f);
    }
};

}  // namespace platform
