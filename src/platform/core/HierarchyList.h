#pragma once
// Components of one kind that joined (in OnEnable) and have not left (OnDisable), kept in the
// order the scene lookups give (Engine::FindObjectsOfType: the active scene's roots, then the
// persistent scene's, each tree in pre-order, on one object in component order), so a system that
// visits them every frame needs no search of the scene. The order is worked out again only when
// the hierarchy was rearranged (Transform::structureStamp); new members are put into place.
#include <algorithm>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace platform {

// Where a component stands in that order: compare two keys with <.
std::vector<uint32_t> HierarchyKey(const Component& c);

template <class T> class HierarchyList {
public:
    void Add(T* c) {
        compact();
        if (members_.insert(c).second) added_.push_back(c);
    }
    void Remove(T* c) {
        if (members_.erase(c)) removed_ = true;
    }
    size_t size() const { return members_.size(); }

    // The members a lookup would find now (enabled, on an active object, none of it being
    // destroyed), in its order. Valid until the next call.
    const std::vector<T*>& Live() {
        compact();
        const unsigned long long structure = Transform::structureStamp();
        if (structure != orderedAt_ || added_.size() > ordered_.size() / 4) {
            ordered_.insert(ordered_.end(), added_.begin(), added_.end());
            std::vector<std::pair<std::vector<uint32_t>, T*>> keyed;
            keyed.reserve(ordered_.size());
            for (T* c : ordered_) keyed.emplace_back(HierarchyKey(*c), c);
            std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
            for (size_t i = 0; i < keyed.size(); ++i) ordered_[i] = keyed[i].second;
            orderedAt_ = structure;
        } else {
            for (T* c : added_) {
                const std::vector<uint32_t> key = HierarchyKey(*c);
                auto at = std::upper_bound(ordered_.begin(), ordered_.end(), key,
                                           [](const std::vector<uint32_t>& k, T* other) { return k < HierarchyKey(*other); });
                ordered_.insert(at, c);
            }
        }
        added_.clear();
        live_.clear();
        for (T* c : ordered_)
            if (c->enabled() && !c->destroying() && c->gameObject()->runnable()) live_.push_back(c);
        return live_;
    }

private:
    // Members that left are dropped before anything else reads or joins: a later member may
    // reuse a freed one's address.
    void compact() {
        if (!removed_) return;
        auto gone = [this](T* c) { return !members_.count(c); };
        std::erase_if(ordered_, gone);
        std::erase_if(added_, gone);
        removed_ = false;
    }

    std::unordered_set<T*> members_;
    std::vector<T*> ordered_;  // in order as of structure stamp orderedAt_
    std::vector<T*> added_;    // joined since, not yet in place
    std::vector<T*> live_;
    unsigned long long orderedAt_ = ~0ull;
    bool removed_ = false;
};

}  // namespace platform
