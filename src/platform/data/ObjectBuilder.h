#pragma once
// Turns the objects of one scene or template file into live objects in two passes: first every
// object, component and nested template instance (with its overrides), then every field value, so
// links can name any object of the file. Creation calls are held back for the caller to run. On a
// fault everything made so far is destroyed and a DataError names the file and the JSON pointer
// (found from the faulty value when needed: a build that succeeds makes none).
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Object.h"
#include "platform/data/LinkScope.h"

namespace platform {
class Component;
class Engine;
class GameObject;
class Prefab;
class Transform;
struct FieldInfo;
struct TypeInfo;
}  // namespace platform

namespace platform::data {

class JsonPrefab;

class ObjectBuilder {
public:
    using json = nlohmann::json;
    explicit ObjectBuilder(Engine& engine);
    ObjectBuilder(const ObjectBuilder&) = delete;
    ObjectBuilder& operator=(const ObjectBuilder&) = delete;
    ~ObjectBuilder();

    // A scene file's objects at the active scene's roots, in file order.
    std::vector<GameObject*> BuildScene(const json& doc, const std::string& file);
    // A template's root under `parent` (nullptr: a root of the active scene).
    GameObject* BuildTemplate(const JsonPrefab& prefab, Transform* parent);

private:
    struct PendingField {
        const FieldInfo* info;
        size_t order;  // declaration order: fields are set in it
        const json* value;
        const LinkScope* scope;
    };
    struct PendingComponent {
        Component* component;
        const TypeInfo* type;
        std::vector<PendingField> fields;
    };

    struct Members;
    GameObject* buildEntry(const json& j, Transform* parent, LinkScope& scope);
    GameObject* buildObject(const Members& m, Transform* parent, LinkScope& scope);
    GameObject* buildInstance(const Members& m, Transform* parent, LinkScope& scope);
    void buildChildren(GameObject& go, const Members& m, LinkScope& scope);
    void addComponents(GameObject& go, const json& list, const LinkScope& scope);
    void applyProperties(GameObject& go, const Members& m, const LinkScope& scope);
    void applyOverrides(GameObject& root, const json& overrides, const LinkScope& scope, const std::string& templatePath);
    void applyOverride(GameObject& go, const json& j, const LinkScope& scope);
    void overrideComponents(GameObject& go, const json& j, const LinkScope& scope);
    void setFields(PendingComponent& p, const json& fields, const LinkScope& scope);
    void readFields();
    std::shared_ptr<const JsonPrefab> loadTemplate(const json& at, const LinkScope& scope);
    LinkScope& newScope(const std::string& file, const json& doc);
    void rename(GameObject& go, const json& name);
    void cleanup();

    Engine& engine_;
    Transform* outerParent_ = nullptr;
    LinkScope::Renames renames_;
    std::vector<std::unique_ptr<LinkScope>> scopes_;
    std::vector<PendingComponent> pending_;
    std::unordered_map<const Component*, size_t> pendingIndex_;
    std::vector<std::shared_ptr<const JsonPrefab>> templates_;  // the JSON pending fields point into
    std::vector<Ref<GameObject>> made_;                          // top-level objects, for cleanup
};

}  // namespace platform::data
