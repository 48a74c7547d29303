#pragma once
// A state machine asset: parameters, states with clips, a default state and transitions. JSON:
//   { "parameters": [{"name": "isWalk", "type": "bool", "default": false},
//                    {"name": "Speed", "type": "float", "default": 0}, {"name": "hit", "type": "trigger"}],
//     "states": [{"name": "Idle", "clip": "anim/idle.json", "speed": 1, "loop": true}, ...],
//     "defaultState": "Idle",
//     "transitions": [{"from": "Idle" | "any", "to": "Walk",
//                      "conditions": [{"parameter": "isWalk", "op": "==", "value": true}],
//                      "hasExitTime": false, "exitTime": 0.9, "duration": 0.25}] }
// A state's "clip" is an assets path or an inline clip object. Ops: "==", "!=", ">", "<"; a trigger
// condition names only its parameter.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/anim/AnimatorParameter.h"
#include "platform/anim/AnimatorState.h"
#include "platform/anim/AnimatorTransition.h"
#include "platform/core/Asset.h"

namespace platform {

class AnimatorController : public Asset {
public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;  // in evaluation order
    int defaultState = 0;

    int FindParameter(const std::string& name) const;  // -1 when missing
    int FindState(const std::string& name) const;      // -1 when missing

    // Throws AssetError naming `path` and what is wrong.
    static std::shared_ptr<AnimatorController> Parse(const std::string& jsonText, const std::string& path);
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& root, const std::string& path);
    static std::shared_ptr<AnimatorController> Load(const std::string& path);  // through Assets (cached)
};

}  // namespace platform
