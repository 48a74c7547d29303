#pragma once
// Reading editor-set field values from scene data. The data layer implements FieldReader over its
// file format; components only declare their fields (see TypeRegistry).
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform {

class Asset;
class Component;
class GameObject;
class FieldReader;

struct FieldInfo {
    std::string name;
    std::function<void(void* self, FieldReader& r)> read;
};

class FieldReader {
public:
    virtual ~FieldReader() = default;
    virtual void Read(bool& v) = 0;
    virtual void Read(int& v) = 0;
    virtual void Read(long long& v) = 0;
    virtual void Read(float& v) = 0;
    virtual void Read(double& v) = 0;
    virtual void Read(std::string& v) = 0;
    virtual void Read(Vector2& v) = 0;
    virtual void Read(Vector3& v) = 0;
    virtual void Read(Quaternion& v) = 0;  // also accepts Euler angles
    virtual void Read(Color& v) = 0;
    // A link to a scene object by path (null allowed).
    virtual void ReadObject(Ref<GameObject>& v) = 0;
    // A link to a component on the object at a path; `find` picks the component of the wanted type.
    virtual void ReadComponent(std::function<void(Component*)> assign,
                               std::function<Component*(GameObject&)> find, const char* typeName) = 0;
    // A link to an asset by path.
    virtual void ReadAsset(std::shared_ptr<Asset>& v, std::type_index type) = 0;
    // A list: calls `item` once per element with a reader positioned on it.
    virtual void ReadList(std::function<void(size_t count)> resize, std::function<void(size_t i, FieldReader&)> item) = 0;
    // A nested plain struct described by its own fields.
    virtual void ReadStruct(void* self, const std::vector<FieldInfo>& fields) = 0;
};

// A plain serializable struct describes its fields with a static member:
//   static void Describe(StructFields<PIDState>& f) { f.Field("kp", &PIDState::kp); }
template <class S> class StructFields {
public:
    template <class F> StructFields& Field(const char* name, F S::*member);
    std::vector<FieldInfo> fields;
};

template <class S> concept Describable = requires(StructFields<S>& f) { S::Describe(f); };

template <class T> struct IsRef : std::false_type {};
template <class T> struct IsRef<Ref<T>> : std::true_type { using type = T; };
template <class T> struct IsVector : std::false_type {};
template <class T> struct IsVector<std::vector<T>> : std::true_type {};
template <class T> struct IsSharedPtr : std::false_type {};
template <class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type { using type = T; };

template <class T> void ReadField(FieldReader& r, T& v);
template <class U> Component* FindComponentOn(GameObject& g);  // defined in GameObject.h

template <class S> template <class F> StructFields<S>& StructFields<S>::Field(const char* name, F S::*member) {
    fields.push_back({name, [member](void* o, FieldReader& r) { ReadField(r, static_cast<S*>(o)->*member); }});
    return *this;
}

template <class T> void ReadField(FieldReader& r, T& v) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, long long> ||
                  std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, std::string> ||
                  std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Quaternion> ||
                  std::is_same_v<T, Color>) {
        r.Read(v);
    } else if constexpr (std::is_enum_v<T>) {
        int i = static_cast<int>(v);
        r.Read(i);
        v = static_cast<T>(i);
    } else if constexpr (IsRef<T>::value) {
        using U = typename IsRef<T>::type;
        if constexpr (std::is_same_v<U, GameObject>) {
            r.ReadObject(v);
        } else {
            static_assert(std::is_base_of_v<Component, U>, "Ref fields link objects or components");
            r.ReadComponent([&v](Component* c) { v = Ref<U>(dynamic_cast<U*>(c)); },
                            [](GameObject& g) -> Component* { return FindComponentOn<U>(g); }, typeid(U).name());
        }
    } else if constexpr (IsSharedPtr<T>::value) {
        using U = typename IsSharedPtr<T>::type;
        std::shared_ptr<Asset> a;
        r.ReadAsset(a, typeid(U));
        v = std::dynamic_pointer_cast<U>(a);
    } else if constexpr (IsVector<T>::value) {
        r.ReadList([&v](size_t n) { v.clear(); v.resize(n); },
                   [&v](size_t i, FieldReader& item) { ReadField(item, v[i]); });
    } else if constexpr (Describable<T>) {
        static const std::vector<FieldInfo> fields = [] {
            StructFields<T> f;
            T::Describe(f);
            return f.fields;
        }();
        r.ReadStruct(&v, fields);
    } else {
        static_assert(sizeof(T) == 0, "field type cannot be read from scene data");
    }
}

}  // namespace platform
