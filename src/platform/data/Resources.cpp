/*
 * Resolves a name to a path under Resources/ and passes that path to the loader for the requested
 * type. PathOf does the search and signals failure with an empty string, which Load turns into an
 * error log and nullptr. Prefabs go through JsonPrefab, other types through Assets.
 */
#include "platform/data/Resources.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/core/Log.h"
#include "platform/data/DataFile.h"
#include "platform/data/JsonPrefab.h"

namespace platform {

namespace fs = std::filesystem;

std::string Resources::PathOf(const std::string& name, std::type_index type) {
    const std::string base = "Resources/" + name;
    if (type == std::type_index(typeid(Prefab))) return data::DataFile::Exists(base + ".json") ? base + ".json" : "";
    if (data::DataFile::Exists(base)) return base;
    // Any other kind: the file whose name without its extension is `name`, first in name order.
    fs::path full(Assets::FullPath(base));
    std::error_code ec;
    std::vector<std::string> matches;
    // With an error code passed in, a folder that cannot be opened gives an empty range instead of
    // an exception.
    for (auto& e : fs::directory_iterator(full.parent_path(), ec))
        if (e.is_regular_file() && e.path().stem() == full.filename()) matches.push_back(e.path().filename().string());
    if (matches.empty()) return "";
    // Directory order is unspecified, so sorting keeps the choice repeatable: between hit.wav and
    // hit.ogg, "hit" gives hit.ogg.
    std::sort(matches.begin(), matches.end());
    return (fs::path(base).parent_path() / matches.front()).generic_string();
}

std::shared_ptr<Asset> Resources::Load(const std::string& name, std::type_index type) {
    std::string path = PathOf(name, type);
    if (path.empty()) {
        Log::Error("no resource \"" + name + "\" in " + Assets::FullPath("Resources"));
        return nullptr;
    }
    if (type == std::type_index(typeid(Prefab))) return data::JsonPrefab::Load(path);
    return Assets::Load(path, type);
}

}  // namespace platform
