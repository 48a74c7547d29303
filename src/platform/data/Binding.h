#pragma once
// A call by name that scene data binds to a UI event or an animation event:
//   {"target": "/Canvas/StageManager", "component": "StageManager", "method": "NextButton", "arg": 3}
// Loading checks that the component type and method exist, that the target carries the component
// and that the argument suits the method.
#include <string>
#include <vector>

#include "platform/core/FieldReader.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace platform::data {

struct Binding {
    Binding() = default;
    Binding(Ref<GameObject> target_, std::string component_, std::string method_, MethodArg arg_ = {});

    Ref<GameObject> target;
    std::string component;
    std::string method;
    MethodArg arg;
    Ref<GameObject> objectArg;  // an object argument, read as missing once destroyed

    // Calls the method on the target's component; false (and a log line) when it cannot.
    bool Invoke() const;
    static void InvokeAll(const std::vector<Binding>& bindings);
    static void Describe(StructFields<Binding>& f);
};

}  // namespace platform::data
