#pragma once
// Components in creation order, with their creation serials beside them: taking one out finds its
// slot by binary search (unloading a scene takes out thousands), leaving a null until compact().
#include <algorithm>
#include <cstdint>
#include <vector>

namespace platform {

class Component;

class ComponentList {
public:
    const std::vector<Component*>& items() const { return items_; }
    size_t size() const { return items_.size(); }

    // Serials only grow, so appending keeps the list sorted.
    void add(Component* c, uint64_t serial) {
        items_.push_back(c);
        serials_.push_back(serial);
    }
    void remove(const Component* c, uint64_t serial) {
        auto at = std::lower_bound(serials_.begin(), serials_.end(), serial);
        if (at == serials_.end() || *at != serial) return;
        Component*& slot = items_[static_cast<size_t>(at - serials_.begin())];
        if (slot == c) slot = nullptr;
    }
    void compact() {
        size_t kept = 0;
        for (size_t i = 0; i < items_.size(); ++i) {
            if (!items_[i]) continue;
            items_[kept] = items_[i];
            serials_[kept] = serials_[i];
            ++kept;
        }
        items_.resize(kept);
        serials_.resize(kept);
    }

private:
    std::vector<Component*> items_;
    std::vector<uint64_t> serials_;
};

}  // namespace platform
