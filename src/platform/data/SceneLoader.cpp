/*
 * Reads a scene's JSON, lets an ObjectBuilder make its objects, then awakens the roots in the
 * order they were built. JSON access errors are rethrown as DataError with the scene file's
 * display name.
 */
#include "platform/data/SceneLoader.h"

#include "platform/core/Engine.h"
#include "platform/core/JsonParser.h"
#include "platform/data/DataError.h"
#include "platform/data/DataFile.h"
#include "platform/data/ObjectBuilder.h"

namespace platform::data {

void SceneLoader::Build(Engine& engine, const std::string& scene) {
    const std::string path = PathOf(scene);
    if (!DataFile::Exists(path)) throw DataError(DataFile::DisplayName(path), "", "no scene \"" + scene + "\"");
    const std::shared_ptr<const nlohmann::json> doc = DataFile::ReadCached(path, "scene");
    ObjectBuilder builder(engine);
    // Awakening one root can destroy a later one; its Ref then reads as null and the loop skips
    // it.
    std::vector<Ref<GameObject>> roots;
    try {
        for (GameObject* g : builder.BuildScene(*doc, DataFile::DisplayName(path))) roots.emplace_back(g);
    } catch (const nlohmann::json::exception& e) {
        throw DataError(DataFile::DisplayName(path), "", JsonParser::ShortWhat(e));
    }
    for (auto& r : roots)
        if (GameObject* g = r.get()) engine.Awaken(g);
}

}  // namespace platform::data
