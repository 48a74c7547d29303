/*
 * Turns a component's C++ type into a table of closures that can be driven by name. Register
 * stores a describe callback; the first lookup runs it with a Reflector, which fills a TypeInfo
 * with field readers, method callers and a factory. Field readers take the object as an untyped
 * pointer to the described type, so a component pointer has to go through self first, while method
 * callers take the Component directly.
 */
#pragma once
// Component types by name: how to create them, their editor-set fields and their bindable methods
// (UI events, delayed calls, animation events and scene bindings call methods by name).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/core/FieldReader.h"

namespace platform {

class Component;
class GameObject;
template <class T> void DescribeComponentKind();

// The one argument a bound method may take.
using MethodArg = std::variant<std::monostate, int, float, std::string, GameObject*>;

struct MethodInfo {
    std::string name;
    enum class Arg { None, Int, Float, Text, Object } arg = Arg::None;
    // The component must really be of the type the method was described for: the closure downcasts
    // without a check.
    std::function<void(Component&, const MethodArg&)> call;
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::function<void*(Component*)> self;  // Component* -> T* as void*, for field access
    std::vector<FieldInfo> fields;
    std::map<std::string, MethodInfo> methods;
    const FieldInfo* field(const std::string& n) const;
    const MethodInfo* method(const std::string& n) const;
};

template <class T> class Reflector {
public:
    explicit Reflector(TypeInfo& info) : info_(info) {}
    // The member may be declared in a base class of T.
    template <class F, class C> Reflector& Field(const char* name, F C::*member) {
        static_assert(std::is_base_of_v<C, T>, "field of another class");
        // The closure gets a T* as void*, casts it back to exactly that type and reads straight
        // into the member.
        info_.fields.push_back({name, [member](void* o, FieldReader& r) { ReadField(r, static_cast<T*>(o)->*member); }});
        return *this;
    }
    // For an inherited method, &T::m has the type of a pointer into the declaring base, so C is
    // deduced as that base. Going through T& first lets the call convert to it.
    template <class C = T> Reflector& Method(const char* name, void (C::*m)()) {
        add(name, MethodInfo::Arg::None, [m](Component& c, const MethodArg&) { (static_cast<T&>(c).*m)(); });
        return *this;
    }
    template <class C = T> Reflector& Method(const char* name, void (C::*m)(int)) {
        add(name, MethodInfo::Arg::Int, [m](Component& c, const MethodArg& a) { (static_cast<T&>(c).*m)(asInt(a)); });
        return *this;
    }
    template <class C = T> Reflector& Method(const char* name, void (C::*m)(float)) {
        add(name, MethodInfo::Arg::Float, [m](Component& c, const MethodArg& a) { (static_cast<T&>(c).*m)(asFloat(a)); });
        return *this;
    }
    template <class C = T> Reflector& Method(const char* name, void (C::*m)(const std::string&)) {
        add(name, MethodInfo::Arg::Text, [m](Component& c, const MethodArg& a) { (static_cast<T&>(c).*m)(asText(a)); });
        return *this;
    }
    // A by-value string parameter makes a different member pointer type, so it needs its own
    // overload; both forms count as Text.
    template <class C = T> Reflector& Method(const char* name, void (C::*m)(std::string)) {
        add(name, MethodInfo::Arg::Text, [m](Component& c, const MethodArg& a) { (static_cast<T&>(c).*m)(asText(a)); });
        return *this;
    }
    template <class C = T> Reflector& Method(const char* name, void (C::*m)(GameObject*)) {
        add(name, MethodInfo::Arg::Object, [m](Component& c, const MethodArg& a) { (static_cast<T&>(c).*m)(asObject(a)); });
        return *this;
    }
    // Fields and methods of a registered base class (registered before this type).
    template <class B> Reflector& Base();

private:
    void add(const char* name, MethodInfo::Arg arg, std::function<void(Component&, const MethodArg&)> f) {
        // There is one entry per name and assignment replaces it, so a method added after Base()
        // takes the place of an inherited one with the same name, and two C++ overloads cannot
        // share a name.
        info_.methods[name] = MethodInfo{name, arg, std::move(f)};
    }
    static int asInt(const MethodArg& a);
    static float asFloat(const MethodArg& a);
    static std::string asText(const MethodArg& a);
    static GameObject* asObject(const MethodArg& a);
    TypeInfo& info_;
};

class TypeRegistry {
public:
    static TypeRegistry& instance();
    // Described lazily, on first lookup, so a type may name a base registered in another file.
    template <class T, class F> static bool Register(const char* name, F describe) {
        // The macro below calls this during static initialisation. instance() creates the registry
        // on first use, so the order in which source files are initialised does not matter, and
        // only the closure is stored at this point: no other type is looked up yet.
        instance().add(name, typeid(T), [name, describe](TypeInfo& info) {
            info.name = name;
            info.type = typeid(T);
            info.create = [] {
                // Runs before every creation, ahead of the constructor.
                DescribeComponentKind<T>();
                return std::unique_ptr<Component>(new T());
            };
            // When T has several bases, its address can differ from that of its Component part, so
            // the cast must be made here, where both types are known.
            info.self = [](Component* c) -> void* { return static_cast<T*>(c); };
            Reflector<T> r(info);
            describe(r);
        });
        return true;
    }
    const TypeInfo* find(const std::string& name) const;
    const TypeInfo* find(std::type_index type) const;
    std::vector<std::string> names() const;

private:
    struct Entry {
        std::function<void(TypeInfo&)> describe;
        std::unique_ptr<TypeInfo> info;  // built on first lookup
    };
    void add(const std::string& name, std::type_index type, std::function<void(TypeInfo&)> describe);
    // Const to callers, yet fills in the entry's info on its first use.
    const TypeInfo* build(Entry& e) const;
    mutable std::map<std::string, Entry> byName_;  // ordered: names() lists them so
    std::unordered_map<std::string, Entry*> hashed_;  // the same entries, for lookups by name
    std::map<std::type_index, std::string> nameOf_;
};

// Converts between the two number kinds: 2.9f is truncated to 2. A text, object or empty argument
// gives 0.
template <class T> inline int Reflector<T>::asInt(const MethodArg& a) {
    if (auto* i = std::get_if<int>(&a)) return *i;
    if (auto* f = std::get_if<float>(&a)) return static_cast<int>(*f);
    return 0;
}
template <class T> inline float Reflector<T>::asFloat(const MethodArg& a) {
    if (auto* f = std::get_if<float>(&a)) return *f;
    if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
    return 0;
}
template <class T> inline std::string Reflector<T>::asText(const MethodArg& a) {
    if (auto* s = std::get_if<std::string>(&a)) return *s;
    return {};
}
// An argument of another kind becomes nullptr, so a bound method taking an object has to expect
// null.
template <class T> inline GameObject* Reflector<T>::asObject(const MethodArg& a) {
    if (auto* g = std::get_if<GameObject*>(&a)) return *g;
    return nullptr;
}
// Copies the base's entries into this type. The lookup describes the base first if that has not
// happened yet, so a base that itself calls Base() arrives with its inherited entries already
// included.
template <class T> template <class B> Reflector<T>& Reflector<T>::Base() {
    const TypeInfo* base = TypeRegistry::instance().find(typeid(B));
    // A base that is not registered contributes nothing and raises no error.
    if (!base) return *this;
    for (auto& f : base->fields) {
        auto read = f.read;
        // Base fields are addressed through the base subobject.
        info_.fields.push_back({f.name, [read](void* o, FieldReader& r) {
            // Both casts are needed: the void* holds a T*, and only the step from T* to B* adjusts
            // the address when B does not lie at the start of T.
            read(static_cast<B*>(static_cast<T*>(o)), r);
        }});
    }
    // These closures are copied unchanged because they start from Component& and do their own
    // downcast. A method of the same name already present is overwritten, so Base() belongs before
    // T's own methods.
    for (auto& [n, m] : base->methods) info_.methods[n] = m;
    return *this;
}

}  // namespace platform

// Registers a component type under its class name:
//   RAGTAP_COMPONENT(StageManager, r) { r.Field("stages", &StageManager::stages); }
#define RAGTAP_COMPONENT(Type, r)                                                                   \
    static void ragtapDescribe_##Type(::platform::Reflector<Type>& r);                               \
    [[maybe_unused]] static const bool ragtapRegistered_##Type =                                     \
        ::platform::TypeRegistry::Register<Type>(#Type, [](::platform::Reflector<Type>& rr) { ragtapDescribe_##Type(rr); }); \
    static void ragtapDescribe_##Type(::platform::Reflector<Type>& r)
