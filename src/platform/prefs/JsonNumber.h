#pragma once
// JSON number text for the files the game writes: floating values always carry a decimal point
// (so a reader keeps their kind) and use the shortest text that reads back to the same value.
#include <cstdint>
#include <string>

namespace platform::json {

std::string Double(double v);  // "500.0", "0.1", "1.0e+20"; "null" for NaN and infinities
std::string Float(float v);    // shortest text of the float itself: 0.1f gives "0.1"
std::string Int(int64_t v);
std::string Text(const std::string& s);  // quoted and escaped; UTF-8 kept as it stands

}  // namespace platform::json
