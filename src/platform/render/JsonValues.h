#pragma once
// Reading engine values from asset JSON, with errors that name the file and the key.
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/Math.h"

namespace platform::render {

// [r,g,b] / [r,g,b,a] in 0..1, or "#rrggbb" / "#rrggbbaa".
Color JsonColor(const nlohmann::json& v, const std::string& file, const std::string& key);
Vector2 JsonVector2(const nlohmann::json& v, const std::string& file, const std::string& key);
Vector3 JsonVector3(const nlohmann::json& v, const std::string& file, const std::string& key);
float JsonFloat(const nlohmann::json& v, const std::string& file, const std::string& key);
std::string JsonString(const nlohmann::json& v, const std::string& file, const std::string& key);
nlohmann::json ParseJson(const std::string& text, const std::string& file);

}  // namespace platform::render
