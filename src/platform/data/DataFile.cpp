#include "platform/data/DataFile.h"

#include <filesystem>
#include <unordered_map>

#include "platform/core/Asset.h"
#include "platform/core/FileBytes.h"
#include "platform/core/JsonParser.h"
#include "platform/data/DataError.h"

namespace platform::data {

std::string DataFile::DisplayName(const std::string& assetPath) { return Assets::FullPath(assetPath); }

bool DataFile::Exists(const std::string& assetPath) {
    std::error_code ec;
    // Anything there counts: a folder or pipe in a file's place is an error when read, not a missing file.
    return std::filesystem::exists(Assets::FullPath(assetPath), ec);
}

namespace {

std::string readText(const std::string& assetPath, const std::string& kind) {
    if (!DataFile::Exists(assetPath)) throw AssetError("no " + kind + " at \"" + assetPath + "\"");
    // Read straight into one string: these files are most of what a stage load reads.
    std::string text;
    std::string error;
    if (!ReadFileBytes(Assets::FullPath(assetPath), text, error))
        throw DataError(DataFile::DisplayName(assetPath), "", "cannot be read: " + error);
    return text;
}

nlohmann::json parse(const std::string& assetPath, const std::string& text) {
    nlohmann::json doc;
    JsonParser::Fault fault;
    if (!JsonParser::Parse(text, doc, fault))
        throw DataError(DataFile::DisplayName(assetPath), fault.pointer,
                        "not valid JSON at line " + std::to_string(fault.line) + ", column " +
                            std::to_string(fault.column) + ": " + fault.what);
    return doc;
}

struct CachedDoc {
    std::string text;
    std::shared_ptr<const nlohmann::json> doc;
};

}  // namespace

nlohmann::json DataFile::Read(const std::string& assetPath, const std::string& kind) {
    return parse(assetPath, readText(assetPath, kind));
}

std::shared_ptr<const nlohmann::json> DataFile::ReadCached(const std::string& assetPath, const std::string& kind) {
    // Keyed by the full path, so another assets folder never sees this one's files.
    static std::unordered_map<std::string, CachedDoc> cache;
    std::string text = readText(assetPath, kind);
    const std::string full = Assets::FullPath(assetPath);
    if (auto it = cache.find(full); it != cache.end() && it->second.text == text) return it->second.doc;
    auto doc = std::make_shared<const nlohmann::json>(parse(assetPath, text));
    cache[full] = CachedDoc{std::move(text), doc};
    return doc;
}

}  // namespace platform::data
