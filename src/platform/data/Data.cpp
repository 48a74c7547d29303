/*
 * Connects the data loaders to the asset system and the engine. Install sets the assets folder
 * first, because the layer table it then reads is found through that folder.
 */
#include "platform/data/Data.h"

#include "platform/core/Engine.h"
#include "platform/core/FileBytes.h"
#include "platform/data/DataError.h"
#include "platform/data/DataFile.h"
#include "platform/data/JsonPointer.h"

namespace platform::data {

namespace {

// A missing file is an AssetError naming the asset path; one that exists but cannot be read is a
// DataError naming the file.
std::shared_ptr<TextAsset> loadText(const std::string& path) {
    if (!DataFile::Exists(path)) throw AssetError("no file at \"" + path + "\"");
    auto asset = std::make_shared<TextAsset>();
    std::string error;
    if (!ReadFileBytes(Assets::FullPath(path), asset->text, error))
        throw DataError(DataFile::DisplayName(path), "", "cannot be read: " + error);
    return asset;
}

// layers.json: {"Player": 9, ...} names the layers that scene files may write by name.
void readLayerNames(Engine& engine) {
    const std::string path = "layers.json";
    if (!DataFile::Exists(path)) return;
    nlohmann::json doc = DataFile::Read(path, "layer table");
    const std::string file = DataFile::DisplayName(path);
    if (!doc.is_object()) throw DataError(file, "", "expected an object from layer name to number");
    for (auto& [name, number] : doc.items()) {
        // Starts out of range. {"Player": 9} names layer 9, while 32 or -1 is refused with a
        // pointer to that name's entry.
        int layer = -1;
        if (!JsonParser::ToInt(number, layer) || layer < 0 || layer > 31)
            throw DataError(file, JsonPointer::Child("", name), "expected a layer number in 0..31");
        engine.SetLayerName(layer, name);
    }
}

}  // namespace

void Install(Engine& engine, const std::string& assetsDir) {
    // The comparison has to come before SetRoot, which replaces the old folder. Installing the
    // same folder again keeps the cache.
    if (Assets::Root() != assetsDir) Assets::ClearCache();  // cached paths belong to the old folder
    Assets::SetRoot(assetsDir);
    Assets::RegisterLoader<Prefab>(JsonPrefab::LoadFile);
    Assets::RegisterLoader<TextAsset>(loadText);
    readLayerNames(engine);
    engine.SetSceneBuilder(SceneLoader::Build);
}

}  // namespace platform::data
