#pragma once
// Assets the game loads by name at run time: Resources::Load<Prefab>("HitEffect") is the template
// Resources/HitEffect.json in the assets folder. A missing name gives nullptr and an error log.
#include <memory>
#include <string>
#include <typeindex>

#include "platform/core/Asset.h"

namespace platform {

class Resources {
public:
    template <class T> static std::shared_ptr<T> Load(const std::string& name) {
        return std::dynamic_pointer_cast<T>(Load(name, typeid(T)));
    }
    static std::shared_ptr<Asset> Load(const std::string& name, std::type_index type);
    // The assets path for a name, or "" when no file matches.
    static std::string PathOf(const std::string& name, std::type_index type);
};

}  // namespace platform
