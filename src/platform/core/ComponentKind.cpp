#include "platform/core/ComponentKind.h"

#include <atomic>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace platform {

TypeId NewTypeId() {
    static std::atomic<TypeId> next{0};
    return next++;
}

ComponentKind& ComponentKind::Of(const std::type_info& concrete) {
    // By the type's own record first (a pointer hash); by its name, which every copy of the record
    // shares, only the first time a record is seen.
    static std::unordered_map<const std::type_info*, ComponentKind*> byRecord;
    if (auto it = byRecord.find(&concrete); it != byRecord.end()) return *it->second;
    static std::unordered_map<std::type_index, std::unique_ptr<ComponentKind>> kinds;
    auto& k = kinds[std::type_index(concrete)];
    if (!k) k = std::make_unique<ComponentKind>();
    byRecord.emplace(&concrete, k.get());
    return *k;
}

void ComponentKind::learn(TypeId target, bool is) {
    if (target >= isA_.size()) isA_.resize(target + 1, -1);
    isA_[target] = is ? 1 : 0;
}

}  // namespace platform
