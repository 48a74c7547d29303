#pragma once
// What a tween moves: reads the start value when it begins, writes the value for an eased progress.
#include <functional>

#include "platform/core/Math.h"

namespace platform {

class TweenDriver {
public:
    virtual ~TweenDriver() = default;
    virtual void Begin() = 0;             // capture the start value
    virtual void Apply(float eased) = 0;  // 0 start, 1 end; may overshoot
    virtual void Shift() = 0;             // incremental loops: the next loop continues from the end
};

inline float TweenLerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vector2 TweenLerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
inline Vector3 TweenLerp(Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); }
inline Color TweenLerp(Color a, Color b, float t) { return a + (b + a * -1.0f) * t; }
inline Quaternion TweenLerp(Quaternion a, Quaternion b, float t) { return Quaternion::SlerpUnclamped(a, b, t); }
inline float TweenDiff(float a, float b) { return b - a; }
inline Vector2 TweenDiff(Vector2 a, Vector2 b) { return b - a; }
inline Vector3 TweenDiff(Vector3 a, Vector3 b) { return b - a; }
inline Color TweenDiff(Color a, Color b) { return b + a * -1.0f; }

template <class T>
class ValueDriver : public TweenDriver {
public:
    ValueDriver(std::function<T()> get, std::function<void(T)> set, T end)
        : get_(std::move(get)), set_(std::move(set)), end_(end) {}
    void Begin() override { start_ = get_(); }
    void Apply(float eased) override { set_(TweenLerp(start_, end_, eased)); }
    void Shift() override {
        if constexpr (std::is_same_v<T, Quaternion>) {
            Quaternion step = end_ * Quaternion::Inverse(start_);
            start_ = end_;
            end_ = step * end_;
        } else {
            T d = TweenDiff(start_, end_);
            start_ = end_;
            end_ = start_ + d;
        }
    }

private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T start_{};
    T end_;
};

}  // namespace platform
