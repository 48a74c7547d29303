#include "platform/core/Asset.h"

#include <map>

namespace platform {

namespace {
struct AssetTable {
    std::string root = ".";
    std::unordered_map<std::type_index, Assets::Loader> loaders;
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<Asset>> cache;
};
AssetTable& table() {
    static AssetTable t;
    return t;
}
}  // namespace

void Assets::SetRoot(const std::string& dir) { table().root = dir; }
const std::string& Assets::Root() { return table().root; }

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
    std::shared_ptr<Asset> asset = loader->second(path);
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
