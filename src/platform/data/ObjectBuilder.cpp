#include "platform/data/ObjectBuilder.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <tuple>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/data/DataError.h"
#include "platform/data/JsonFieldReader.h"
#include "platform/data/JsonPointer.h"
#include "platform/data/JsonPrefab.h"

namespace platform::data {

namespace {

using json = nlohmann::json;

// Templates being built, innermost last: a template nested inside itself would never end.
thread_local std::vector<std::string> buildStack;

struct StackEntry {
    explicit StackEntry(const std::string& path) { buildStack.push_back(path); }
    ~StackEntry() { buildStack.pop_back(); }
    StackEntry(const StackEntry&) = delete;
    StackEntry& operator=(const StackEntry&) = delete;
};

[[noreturn]] void fail(const LinkScope& scope, const std::string& ptr, const std::string& what) {
    throw DataError(scope.file(), ptr, what);
}

// Run on every object and component built: lengths are compared before any bytes.
void checkKeys(const json& j, const std::string& ptr, const LinkScope& scope, std::initializer_list<std::string_view> allowed) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        bool known = false;
        for (std::string_view a : allowed) known = known || key == a;
        if (!known) fail(scope, JsonPointer::Child(ptr, key), "unknown key \"" + key + "\"");
    }
}

const json& member(const json& j, const char* key, const std::string& ptr, const LinkScope& scope,
                   json::value_t type, const char* what) {
    const json& v = j.at(key);
    if (v.type() != type) fail(scope, JsonPointer::Child(ptr, key), std::string("expected ") + what);
    return v;
}

const json& objectsArray(const json& doc, const LinkScope& scope) {
    if (!doc.is_object()) fail(scope, "", "expected an object with \"objects\"");
    checkKeys(doc, "", scope, {"objects", "comment"});
    if (!doc.contains("objects")) fail(scope, "", "missing \"objects\"");
    return member(doc, "objects", "", scope, json::value_t::array, "a list of objects");
}

std::string cycleText(const std::string& path) {
    std::string s;
    for (auto& p : buildStack) s += p + " -> ";
    return s + path;
}

// "Type" or "Type[n]": the n-th component of that type on the object.
std::pair<std::string, size_t> componentKey(const std::string& key) {
    size_t open = key.rfind('[');
    if (open == std::string::npos || key.back() != ']') return {key, 0};
    std::string digits = key.substr(open + 1, key.size() - open - 2);
    if (digits.empty() || digits.size() > 6 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return {key, 0};
    return {key.substr(0, open), std::stoul(digits)};
}

}  // namespace

ObjectBuilder::ObjectBuilder(Engine& engine) : engine_(engine) {}
ObjectBuilder::~ObjectBuilder() = default;

LinkScope& ObjectBuilder::newScope(const std::string& file) {
    scopes_.push_back(std::make_unique<LinkScope>(file));
    return *scopes_.back();
}

void ObjectBuilder::cleanup() {
    for (auto it = made_.rbegin(); it != made_.rend(); ++it)
        if (GameObject* g = it->get()) engine_.DestroyImmediate(g);
    made_.clear();
    pending_.clear();
    pendingIndex_.clear();
}

std::vector<GameObject*> ObjectBuilder::BuildScene(const json& doc, const std::string& file) {
    outerParent_ = nullptr;
    LinkScope& scope = newScope(file);
    std::vector<GameObject*> roots;
    try {
        const json& objects = objectsArray(doc, scope);
        for (size_t i = 0; i < objects.size(); ++i) {
            GameObject* root = buildEntry(objects[i], JsonPointer::Child("/objects", i), nullptr, scope);
            scope.AddRoot(root);
            roots.push_back(root);
        }
        readFields();
    } catch (...) {
        cleanup();
        throw;
    }
    return roots;
}

GameObject* ObjectBuilder::BuildTemplate(const JsonPrefab& prefab, Transform* parent) {
    outerParent_ = parent;
    StackEntry entry(prefab.path());
    LinkScope& scope = newScope(prefab.file());
    GameObject* root = nullptr;
    try {
        root = buildEntry(prefab.rootObject(), "/objects/0", parent, scope);
        scope.AddRoot(root);
        readFields();
    } catch (...) {
        cleanup();
        throw;
    }
    return root;
}

GameObject* ObjectBuilder::buildEntry(const json& j, const std::string& ptr, Transform* parent, LinkScope& scope) {
    if (!j.is_object()) fail(scope, ptr, "expected an object");
    if (j.contains("template")) return buildInstance(j, ptr, parent, scope);
    return buildObject(j, ptr, parent, scope);
}

GameObject* ObjectBuilder::buildObject(const json& j, const std::string& ptr, Transform* parent, LinkScope& scope) {
    checkKeys(j, ptr, scope,
              {"name", "tag", "layer", "active", "position", "rotation", "scale", "components", "children", "comment"});
    std::string name = "GameObject";
    if (j.contains("name")) name = member(j, "name", ptr, scope, json::value_t::string, "a string").get<std::string>();
    GameObject* go = engine_.CreateGameObject(name, parent, true);
    if (parent == outerParent_) made_.emplace_back(go);
    applyProperties(*go, j, ptr, scope);
    if (j.contains("components"))
        addComponents(*go, member(j, "components", ptr, scope, json::value_t::array, "a list of components"),
                      JsonPointer::Child(ptr, "components"), scope);
    buildChildren(*go, j, ptr, scope);
    return go;
}

void ObjectBuilder::buildChildren(GameObject& go, const json& j, const std::string& ptr, LinkScope& scope) {
    if (!j.contains("children")) return;
    const json& children = member(j, "children", ptr, scope, json::value_t::array, "a list of objects");
    for (size_t i = 0; i < children.size(); ++i)
        buildEntry(children[i], JsonPointer::Child(JsonPointer::Child(ptr, "children"), i), &go.transform(), scope);
}

std::shared_ptr<const JsonPrefab> ObjectBuilder::loadTemplate(const json& j, const std::string& ptr,
                                                              const LinkScope& scope) {
    const std::string at = JsonPointer::Child(ptr, "template");
    const std::string path = member(j, "template", ptr, scope, json::value_t::string, "a template path").get<std::string>();
    if (std::find(buildStack.begin(), buildStack.end(), path) != buildStack.end())
        fail(scope, at, "template includes itself: " + cycleText(path));
    std::shared_ptr<Prefab> prefab;
    try {
        prefab = JsonPrefab::Load(path);
    } catch (const DataError& e) {
        throw e.UsedAt(scope.file(), at);
    } catch (const std::exception& e) {
        fail(scope, at, e.what());
    }
    auto file = std::dynamic_pointer_cast<const JsonPrefab>(prefab);
    if (!file) fail(scope, at, "\"" + path + "\" is not a template file");
    return file;
}

GameObject* ObjectBuilder::buildInstance(const json& j, const std::string& ptr, Transform* parent, LinkScope& scope) {
    checkKeys(j, ptr, scope,
              {"template", "name", "tag", "layer", "active", "position", "rotation", "scale", "overrides", "children",
               "comment"});
    auto prefab = loadTemplate(j, ptr, scope);
    templates_.push_back(prefab);
    GameObject* root = nullptr;
    {
        StackEntry entry(prefab->path());
        LinkScope& inner = newScope(prefab->file());
        try {
            root = buildEntry(prefab->rootObject(), "/objects/0", parent, inner);
        } catch (const DataError& e) {
            throw e.UsedAt(scope.file(), JsonPointer::Child(ptr, "template"));
        }
        inner.AddRoot(root);
    }
    if (j.contains("name")) root->set_name(member(j, "name", ptr, scope, json::value_t::string, "a string").get<std::string>());
    applyProperties(*root, j, ptr, scope);
    if (j.contains("overrides")) applyOverrides(*root, j, ptr, scope, prefab->path());
    buildChildren(*root, j, ptr, scope);
    return root;
}

void ObjectBuilder::applyOverrides(GameObject& root, const json& j, const std::string& ptr, const LinkScope& scope,
                                   const std::string& templatePath) {
    const std::string at = JsonPointer::Child(ptr, "overrides");
    const json& overrides = member(j, "overrides", ptr, scope, json::value_t::object, "an object of paths");
    // Paths name objects as the template does, so every target is found before any rename.
    LinkScope instance(scope.file());
    instance.AddRoot(&root);
    std::vector<std::tuple<GameObject*, const json*, std::string>> targets;
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        const std::string& path = it.key();
        const std::string where = JsonPointer::Child(at, path);
        std::string why;
        GameObject* target = path.empty() || path == "." ? &root : nullptr;
        if (!target && path[0] != '/') target = instance.Resolve(path, &root, why);
        if (!target)
            fail(scope, where, "no object \"" + path + "\" in the instance of \"" + templatePath + "\"" +
                                   (why.empty() ? "" : ": " + why));
        if (!it->is_object()) fail(scope, where, "expected an object");
        targets.emplace_back(target, &*it, where);
    }
    for (auto& [target, changes, where] : targets) applyOverride(*target, *changes, where, scope);
}

void ObjectBuilder::applyProperties(GameObject& go, const json& j, const std::string& ptr, const LinkScope& scope) {
    auto reader = [&](const char* key) { return JsonFieldReader(j.at(key), JsonPointer::Child(ptr, key), scope, &go); };
    if (j.contains("tag")) go.set_tag(member(j, "tag", ptr, scope, json::value_t::string, "a string").get<std::string>());
    if (j.contains("layer")) {
        JsonFieldReader r = reader("layer");
        int layer = 0;
        if (r.value().is_string()) {
            layer = engine_.NameToLayer(r.value().get<std::string>());
            if (layer < 0) r.Fail("unknown layer \"" + r.value().get<std::string>() + "\"");
        } else {
            r.Read(layer);
            if (layer < 0 || layer > 31) r.Fail("layer " + std::to_string(layer) + " is not in 0..31");
        }
        go.set_layer(layer);
    }
    if (j.contains("active")) {
        bool active = true;
        reader("active").Read(active);
        go.SetActive(active);
    }
    if (j.contains("position")) {
        Vector3 p;
        reader("position").Read(p);
        go.transform().set_localPosition(p);
    }
    if (j.contains("rotation")) {
        Quaternion q;
        reader("rotation").Read(q);
        go.transform().set_localRotation(q);
    }
    if (j.contains("scale")) {
        Vector3 s;
        reader("scale").Read(s);
        go.transform().set_localScale(s);
    }
}

void ObjectBuilder::addComponents(GameObject& go, const json& list, const std::string& ptr, const LinkScope& scope) {
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string at = JsonPointer::Child(ptr, i);
        const json& entry = list[i];
        if (!entry.is_object()) fail(scope, at, "expected a component object");
        checkKeys(entry, at, scope, {"type", "enabled", "fields", "comment"});
        if (!entry.contains("type")) fail(scope, at, "missing \"type\"");
        const std::string type = member(entry, "type", at, scope, json::value_t::string, "a type name").get<std::string>();
        if (type == "Transform")
            fail(scope, JsonPointer::Child(at, "type"), "the transform is set by \"position\", \"rotation\" and \"scale\"");
        const TypeInfo* info = TypeRegistry::instance().find(type);
        if (!info || !info->create) fail(scope, JsonPointer::Child(at, "type"), "unknown component type \"" + type + "\"");
        Component* c = go.AddComponent(info->create());
        pendingIndex_[c] = pending_.size();
        pending_.push_back({c, info, {}});
        if (entry.contains("enabled")) {
            bool on = true;
            JsonFieldReader(entry.at("enabled"), JsonPointer::Child(at, "enabled"), scope, &go).Read(on);
            c->set_enabled(on);
        }
        if (entry.contains("fields"))
            setFields(*c, member(entry, "fields", at, scope, json::value_t::object, "an object of field values"),
                      JsonPointer::Child(at, "fields"), scope);
    }
}

void ObjectBuilder::setFields(Component& c, const json& fields, const std::string& ptr, const LinkScope& scope) {
    PendingComponent& p = pending_.at(pendingIndex_.at(&c));
    p.fields.reserve(p.fields.size() + fields.size());
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        const std::string& name = it.key();
        const std::string at = JsonPointer::Child(ptr, name);
        const FieldInfo* info = p.type->field(name);
        if (!info) fail(scope, at, p.type->name + " has no field \"" + name + "\"");
        PendingField f{info, static_cast<size_t>(info - p.type->fields.data()), &*it, at, &scope};
        auto same = std::find_if(p.fields.begin(), p.fields.end(), [info](const PendingField& e) { return e.info == info; });
        if (same != p.fields.end()) *same = f;  // an override replaces the template's value
        else p.fields.push_back(f);
    }
}

void ObjectBuilder::applyOverride(GameObject& go, const json& j, const std::string& ptr, const LinkScope& scope) {
    checkKeys(j, ptr, scope, {"name", "tag", "layer", "active", "position", "rotation", "scale", "components"});
    if (j.contains("name")) go.set_name(member(j, "name", ptr, scope, json::value_t::string, "a string").get<std::string>());
    applyProperties(go, j, ptr, scope);
    if (j.contains("components"))
        overrideComponents(go, member(j, "components", ptr, scope, json::value_t::object, "an object of component types"),
                           JsonPointer::Child(ptr, "components"), scope);
}

void ObjectBuilder::overrideComponents(GameObject& go, const json& j, const std::string& ptr, const LinkScope& scope) {
    for (auto& [key, fields] : j.items()) {
        const std::string at = JsonPointer::Child(ptr, key);
        auto [type, index] = componentKey(key);
        const TypeInfo* info = TypeRegistry::instance().find(type);
        if (!info) fail(scope, at, "unknown component type \"" + type + "\"");
        Component* found = nullptr;
        size_t seen = 0;
        for (auto& c : go.components())
            if (pendingIndex_.count(c.get()) && pending_[pendingIndex_[c.get()]].type == info && seen++ == index) {
                found = c.get();
                break;
            }
        if (!found) fail(scope, at, "no " + key + " on \"" + go.name() + "\"");
        if (!fields.is_object()) fail(scope, at, "expected an object of field values");
        setFields(*found, fields, at, scope);
    }
}

void ObjectBuilder::readFields() {
    for (auto& p : pending_) {
        std::stable_sort(p.fields.begin(), p.fields.end(),
                         [](const PendingField& a, const PendingField& b) { return a.order < b.order; });
        void* self = p.type->self(p.component);
        for (auto& f : p.fields) {
            // Each field is read once: its pointer goes to the reader.
            JsonFieldReader r(*f.value, std::move(f.pointer), *f.scope, p.component->gameObject());
            f.info->read(self, r);
        }
    }
}

}  // namespace platform::data
