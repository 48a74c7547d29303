/*
 * Builds live objects from parsed JSON. buildEntry sends each entry to buildObject or
 * buildInstance, which recurse through children and nested templates, while field values are only
 * queued in pending_ with the scope of the file they came from. Overrides replace queued values
 * before anything reads them. Once the whole tree stands and its roots are in their scopes,
 * readFields sets the values, so links can point forward. The queue holds raw pointers into the
 * JSON, which must therefore outlive the build. A fault thrown anywhere ends in cleanup in one of
 * the two public build methods.
 */
#include "platform/data/ObjectBuilder.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/data/DataError.h"
#include "platform/data/JsonFieldReader.h"
#include "platform/data/JsonPrefab.h"

namespace platform::data {

namespace {

using json = nlohmann::json;

// Templates being built, innermost last: a template nested inside itself would never end.
thread_local std::vector<std::string> buildStack;

// Popping in the destructor keeps the stack right when a build throws, which matters because it is
// shared by all builders on the thread.
struct StackEntry {
    explicit StackEntry(const std::string& path) { buildStack.push_back(path); }
    ~StackEntry() { buildStack.pop_back(); }
    StackEntry(const StackEntry&) = delete;
    StackEntry& operator=(const StackEntry&) = delete;
};

// The pointer is found by address, so `at` must be a reference into the scope's own document; a
// copy of the value would give an empty pointer.
[[noreturn]] void fail(const LinkScope& scope, const json& at, const std::string& what) {
    throw DataError(scope.file(), scope.PointerOf(at), what);
}

// A fault on the first key that is not one of `allowed`.
void checkKeys(const json& j, const LinkScope& scope, std::initializer_list<std::string_view> allowed) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        bool known = false;
        for (std::string_view a : allowed) known = known || key == a;
        if (!known) fail(scope, *it, "unknown key \"" + key + "\"");
    }
}

// The member `key` of the object `j`, or nullptr; of the wrong type, a fault.
const json* member(const json& j, const char* key, const LinkScope& scope, json::value_t type, const char* what) {
    auto it = j.find(key);
    if (it == j.end()) return nullptr;
    if (it->type() != type) fail(scope, *it, std::string("expected ") + what);
    return &*it;
}

// An absent member passes through as nullptr, so a caller can look up, check and test for presence
// in one condition.
const json* typed(const json* v, const LinkScope& scope, json::value_t type, const char* what) {
    if (v && v->type() != type) fail(scope, *v, std::string("expected ") + what);
    return v;
}

}  // namespace

// One pass over an object, an instance or an override finds every member it may have, and the
// first (in the file's order) each of the three does not allow.
struct ObjectBuilder::Members {
    // The order of the slots is also the index order of the allowedBy table below; a new slot
    // needs its entry at the same place there.
    enum Slot { Name, Tag, Layer, Active, Position, Rotation, Scale, Components, Children, Comment, Template, Overrides, Count };
    enum Kind { Object, Instance, Override };
    const json* at[Count] = {};
    const json* unknown[3] = {};
    const std::string* unknownKey[3] = {};

    explicit Members(const json& j) {
        // Which kinds allow each slot: bit 0 an object, bit 1 an instance, bit 2 an override.
        static constexpr unsigned char allowedBy[Count] = {7, 7, 7, 7, 7, 7, 7, 5, 3, 3, 2, 2};
        // "children" has the mask 3, bits 0 and 1, so an object and an instance accept it, but it
        // is noted as unknown for an override. A key with no slot has the mask 0 and is noted for
        // all three kinds. Nothing fails here, because the kind is only settled once it is known
        // whether "template" is present.
        for (auto it = j.begin(); it != j.end(); ++it) {
            const int slot = slotOf(it.key());
            const unsigned allowed = slot < 0 ? 0u : allowedBy[slot];
            if (slot >= 0) at[slot] = &*it;
            for (int k = 0; k < 3; ++k)
                if (!(allowed & (1u << k)) && !unknown[k]) {
                    unknown[k] = &*it;
                    // The key's address stays good after the loop because the string belongs to
                    // the document, not to the iterator.
                    unknownKey[k] = &it.key();
                }
        }
    }
    void RequireKnown(Kind kind, const LinkScope& scope) const {
        if (unknown[kind]) fail(scope, *unknown[kind], "unknown key \"" + *unknownKey[kind] + "\"");
    }

private:
    // The length picks the few names worth comparing, so a new key has to go under the case for
    // its own length or it is reported as unknown.
    static int slotOf(const std::string& key) {
        switch (key.size()) {
            case 3: return key == "tag" ? Tag : -1;
            case 4: return key == "name" ? Name : -1;
            case 5: return key == "layer" ? Layer : key == "scale" ? Scale : -1;
            case 6: return key == "active" ? Active : -1;
            case 7: return key == "comment" ? Comment : -1;
            case 8:
                return key == "position"   ? Position
                       : key == "rotation" ? Rotation
                       : key == "children" ? Children
                       : key == "template" ? Template
                                           : -1;
            case 9: return key == "overrides" ? Overrides : -1;
            case 10: return key == "components" ? Components : -1;
            default: return -1;
        }
    }
};

namespace {

const json& objectsArray(const json& doc, const LinkScope& scope) {
    if (!doc.is_object()) fail(scope, doc, "expected an object with \"objects\"");
    checkKeys(doc, scope, {"objects", "comment"});
    const json* objects = member(doc, "objects", scope, json::value_t::array, "a list of objects");
    if (!objects) fail(scope, doc, "missing \"objects\"");
    return *objects;
}

// With a.json and b.json on the stack and a.json asked for again, the text is "a.json -> b.json ->
// a.json".
std::string cycleText(const std::string& path) {
    std::string s;
    for (auto& p : buildStack) s += p + " -> ";
    return s + path;
}

// "Type" or "Type[n]": the n-th component of that type on the object.
std::pair<std::string, size_t> componentKey(const std::string& key) {
    // "Light[2]" has its bracket at 5 and a size of 8, so one digit is cut out and the result is
    // "Light" with index 2. Counting starts at 0, so "Light" and "Light[0]" mean the same
    // component. A malformed suffix leaves the whole key as the type name, and the limit of six
    // digits keeps stoul in range.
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

// Scopes are held by pointer so that their addresses survive growth of the vector; queued fields
// keep such an address until readFields.
LinkScope& ObjectBuilder::newScope(const std::string& file, const json& doc) {
    scopes_.push_back(std::make_unique<LinkScope>(file, &doc, &renames_));
    return *scopes_.back();
}

// The rename is noted first, while the object still has its old name, since Note copies the
// current one. The value must already be checked to be a string.
void ObjectBuilder::rename(GameObject& go, const json& name) {
    const std::string& to = name.get_ref<const std::string&>();
    if (to == go.name()) return;
    renames_.Note(go);
    go.set_name(to);
}

// Objects go in reverse order of making, and those whose reference now gives null are skipped. The
// queue is emptied too, as it holds raw pointers to their components.
void ObjectBuilder::cleanup() {
    for (auto it = made_.rbegin(); it != made_.rend(); ++it)
        if (GameObject* g = it->get()) engine_.DestroyImmediate(g);
    made_.clear();
    pending_.clear();
    pendingIndex_.clear();
}

std::vector<GameObject*> ObjectBuilder::BuildScene(const json& doc, const std::string& file) {
    outerParent_ = nullptr;
    LinkScope& scope = newScope(file, doc);
    std::vector<GameObject*> roots;
    try {
        const json& objects = objectsArray(doc, scope);
        for (size_t i = 0; i < objects.size(); ++i) {
            GameObject* root = buildEntry(objects[i], nullptr, scope);
            // Each root joins the scope right after its own tree is built, so it carries the
            // rename clock of that moment.
            scope.AddRoot(root);
            roots.push_back(root);
        }
        // Reading waits until the last root is added; a link in the first root may name the last
        // one.
        readFields();
    } catch (...) {
        cleanup();
        throw;
    }
    return roots;
}

// The path goes on the stack before anything is built, so that a nested use of this same template
// is seen as a cycle. The prefab must stay alive through the call, since the scope and the queued
// fields point into its document.
GameObject* ObjectBuilder::BuildTemplate(const JsonPrefab& prefab, Transform* parent) {
    outerParent_ = parent;
    StackEntry entry(prefab.path());
    LinkScope& scope = newScope(prefab.file(), prefab.document());
    GameObject* root = nullptr;
    try {
        root = buildEntry(prefab.rootObject(), parent, scope);
        scope.AddRoot(root);
        readFields();
    } catch (...) {
        cleanup();
        throw;
    }
    return root;
}

GameObject* ObjectBuilder::buildEntry(const json& j, Transform* parent, LinkScope& scope) {
    if (!j.is_object()) fail(scope, j, "expected an object");
    const Members m(j);
    // The mere presence of "template" makes the entry an instance; a value of the wrong type is
    // then reported by loadTemplate.
    if (m.at[Members::Template]) return buildInstance(m, parent, scope);
    return buildObject(m, parent, scope);
}

GameObject* ObjectBuilder::buildObject(const Members& m, Transform* parent, LinkScope& scope) {
    m.RequireKnown(Members::Object, scope);
    std::string name = "GameObject";
    if (const json* n = typed(m.at[Members::Name], scope, json::value_t::string, "a string")) name = n->get<std::string>();
    GameObject* go = engine_.CreateGameObject(name, parent, true);
    // Children have another parent and are not listed. A top-level instance is covered as well,
    // because it passes its parent down until an ordinary object is created. Listing comes before
    // the properties and components, whose faults would otherwise leave the object out of cleanup.
    if (parent == outerParent_) made_.emplace_back(go);
    applyProperties(*go, m, scope);
    if (const json* list = typed(m.at[Members::Components], scope, json::value_t::array, "a list of components"))
        addComponents(*go, *list, scope);
    buildChildren(*go, m, scope);
    return go;
}

void ObjectBuilder::buildChildren(GameObject& go, const Members& m, LinkScope& scope) {
    const json* children = typed(m.at[Members::Children], scope, json::value_t::array, "a list of objects");
    if (!children) return;
    for (size_t i = 0; i < children->size(); ++i) buildEntry((*children)[i], &go.transform(), scope);
}

std::shared_ptr<const JsonPrefab> ObjectBuilder::loadTemplate(const json& at, const LinkScope& scope) {
    typed(&at, scope, json::value_t::string, "a template path");
    const std::string& path = at.get_ref<const std::string&>();
    // The check comes before the load, because loading a template can itself build it with a
    // second builder. If A nests B and B nests A, the trial build of B finds A still on the
    // thread's stack and stops there.
    if (std::find(buildStack.begin(), buildStack.end(), path) != buildStack.end())
        fail(scope, at, "template includes itself: " + cycleText(path));
    std::shared_ptr<Prefab> prefab;
    try {
        prefab = JsonPrefab::Load(path);
    } catch (const DataError& e) {
        // A fault inside the template keeps its own error and is passed the place of use, while
        // any other exception becomes a fault of this file at the template path.
        throw e.UsedAt(scope.file(), scope.PointerOf(at));
    } catch (const std::exception& e) {
        fail(scope, at, e.what());
    }
    auto file = std::dynamic_pointer_cast<const JsonPrefab>(prefab);
    if (!file) fail(scope, at, "\"" + path + "\" is not a template file");
    return file;
}

// The template's own content is built first, then this entry's name, properties, overrides and
// extra children are laid over it. Overrides run before the children are added, so their paths
// reach only what the template brought.
GameObject* ObjectBuilder::buildInstance(const Members& m, Transform* parent, LinkScope& scope) {
    m.RequireKnown(Members::Instance, scope);
    const json& templateAt = *m.at[Members::Template];
    auto prefab = loadTemplate(templateAt, scope);
    // Queued fields point into this template's JSON until readFields, so the builder holds on to
    // it.
    templates_.push_back(prefab);
    GameObject* root = nullptr;
    {
        // The stack entry ends with this block. A child added to the instance further down may
        // therefore use the same template without counting as a cycle.
        StackEntry entry(prefab->path());
        LinkScope& inner = newScope(prefab->file(), prefab->document());
        try {
            root = buildEntry(prefab->rootObject(), parent, inner);
        } catch (const DataError& e) {
            throw e.UsedAt(scope.file(), scope.PointerOf(templateAt));
        }
        // The root is added before the rename below. If a template's root "Enemy" becomes "Boss"
        // here, the template's own link "/Enemy/Gun" still resolves.
        inner.AddRoot(root);
    }
    if (const json* n = typed(m.at[Members::Name], scope, json::value_t::string, "a string")) rename(*root, *n);
    applyProperties(*root, m, scope);
    if (const json* overrides = typed(m.at[Members::Overrides], scope, json::value_t::object, "an object of paths"))
        applyOverrides(*root, *overrides, scope, prefab->path());
    buildChildren(*root, m, scope);
    return root;
}

void ObjectBuilder::applyOverrides(GameObject& root, const json& overrides, const LinkScope& scope,
                                   const std::string& templatePath) {
    // Paths name objects as the template does, so every target is found before any rename.
    LinkScope instance(scope.file(), nullptr);
    instance.AddRoot(&root);
    std::vector<std::pair<GameObject*, const json*>> targets;
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        const std::string& path = it.key();
        std::string why;
        GameObject* target = path.empty() || path == "." ? &root : nullptr;
        // An absolute path is refused, since an override may only reach into its own instance.
        // Adding the instance's root to the scope also stops ".." from climbing out of it.
        if (!target && path[0] != '/') target = instance.Resolve(path, &root, why);
        if (!target)
            fail(scope, *it, "no object \"" + path + "\" in the instance of \"" + templatePath + "\"" +
                                 (why.empty() ? "" : ": " + why));
        if (!it->is_object()) fail(scope, *it, "expected an object");
        targets.emplace_back(target, &*it);
    }
    // Changes start only after every path has been resolved; an override that renames "Arm" does
    // not break another one for "Arm/Hand".
    for (auto& [target, changes] : targets) applyOverride(*target, *changes, scope);
}

// Members that are absent leave the object as it is, which lets an instance or an override change
// one property and keep the template's other values.
void ObjectBuilder::applyProperties(GameObject& go, const Members& m, const LinkScope& scope) {
    if (const json* tag = typed(m.at[Members::Tag], scope, json::value_t::string, "a string")) go.set_tag(tag->get<std::string>());
    if (const json* layer = m.at[Members::Layer]) {
        JsonFieldReader r(*layer, scope, &go);
        int number = 0;
        // A name is looked up in the engine, where a negative result means unknown; a number is
        // checked against the range, so 31 passes and 32 does not.
        if (layer->is_string()) {
            number = engine_.NameToLayer(layer->get<std::string>());
            if (number < 0) r.Fail("unknown layer \"" + layer->get<std::string>() + "\"");
        } else {
            r.Read(number);
            if (number < 0 || number > 31) r.Fail("layer " + std::to_string(number) + " is not in 0..31");
        }
        go.set_layer(number);
    }
    if (const json* active = m.at[Members::Active]) {
        bool on = true;
        JsonFieldReader(*active, scope, &go).Read(on);
        go.SetActive(on);
    }
    if (const json* position = m.at[Members::Position]) {
        Vector3 p;
        JsonFieldReader(*position, scope, &go).Read(p);
        go.transform().set_localPosition(p);
    }
    if (const json* rotation = m.at[Members::Rotation]) {
        Quaternion q;
        JsonFieldReader(*rotation, scope, &go).Read(q);
        go.transform().set_localRotation(q);
    }
    if (const json* scale = m.at[Members::Scale]) {
        Vector3 v;
        JsonFieldReader(*scale, scope, &go).Read(v);
        go.transform().set_localScale(v);
    }
}

void ObjectBuilder::addComponents(GameObject& go, const json& list, const LinkScope& scope) {
    for (size_t i = 0; i < list.size(); ++i) {
        const json& entry = list[i];
        if (!entry.is_object()) fail(scope, entry, "expected a component object");
        const json* typeValue = nullptr;
        const json* enabled = nullptr;
        const json* fields = nullptr;
        // The loop only collects the members, because the type must be known before the others can
        // be used, whatever order the keys come in.
        for (auto it = entry.begin(); it != entry.end(); ++it) {
            const std::string& key = it.key();
            if (key == "type") typeValue = &*it;
            else if (key == "enabled") enabled = &*it;
            else if (key == "fields") fields = &*it;
            else if (key != "comment") fail(scope, *it, "unknown key \"" + key + "\"");
        }
        if (!typeValue) fail(scope, entry, "missing \"type\"");
        typed(typeValue, scope, json::value_t::string, "a type name");
        const std::string& type = typeValue->get_ref<const std::string&>();
        if (type == "Transform") fail(scope, *typeValue, "the transform is set by \"position\", \"rotation\" and \"scale\"");
        const TypeInfo* info = TypeRegistry::instance().find(type);
        // A registered type without a create function cannot be added from a file either.
        if (!info || !info->create) fail(scope, *typeValue, "unknown component type \"" + type + "\"");
        Component* c = go.AddComponent(info->create());
        // The index is kept rather than a pointer, as later additions can move the elements of
        // pending_.
        const size_t index = pending_.size();
        pendingIndex_[c] = index;
        pending_.push_back({c, info, {}});
        // The enabled flag is applied at once, unlike the field values, which only join the queue.
        if (enabled) {
            bool on = true;
            JsonFieldReader(*enabled, scope, &go).Read(on);
            c->set_enabled(on);
        }
        if (typed(fields, scope, json::value_t::object, "an object of field values")) setFields(pending_[index], *fields, scope);
    }
}

// Nothing is written to the component here. Names are checked against the type straight away, so
// an unknown field is reported before any value is read.
void ObjectBuilder::setFields(PendingComponent& p, const json& fields, const LinkScope& scope) {
    p.fields.reserve(p.fields.size() + fields.size());
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        const std::string& name = it.key();
        const FieldInfo* info = p.type->field(name);
        if (!info) fail(scope, *it, p.type->name + " has no field \"" + name + "\"");
        // The order is the field's position in the type's list: the third declared field gets 2.
        // The scope is stored with the value, so a link given by an override is resolved against
        // the overriding file, not the template.
        PendingField f{info, static_cast<size_t>(info - p.type->fields.data()), &*it, &scope};
        auto same = std::find_if(p.fields.begin(), p.fields.end(), [info](const PendingField& e) { return e.info == info; });
        if (same != p.fields.end()) *same = f;  // an override replaces the template's value
        else p.fields.push_back(f);
    }
}

void ObjectBuilder::applyOverride(GameObject& go, const json& j, const LinkScope& scope) {
    const Members m(j);
    m.RequireKnown(Members::Override, scope);
    if (const json* n = typed(m.at[Members::Name], scope, json::value_t::string, "a string")) rename(go, *n);
    applyProperties(go, m, scope);
    // Here "components" is an object keyed by type, whereas an ordinary object has a list; an
    // override changes existing components and adds none.
    if (const json* list = typed(m.at[Members::Components], scope, json::value_t::object, "an object of component types"))
        overrideComponents(go, *list, scope);
}

void ObjectBuilder::overrideComponents(GameObject& go, const json& j, const LinkScope& scope) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        const json& fields = *it;
        auto [type, index] = componentKey(key);
        const TypeInfo* info = TypeRegistry::instance().find(type);
        if (!info) fail(scope, fields, "unknown component type \"" + type + "\"");
        PendingComponent* found = nullptr;
        size_t seen = 0;
        // For "Light[1]" the first Light compares 0 with 1 and raises the count, and the second
        // one matches. The count moves only for components of exactly this type that this builder
        // queued.
        for (auto& c : go.components()) {
            auto pending = pendingIndex_.find(c.get());
            if (pending != pendingIndex_.end() && pending_[pending->second].type == info && seen++ == index) {
                found = &pending_[pending->second];
                break;
            }
        }
        if (!found) fail(scope, fields, "no " + key + " on \"" + go.name() + "\"");
        if (!fields.is_object()) fail(scope, fields, "expected an object of field values");
        setFields(*found, fields, scope);
    }
}

void ObjectBuilder::readFields() {
    for (auto& p : pending_) {
        // Overrides can append fields after the template's own, so sorting restores declaration
        // order before the values are set.
        std::stable_sort(p.fields.begin(), p.fields.end(),
                         [](const PendingField& a, const PendingField& b) { return a.order < b.order; });
        void* self = p.type->self(p.component);
        for (auto& f : p.fields) {
            // Each value is read with the scope of its own file, and relative links start at the
            // object that holds the component.
            JsonFieldReader r(*f.value, *f.scope, p.component->gameObject());
            f.info->read(self, r);
        }
    }
}

}  // namespace platform::data
