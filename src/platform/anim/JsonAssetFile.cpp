#include "platform/anim/JsonAssetFile.h"

#include <fstream>
#include <sstream>

#include "platform/core/Asset.h"

namespace platform {

JsonAssetFile::json JsonAssetFile::Read(const std::string& path) {
    std::ifstream in(Assets::FullPath(path), std::ios::binary);
    if (!in) throw AssetError(Assets::FullPath(path) + ": cannot open file");
    std::stringstream ss;
    ss << in.rdbuf();
    return ParseText(ss.str(), path);
}

JsonAssetFile::json JsonAssetFile::ParseText(const std::string& text, const std::string& path) {
    try {
        return json::parse(text);
    } catch (const json::parse_error& e) {
        throw AssetError(Assets::FullPath(path) + ": not valid JSON: " + e.what());
    }
}

void JsonAssetFile::Fail(const std::string& where, const std::string& what) const {
    throw AssetError(Assets::FullPath(path_) + ": " + (where.empty() ? "" : where + ": ") + what);
}

float JsonAssetFile::Number(const json& j, const std::string& where) const {
    if (!j.is_number()) Fail(where, "expected a number, got " + j.dump());
    return j.get<float>();
}

const JsonAssetFile::json& JsonAssetFile::Object(const json& j, const std::string& where) const {
    if (!j.is_object()) Fail(where, "expected an object");
    return j;
}

const JsonAssetFile::json& JsonAssetFile::Array(const json& j, const std::string& where) const {
    if (!j.is_array()) Fail(where, "expected an array");
    return j;
}

std::string JsonAssetFile::Text(const json& j, const std::string& where) const {
    if (!j.is_string()) Fail(where, "expected a string, got " + j.dump());
    return j.get<std::string>();
}

bool JsonAssetFile::Bool(const json& j, const std::string& where) const {
    if (!j.is_boolean()) Fail(where, "expected true or false, got " + j.dump());
    return j.get<bool>();
}

float JsonAssetFile::NumberOr(const json& obj, const char* key, float fallback, const std::string& where) const {
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    return Number(*it, where.empty() ? key : where + "." + key);
}

bool JsonAssetFile::BoolOr(const json& obj, const char* key, bool fallback, const std::string& where) const {
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    return Bool(*it, where.empty() ? key : where + "." + key);
}

}  // namespace platform
