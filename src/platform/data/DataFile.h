#pragma once
// Reading a scene or template file from the assets folder.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace platform::data {

class DataFile {
public:
    // The file's name in messages: its path in the assets folder as the game sees it.
    static std::string DisplayName(const std::string& assetPath);
    // True when anything is at the path (a plain file or not).
    static bool Exists(const std::string& assetPath);
    // Parses the file; throws AssetError "no <kind> at ..." when missing, DataError when it is no
    // plain file, too large, or not JSON.
    static nlohmann::json Read(const std::string& assetPath, const std::string& kind);
    // Read, parsed again only when the file's text differs from the last read of that path: a
    // scene is loaded again on every cleared or failed stage.
    static std::shared_ptr<const nlohmann::json> ReadCached(const std::string& assetPath, const std::string& kind);
};

}  // namespace platform::data
