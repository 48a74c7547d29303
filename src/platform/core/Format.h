#pragma once
// Composite formatting in the "{0}/{1}" style the game's texts use: {N} and {N:F2} / {N:D3} / {N:N0}.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

// One already-typed argument of Format.
class FormatArg {
public:
    FormatArg(int v) : kind_(Kind::Int), i_(v) {}
    FormatArg(long v) : kind_(Kind::Int), i_(v) {}
    FormatArg(long long v) : kind_(Kind::Int), i_(v) {}
    FormatArg(unsigned v) : kind_(Kind::Int), i_(v) {}
    // size_t and friends; values above INT64_MAX render as INT64_MAX.
    FormatArg(unsigned long v) : kind_(Kind::Int), i_(v > static_cast<unsigned long>(INT64_MAX) ? INT64_MAX : static_cast<int64_t>(v)) {}
    FormatArg(unsigned long long v) : kind_(Kind::Int), i_(v > static_cast<unsigned long long>(INT64_MAX) ? INT64_MAX : static_cast<int64_t>(v)) {}
    FormatArg(float v) : kind_(Kind::Float), d_(v) {}
    FormatArg(double v) : kind_(Kind::Double), d_(v) {}
    FormatArg(bool v) : kind_(Kind::Text), s_(v ? "True" : "False") {}
    FormatArg(const char* v) : kind_(Kind::Text), s_(v) {}
    FormatArg(std::string v) : kind_(Kind::Text), s_(std::move(v)) {}
    FormatArg(Vector2 v) : kind_(Kind::Text), s_(v.ToString()) {}
    FormatArg(Vector3 v) : kind_(Kind::Text), s_(v.ToString()) {}
    FormatArg(Quaternion v) : kind_(Kind::Text), s_(v.ToString()) {}
    FormatArg(Color v) : kind_(Kind::Text), s_(v.ToString()) {}
    // fmt is the text after ':' ("F2", "D3", "N0", "X", "P1", "E3", "0.00", ...); an unknown or
    // inapplicable fmt renders the plain form. Text arguments ignore the fmt.
    std::string Render(const std::string& fmt) const;

private:
    enum class Kind { Int, Float, Double, Text } kind_;
    int64_t i_ = 0;
    double d_ = 0;
    std::string s_;
};

// {N[,alignment][:fmt]}; "{{" and "}}" are literal braces. A placeholder whose index has no
// argument, or that is malformed, is copied to the output unchanged.
std::string FormatList(const std::string& pattern, const std::vector<FormatArg>& args);

template <class... A>
std::string Format(const std::string& pattern, A&&... args) {
    return FormatList(pattern, {FormatArg(std::forward<A>(args))...});
}

// Plain text of a number the way the game's log lines print it: floats in shortest round-trip form.
std::string ToText(float v);
std::string ToText(double v);

// Fixed-point text with `decimals` digits after '.', as "{0:F<decimals>}" renders it: the shortest
// round-trip digits rounded half away from zero; a result of all zeros carries no minus sign.
std::string FormatFixed(float v, int decimals);
std::string FormatFixed(double v, int decimals);

}  // namespace platform
