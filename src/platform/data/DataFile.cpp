#include "platform/data/DataFile.h"

#include <filesystem>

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

nlohmann::json DataFile::Read(const std::string& assetPath, const std::string& kind) {
    if (!Exists(assetPath)) throw AssetError("no " + kind + " at \"" + assetPath + "\"");
    // Read straight into one string: these files are most of what a stage load reads.
    std::string text;
    std::string error;
    if (!ReadFileBytes(Assets::FullPath(assetPath), text, error))
        throw DataError(DisplayName(assetPath), "", "cannot be read: " + error);
    nlohmann::json doc;
    JsonParser::Fault fault;
    if (!JsonParser::Parse(text, doc, fault))
        throw DataError(DisplayName(assetPath), fault.pointer,
                        "not valid JSON at line " + std::to_string(fault.line) + ", column " +
                            std::to_string(fault.column) + ": " + fault.what);
    return doc;
}

}  // namespace platform::data
