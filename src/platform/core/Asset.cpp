#include "platform/core/Asset.h"

#include <filesystem>

#include "platform/core/JsonParser.h"

namespace platform {

namespace {
using CacheKey = std::pair<std::string, std::type_index>;
struct CacheKeyHash {
    size_t operator()(const CacheKey& k) const { return std::hash<std::string>{}(k.first) ^ k.second.hash_code(); }
};
struct AssetTable {
    std::string root = ".";
    std::string packagedRoot;  // empty: the root
    std::unordered_map<std::type_index, Assets::Loader> loaders;
    // Looked up for every asset field of every object built: hashed, not ordered.
    std::unordered_map<CacheKey, std::shared_ptr<Asset>, CacheKeyHash> cache;
};
// Never destroyed: freeing every cached asset one by one at exit is work nobody waits for.
AssetTable& table() {
    static AssetTable* t = new AssetTable;
    return *t;
}
}  // namespace

// Absolute, so that a folder whose path begins with "file" is never taken for an address.
void Assets::SetRoot(const std::string& dir) {
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::absolute(dir, ec);
    table().root = ec ? dir : full.lexically_normal().string();
    if (table().root.size() > 1 && table().root.back() == '/') table().root.pop_back();
    table().packagedRoot.clear();
}
const std::string& Assets::Root() { return table().root; }

void Assets::SetPackagedRoot(const std::string& dirOrUrl) { table().packagedRoot = dirOrUrl; }
const std::string& Assets::PackagedRoot() {
    return table().packagedRoot.empty() ? table().root : table().packagedRoot;
}

std::string Assets::FullPath(const std::string& path) {
    if (!path.empty() && path[0] == '/') return path;
    return table().root + "/" + path;
}

void Assets::RegisterLoader(std::type_index type, Loader loader) { table().loaders[type] = std::move(loader); }

std::shared_ptr<Asset> Assets::Load(const std::string& path, std::type_index type) {
    auto& t = table();
    auto key = std::make_pair(path, type);
    if (auto it = t.cache.find(key); it != t.cache.end()) return it->second;
    auto loader = t.loaders.find(type);
    if (loader == t.loaders.end())
        throw AssetError(FullPath(path) + ": no loader for assets of type " + type.name());
    std::shared_ptr<Asset> asset;
    try {
        asset = loader->second(path);
    } catch (const nlohmann::json::exception& e) {
        // A loader's unchecked step into its JSON still names the file, never ends the game unnamed.
        throw AssetError(FullPath(path) + ": " + JsonParser::ShortWhat(e));
    }
    if (!asset) throw AssetError(FullPath(path) + ": missing asset");
    asset->set_path(path);
    t.cache[key] = asset;
    return asset;
}

void Assets::Put(const std::string& path, std::type_index type, std::shared_ptr<Asset> asset) {
    if (asset) asset->set_path(path);
    table().cache[std::make_pair(path, type)] = std::move(asset);
}

void Assets::ClearCache() { table().cache.clear(); }

}  // namespace platform
