#pragma once
// Reading an asset's JSON with errors that name the file and the place in it.
#include <nlohmann/json.hpp>
#include <string>

namespace platform {

class JsonAssetFile {
public:
    using json = nlohmann::json;
    // Reads and parses the file at an assets path; throws AssetError when unreadable or not JSON.
    static json Read(const std::string& path);
    static json ParseText(const std::string& text, const std::string& path);

    explicit JsonAssetFile(std::string path) : path_(std::move(path)) {}
    [[noreturn]] void Fail(const std::string& where, const std::string& what) const;
    const std::string& path() const { return path_; }

    float Number(const json& j, const std::string& where) const;
    int Int(const json& j, const std::string& where) const;  // a number within an int's range, truncated
    const json& Object(const json& j, const std::string& where) const;
    const json& Array(const json& j, const std::string& where) const;
    std::string Text(const json& j, const std::string& where) const;
    bool Bool(const json& j, const std::string& where) const;
    // Optional members with defaults; present but mistyped is an error.
    float NumberOr(const json& obj, const char* key, float fallback, const std::string& where) const;
    bool BoolOr(const json& obj, const char* key, bool fallback, const std::string& where) const;

private:
    std::string path_;
};

}  // namespace platform
