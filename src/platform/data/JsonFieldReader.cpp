/*
 * Converts one JSON value into a C++ value, strictly: a wrong type or an out-of-range number
 * throws instead of being coerced. Lists and structs make a child reader for each nested value,
 * sharing the same scope and holder, so a fault deep inside still gets its own JSON pointer.
 * Object links go through ResolveLink, and component links and object arguments build on it.
 * Nothing is rolled back on a throw, so a list or struct may be left partly filled.
 */
#include "platform/data/JsonFieldReader.h"

#include <cxxabi.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/core/Asset.h"
#include "platform/core/GameObject.h"
#include "platform/core/JsonParser.h"
#include "platform/data/DataError.h"
#include "platform/data/JsonPrefab.h"

namespace platform::data {

namespace {

// The registered name of a component type, else its demangled C++ name.
std::string componentTypeName(const char* mangled) {
    auto& registry = TypeRegistry::instance();
    // Looking up every name describes types that were not needed yet, which is acceptable because
    // this runs only while composing an error message.
    for (const std::string& n : registry.names())
        if (const TypeInfo* t = registry.find(n); t && std::strcmp(t->type.name(), mangled) == 0) return n;
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string out = status == 0 && demangled ? demangled : mangled;
    // __cxa_demangle allocates its result with malloc, so it is released with free; after a
    // failure this frees a null pointer, which does nothing.
    std::free(demangled);
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// Holds references to the value and the scope, not copies, so both must outlive the reader.
// pointer() looks the value up in its scope, which is why children refer into the same document.
JsonFieldReader::JsonFieldReader(const json& value, const LinkScope& scope, GameObject* holder)
    : value_(value), scope_(scope), holder_(holder) {}

JsonFieldReader JsonFieldReader::Child(const std::string& key) const {
    return JsonFieldReader(value_.at(key), scope_, holder_);
}

JsonFieldReader JsonFieldReader::Child(size_t index) const { return JsonFieldReader(value_.at(index), scope_, holder_); }

void JsonFieldReader::Fail(const std::string& what) const { throw DataError(scope_.file(), pointer(), what); }

void JsonFieldReader::expected(const char* what) const {
    Fail(std::string("expected ") + what + ", got " + JsonParser::Preview(value_));
}

std::vector<float> JsonFieldReader::numbers(size_t minCount, size_t maxCount, const char* what) const {
    if (!value_.is_array() || value_.size() < minCount || value_.size() > maxCount) expected(what);
    std::vector<float> out;
    out.reserve(value_.size());
    for (size_t i = 0; i < value_.size(); ++i) {
        float f = 0;
        if (!value_[i].is_number()) expected(what);
        // The fault is reported on the element itself, so its pointer ends in the index, whereas a
        // wrong shape is reported on the whole array.
        if (!JsonParser::ToFloat(value_[i], f)) Child(i).Fail("number " + value_[i].dump() + " out of range");
        out.push_back(f);
    }
    return out;
}

void JsonFieldReader::Read(bool& v) {
    if (value_.is_boolean()) {
        // Besides true and false, the integers 0 and 1 are accepted; 1.0 is stored as a float and
        // is refused.
        v = value_.get<bool>();
    } else if (value_.is_number_integer() && (value_.get<long long>() == 0 || value_.get<long long>() == 1)) {
        v = value_.get<long long>() == 1;
    } else {
        expected("true, false, 0 or 1");
    }
}

void JsonFieldReader::Read(long long& v) {
    // Checked first, because the library stores large positive integers as unsigned and converting
    // them to long long would wrap to a negative number.
    if (value_.is_number_unsigned() && value_.get<unsigned long long>() > static_cast<unsigned long long>(LLONG_MAX))
        Fail("integer " + value_.dump() + " out of range");
    if (value_.is_number_integer()) {
        v = value_.get<long long>();
        return;
    }
    // 3.0 is an integer written as a float; 3.5 is not.
    if (value_.is_number_float()) {
        double d = value_.get<double>();
        // The bound lies just below 2^63, about 9.223e18, so the cast cannot overflow.
        if (std::trunc(d) == d && std::fabs(d) < 9.2e18) {
            v = static_cast<long long>(d);
            return;
        }
    }
    expected("an integer");
}

void JsonFieldReader::Read(int& v) {
    long long wide = 0;
    Read(wide);
    // 3000000000 fits in a long long but not in an int, so it is refused here and not cut down.
    if (wide < INT_MIN || wide > INT_MAX) Fail("integer " + value_.dump() + " out of range");
    v = static_cast<int>(wide);
}

void JsonFieldReader::Read(float& v) {
    if (!value_.is_number()) expected("a number");
    if (!JsonParser::ToFloat(value_, v)) Fail("number " + value_.dump() + " out of range");
}

void JsonFieldReader::Read(double& v) {
    if (!value_.is_number()) expected("a number");
    v = value_.get<double>();
}

void JsonFieldReader::Read(std::string& v) {
    if (!value_.is_string()) expected("a string");
    v = value_.get<std::string>();
}

void JsonFieldReader::Read(Vector2& v) {
    auto n = numbers(2, 2, "[x, y]");
    v = Vector2(n[0], n[1]);
}

void JsonFieldReader::Read(Vector3& v) {
    auto n = numbers(3, 3, "[x, y, z]");
    v = Vector3(n[0], n[1], n[2]);
}

void JsonFieldReader::Read(Quaternion& v) {
    auto n = numbers(3, 4, "Euler degrees [x, y, z] or a quaternion [x, y, z, w]");
    // Three numbers are Euler degrees and four are quaternion components, which are normalised so
    // that rounded values in a file still give a unit rotation.
    v = n.size() == 3 ? Quaternion::Euler(n[0], n[1], n[2]) : Quaternion(n[0], n[1], n[2], n[3]).normalized();
}

// Returns false, leaving v untouched, when the text is not a hex colour. The caller must have
// checked that the value is a string.
bool JsonFieldReader::readHexColor(Color& v) const {
    const std::string s = value_.get<std::string>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    // Alpha starts at 1 for the six-digit form. "#FF8000" fills three channels with 1.0, 128/255
    // and 0 and keeps that alpha; "#FF800080" runs a fourth round and sets alpha to 128/255.
    float channel[4] = {0, 0, 0, 1};
    for (size_t i = 0; i * 2 + 1 < s.size(); ++i) {
        int hi = hexDigit(s[1 + i * 2]);
        int lo = hexDigit(s[2 + i * 2]);
        if (hi < 0 || lo < 0) return false;
        channel[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    v = Color(channel[0], channel[1], channel[2], channel[3]);
    return true;
}

void JsonFieldReader::Read(Color& v) {
    if (value_.is_string()) {
        if (!readHexColor(v)) expected("a colour [r, g, b, a?] or \"#RRGGBB[AA]\"");
        return;
    }
    auto n = numbers(3, 4, "a colour [r, g, b, a?] or \"#RRGGBB[AA]\"");
    // Numbers in a list are taken as they stand, neither scaled from 0..255 nor clamped to 0..1.
    v = Color(n[0], n[1], n[2], n.size() == 4 ? n[3] : 1.0f);
}

// Null means "no object" and is valid, while a string that resolves to nothing is a fault carrying
// the scope's reason.
GameObject* JsonFieldReader::ResolveLink() const {
    if (value_.is_null()) return nullptr;
    if (!value_.is_string()) expected("an object path or null");
    std::string why;
    GameObject* go = scope_.Resolve(value_.get<std::string>(), holder_, why);
    if (!go) Fail(why);
    return go;
}

void JsonFieldReader::ReadObject(Ref<GameObject>& v) { v = Ref<GameObject>(ResolveLink()); }

void JsonFieldReader::ReadComponent(std::function<void(Component*)> assign, std::function<Component*(GameObject&)> find,
                                    const char* typeName) {
    GameObject* go = ResolveLink();
    if (!go) {
        // A null link clears the field explicitly, so an earlier value does not remain.
        assign(nullptr);
        return;
    }
    Component* c = find(*go);
    // get<std::string>() cannot fail here: ResolveLink returned an object, so the value is a
    // string.
    if (!c) Fail("no " + componentTypeName(typeName) + " on \"" + value_.get<std::string>() + "\"");
    assign(c);
}

void JsonFieldReader::ReadAsset(std::shared_ptr<Asset>& v, std::type_index type) {
    if (value_.is_null()) {
        v = nullptr;
        return;
    }
    if (!value_.is_string()) expected("an asset path or null");
    const std::string path = value_.get<std::string>();
    try {
        // Templates are loaded by JsonPrefab directly, whether the field is declared as the base
        // or the derived type; other assets go through the loader for their type.
        if (type == std::type_index(typeid(Prefab)) || type == std::type_index(typeid(JsonPrefab))) {
            v = JsonPrefab::Load(path);
            return;
        }
        v = Assets::Load(path, type);
    } catch (const DataError& e) {
        // The message keeps naming the file that holds the fault and adds the place that refers to
        // it. Other exceptions carry no such place, so they are reported at this value.
        throw e.UsedAt(scope_.file(), pointer());
    } catch (const std::exception& e) {
        Fail(e.what());
    }
}

void JsonFieldReader::ReadList(std::function<void(size_t count)> resize,
                               std::function<void(size_t i, FieldReader&)> item) {
    if (!value_.is_array()) expected("a list");
    // The list gets its final size before any item is read, so items can be filled in place by
    // index. An empty list still resizes to 0.
    resize(value_.size());
    for (size_t i = 0; i < value_.size(); ++i) {
        JsonFieldReader r = Child(i);
        item(i, r);
    }
}

void JsonFieldReader::ReadStruct(void* self, const std::vector<FieldInfo>& fields) {
    if (!value_.is_object()) expected("an object");
    // Keys are checked before anything is written, so a misspelt name is reported and not silently
    // ignored.
    for (auto& [key, e] : value_.items()) {
        bool known = false;
        for (auto& f : fields) known = known || f.name == key;
        if (!known) Child(key).Fail("unknown field \"" + key + "\"");
    }
    // Declared order, so a field's reader may look at the ones before it.
    for (auto& f : fields) {
        auto it = value_.find(f.name);
        // A field absent from the JSON keeps the value it already had, such as its default.
        if (it == value_.end()) continue;
        JsonFieldReader r(*it, scope_, holder_);
        f.read(self, r);
    }
}

void JsonFieldReader::ReadMethodArg(MethodArg& v, Ref<GameObject>& objectArg, const MethodInfo::Arg* kind) {
    using A = MethodInfo::Arg;
    // Cleared first, so that an object from an earlier read does not linger when the argument is
    // now a number or text.
    objectArg = nullptr;
    if (!kind) {
        // Without a known method, the way the number is written decides: 3 becomes an int, while
        // 3.0 and 3.5 become floats. Booleans, lists and objects are refused.
        if (value_.is_null()) v = std::monostate{};
        else if (value_.is_number_integer()) { int i = 0; Read(i); v = i; }
        else if (value_.is_number()) { float f = 0; Read(f); v = f; }
        else if (value_.is_string()) v = value_.get<std::string>();
        else expected("null, a number or a string");
        return;
    }
    switch (*kind) {
        case A::None:
            // Leaving the argument out is also fine: ReadStruct then does not call the reader at
            // all.
            if (!value_.is_null()) Fail("the method takes no argument");
            v = std::monostate{};
            return;
        case A::Int: {
            int i = 0;
            Read(i);
            v = i;
            return;
        }
        case A::Float: {
            float f = 0;
            Read(f);
            v = f;
            return;
        }
        case A::Text: {
            std::string s;
            Read(s);
            v = s;
            return;
        }
        case A::Object: {
            GameObject* go = ResolveLink();
            objectArg = go;
            // Even for a null link, v holds the object alternative, and that is what makes
            // Binding::Invoke take the argument from objectArg.
            v = go;
            return;
        }
    }
}

}  // namespace platform::data
