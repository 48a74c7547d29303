/*
 * Parses asset JSON and hands out checked values, throwing AssetError at the first mismatch.
 * Callers pass the value together with `where`, its place in the document, and the typed readers
 * route their errors through Fail, which puts the full file path in front. Object and Array return
 * the same reference they were given, so a check can wrap an expression.
 */
#include "platform/anim/JsonAssetFile.h"

#include "platform/core/Asset.h"
#include "platform/core/FileBytes.h"
#include "platform/core/JsonParser.h"

namespace platform {

JsonAssetFile::json JsonAssetFile::Read(const std::string& path) {
    std::string text, error;
    if (!ReadFileBytes(Assets::FullPath(path), text, error))
        throw AssetError(Assets::FullPath(path) + ": cannot open file (" + error + ")");
    return ParseText(text, path);
}

JsonAssetFile::json JsonAssetFile::ParseText(const std::string& text, const std::string& path) {
    return JsonParser::ParseAsset(text, Assets::FullPath(path));
}

// For example, where "states[0].name" gives "<full path>: states[0].name: <what>". An empty
// `where`, used for the root, drops the middle part.
void JsonAssetFile::Fail(const std::string& where, const std::string& what) const {
    throw AssetError(Assets::FullPath(path_) + ": " + (where.empty() ? "" : where + ": ") + what);
}

float JsonAssetFile::Number(const json& j, const std::string& where) const {
    if (!j.is_number()) Fail(where, "expected a number, got " + JsonParser::Preview(j));
    float v = 0;
    if (!JsonParser::ToFloat(j, v)) Fail(where, "number " + j.dump() + " is out of range");
    return v;
}

int JsonAssetFile::Int(const json& j, const std::string& where) const {
    const float v = Number(j, where);
    // The upper bound is exclusive because 2147483647 has no exact float, while 2147483648 has.
    // Converting a float outside this range to int is undefined, so the test must come before the
    // cast, which turns 2.9 into 2.
    if (v < -2147483648.0f || v >= 2147483648.0f) Fail(where, "number " + j.dump() + " is out of the integer range");
    return static_cast<int>(v);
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
    if (!j.is_string()) Fail(where, "expected a string, got " + JsonParser::Preview(j));
    return j.get<std::string>();
}

bool JsonAssetFile::Bool(const json& j, const std::string& where) const {
    if (!j.is_boolean()) Fail(where, "expected true or false, got " + JsonParser::Preview(j));
    return j.get<bool>();
}

float JsonAssetFile::NumberOr(const json& obj, const char* key, float fallback, const std::string& where) const {
    auto it = obj.find(key);
    // Only an absent key gets the fallback; an explicit null goes on to Number and fails.
    if (it == obj.end()) return fallback;
    return Number(*it, where.empty() ? key : where + "." + key);
}

bool JsonAssetFile::BoolOr(const json& obj, const char* key, bool fallback, const std::string& where) const {
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    return Bool(*it, where.empty() ? key : where + "." + key);
}

}  // namespace platform
