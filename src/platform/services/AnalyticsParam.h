#pragma once
#include <concepts>
#include <cstdint>
#include <string>
#include <variant>

namespace platform {

// One named event parameter: text, 64-bit integer or 64-bit floating point. Integers of any width
// widen to int64_t and floats to double, so {"Stage", level} and {"AvgFPS", fps} pick their kind.
struct AnalyticsParam {
    using Value = std::variant<std::string, int64_t, double>;
    std::string name;
    Value value;

    AnalyticsParam(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
    AnalyticsParam(std::string n, const char* v) : name(std::move(n)), value(std::string(v)) {}
    template <std::integral I>
        requires(!std::same_as<I, bool>)
    AnalyticsParam(std::string n, I v) : name(std::move(n)), value(static_cast<int64_t>(v)) {}
    template <std::floating_point F>
    AnalyticsParam(std::string n, F v) : name(std::move(n)), value(static_cast<double>(v)) {}
    AnalyticsParam(std::string n, bool v) = delete;  // say "true"/"false" as text
};

}  // namespace platform
