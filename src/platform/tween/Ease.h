#pragma once
// Easing curves: progress 0..1 in, eased progress out (Back and Elastic overshoot 0..1).
namespace platform {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    InElastic, OutElastic, InOutElastic,
};

// The ease a tween uses when none is set.
inline constexpr Ease DefaultEase = Ease::OutQuad;

float EaseValue(Ease ease, float t);

}  // namespace platform
