/*
 * Reads a template file, insists on a single root object and wraps the JSON in a shared prefab. If
 * an engine is current, the prefab is built once while listed under its path in a static map, and
 * the resulting object is destroyed again. A request for the same path during that build gets the
 * half-loaded prefab from the map; other paths go to Assets. The map entry lasts only as long as
 * the trial, also when the trial throws.
 */
#include "platform/data/JsonPrefab.h"

#include <map>

#include "platform/core/Engine.h"
#include "platform/data/DataError.h"
#include "platform/data/DataFile.h"
#include "platform/data/ObjectBuilder.h"

namespace platform::data {

namespace {

std::map<std::string, std::shared_ptr<JsonPrefab>>& loading() {
    static std::map<std::string, std::shared_ptr<JsonPrefab>> m;
    return m;
}

struct LoadingEntry {
    std::string path;
    LoadingEntry(std::string p, std::shared_ptr<JsonPrefab> prefab) : path(std::move(p)) { loading()[path] = std::move(prefab); }
    ~LoadingEntry() { loading().erase(path); }
    LoadingEntry(const LoadingEntry&) = delete;
    LoadingEntry& operator=(const LoadingEntry&) = delete;
};

void checkOneRoot(const nlohmann::json& doc, const std::string& file) {
    if (!doc.is_object() || !doc.contains("objects") || !doc.at("objects").is_array())
        throw DataError(file, "", "expected an object with \"objects\"");
    size_t n = doc.at("objects").size();
    if (n != 1)
        throw DataError(file, "/objects", "a template holds exactly one root object, found " + std::to_string(n));
    for (auto& [key, value] : doc.items())
        if (key != "objects" && key != "comment") throw DataError(file, "/" + key, "unknown key \"" + key + "\"");
}

}  // namespace

// The file name is taken before the path is moved, and root_ points into doc_, so doc_ must stay
// declared first. The document must have a non-empty "objects" array, which checkOneRoot makes
// sure of in LoadFile.
JsonPrefab::JsonPrefab(std::string path, nlohmann::json doc)
    : doc_(std::move(doc)), root_(&doc_.at("objects").at(0)), file_(DataFile::DisplayName(path)) {
    set_path(std::move(path));
    const auto& root = rootObject();
    rootName_ = root.contains("name") && root.at("name").is_string() ? root.at("name").get<std::string>() : "GameObject";
}

GameObject* JsonPrefab::Build(Engine& engine, Transform* parent) const {
    ObjectBuilder builder(engine);
    return builder.BuildTemplate(*this, parent);
}

std::shared_ptr<Prefab> JsonPrefab::LoadFile(const std::string& path) {
    nlohmann::json doc = DataFile::Read(path, "template");
    checkOneRoot(doc, DataFile::DisplayName(path));
    auto prefab = std::make_shared<JsonPrefab>(path, std::move(doc));
    // Without a current engine there is no trial, and the root name stays the one the constructor
    // read.
    if (Engine::hasCurrent()) {
        LoadingEntry entry(path, prefab);
        Engine& engine = Engine::current();
        GameObject* trial = prefab->Build(engine, nullptr);
        prefab->rootName_ = trial->name();  // a variant's root takes the name of the template it nests
        engine.DestroyImmediate(trial);
    }
    return prefab;
}

std::shared_ptr<Prefab> JsonPrefab::Load(const std::string& path) {
    if (auto it = loading().find(path); it != loading().end()) return it->second;
    return Assets::Load<Prefab>(path);
}

}  // namespace platform::data
