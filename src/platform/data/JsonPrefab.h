#pragma once
// A template (prefab) read from a JSON file holding exactly one root object. Loading it also
// builds it once and throws the result away, so a faulty template fails when it is loaded rather
// than when the game first instantiates it.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/Asset.h"

namespace platform::data {

class JsonPrefab : public Prefab {
public:
    JsonPrefab(std::string path, nlohmann::json doc);

    // The objects, creation held back (Engine::Instantiate runs it); throws DataError on a fault.
    GameObject* Build(Engine& engine, Transform* parent) const override;
    const std::string& rootName() const override { return rootName_; }

    const nlohmann::json& rootObject() const { return *root_; }
    // The whole file, where the pointers of faulty values are found.
    const nlohmann::json& document() const { return doc_; }
    // The file's name in messages.
    const std::string& file() const { return file_; }

    // The loader registered for Prefab assets.
    static std::shared_ptr<Prefab> LoadFile(const std::string& path);
    // Assets::Load<Prefab>, except that a template still being loaded (one whose fields link to
    // itself) is handed out as it is.
    static std::shared_ptr<Prefab> Load(const std::string& path);

private:
    nlohmann::json doc_;
    const nlohmann::json* root_;  // doc_'s one root object
    std::string file_;
    std::string rootName_;
};

}  // namespace platform::data
