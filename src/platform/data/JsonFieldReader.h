#pragma once
// Reads one field value from scene data JSON. Links resolve through the file's LinkScope; every
// fault throws a DataError naming the file and the JSON pointer of the value.
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/FieldReader.h"
#include "platform/core/TypeRegistry.h"
#include "platform/data/LinkScope.h"

namespace platform::data {

class JsonFieldReader : public FieldReader {
public:
    using json = nlohmann::json;
    // `value` lies in the scope's file; `holder` is the object relative links start from (nullptr: none).
    JsonFieldReader(const json& value, const LinkScope& scope, GameObject* holder);

    void Read(bool& v) override;
    void Read(int& v) override;
    void Read(long long& v) override;
    void Read(float& v) override;
    void Read(double& v) override;
    void Read(std::string& v) override;
    void Read(Vector2& v) override;
    void Read(Vector3& v) override;
    void Read(Quaternion& v) override;
    void Read(Color& v) override;
    void ReadObject(Ref<GameObject>& v) override;
    void ReadComponent(std::function<void(Component*)> assign, std::function<Component*(GameObject&)> find,
                       const char* typeName) override;
    void ReadAsset(std::shared_ptr<Asset>& v, std::type_index type) override;
    void ReadList(std::function<void(size_t count)> resize, std::function<void(size_t i, FieldReader&)> item) override;
    void ReadStruct(void* self, const std::vector<FieldInfo>& fields) override;

    // A bound method's argument, typed by the method it goes to (`kind` nullptr: by the JSON type).
    void ReadMethodArg(MethodArg& v, Ref<GameObject>& objectArg, const MethodInfo::Arg* kind);

    const json& value() const { return value_; }
    // Made when asked for (a fault): reading keeps no pointers.
    std::string pointer() const { return scope_.PointerOf(value_); }
    const LinkScope& scope() const { return scope_; }
    GameObject* holder() const { return holder_; }
    JsonFieldReader Child(const std::string& key) const;
    JsonFieldReader Child(size_t index) const;
    // The object a link path names; null JSON gives nullptr; a dangling path throws.
    GameObject* ResolveLink() const;
    [[noreturn]] void Fail(const std::string& what) const;

private:
    [[noreturn]] void expected(const char* what) const;
    std::vector<float> numbers(size_t minCount, size_t maxCount, const char* what) const;
    bool readHexColor(Color& v) const;

    const json& value_;
    const LinkScope& scope_;
    GameObject* holder_;
};

}  // namespace platform::data
