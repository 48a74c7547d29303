/*
 * Keeps one entry per registered component name and runs its describe callback only when a lookup
 * first needs it, caching the resulting TypeInfo in the entry. A lookup by C++ type is translated
 * to a name and then takes the same path. Entries are not removed or rebuilt, so a returned
 * TypeInfo pointer stays valid as long as the registry.
 */
#include "platform/core/TypeRegistry.h"

#include "platform/core/Log.h"

namespace platform {

const FieldInfo* TypeInfo::field(const std::string& n) const {
    for (auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::method(const std::string& n) const {
    auto it = methods.find(n);
    return it == methods.end() ? nullptr : &it->second;
}

TypeRegistry& TypeRegistry::instance() {
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::add(const std::string& name, std::type_index type, std::function<void(TypeInfo&)> describe) {
    if (byName_.count(name)) {
        Log::Error("component type \"" + name + "\" registered twice");
        return;
    }
    Entry& e = byName_[name];
    e = Entry{std::move(describe), nullptr};
    // Nodes of a std::map do not move when others are inserted, so this pointer survives later
    // registrations.
    hashed_[name] = &e;
    nameOf_.emplace(type, name);
}

const TypeInfo* TypeRegistry::build(Entry& e) const {
    if (!e.info) {
        auto info = std::make_unique<TypeInfo>();
        auto describe = e.describe;
        // May re-enter find() when the type names a base; the result is stored only once the
        // description is complete.
        describe(*info);
        e.info = std::move(info);
    }
    return e.info.get();
}

const TypeInfo* TypeRegistry::find(const std::string& name) const {
    auto it = hashed_.find(name);
    return it == hashed_.end() ? nullptr : build(*it->second);
}

const TypeInfo* TypeRegistry::find(std::type_index type) const {
    auto it = nameOf_.find(type);
    return it == nameOf_.end() ? nullptr : find(it->second);
}

std::vector<std::string> TypeRegistry::names() const {
    std::vector<std::string> out;
    for (auto& [n, e] : byName_) out.push_back(n);
    return out;
}

}  // namespace platform
