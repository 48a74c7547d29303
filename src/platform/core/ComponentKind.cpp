#include "platform/core/ComponentKind.h"

#include <atomic>
#include <memory>
#include <unordered_map>

namespace platform {

TypeId NewTypeId() {
    static std::atomic<TypeId> next{0};
    return next++;
}

ComponentKind& ComponentKind::Of(std::type_index concrete) {
    static std::unordered_map<std::type_index, std::unique_ptr<ComponentKind>> kinds;
    auto& k = kinds[concrete];
    if (!k) k = std::make_unique<ComponentKind>();
    return *k;
}

void ComponentKind::learn(TypeId target, bool is) {
    if (target >= isA_.size()) isA_.resize(target + 1, -1);
    isA_[target] = is ? 1 : 0;
}

}  // namespace platform
