#pragma once
#include <vector>

namespace platform {

enum class ConditionOp { Equals, NotEquals, Greater, Less, Trigger };

struct AnimatorCondition {
    int parameter = -1;  // index into the controller's parameters
    ConditionOp op = ConditionOp::Equals;
    float threshold = 0;  // bools compare as 0 / 1
};

struct AnimatorTransition {
    static constexpr int AnyState = -1;
    int from = AnyState;  // state index, or AnyState
    int to = 0;
    std::vector<AnimatorCondition> conditions;  // all must hold
    bool hasExitTime = false;
    float exitTime = 1;   // normalized time of the source state
    float duration = 0;   // blend, in seconds
    bool canTransitionToSelf = false;  // for AnyState transitions
};

}  // namespace platform
