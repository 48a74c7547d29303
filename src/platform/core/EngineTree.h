#pragma once
// Hierarchy walks the engine's loops share.
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace platform::engine_tree {

// Active in the hierarchy and not on its way out (itself or an ancestor being destroyed).
inline bool runnable(const GameObject* g) { return g->runnable(); }

// A list lent for one walk and given back after: every activation and destruction of a big tree
// would otherwise take a big block from the allocator and free it again. Walks nest (a callback
// may activate or destroy another tree), so each gets its own.
template <class T> class ScratchList {
public:
    ScratchList() {
        auto& spare = pool();
        if (!spare.empty()) {
            items_ = std::move(spare.back());
            spare.pop_back();
        }
    }
    ~ScratchList() {
        items_.clear();
        auto& spare = pool();
        if (spare.size() < 8) spare.push_back(std::move(items_));
    }
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;
    std::vector<T>& operator*() { return items_; }
    std::vector<T>* operator->() { return &items_; }

private:
    static std::vector<std::vector<T>>& pool() {
        static thread_local std::vector<std::vector<T>> spare;
        return spare;
    }
    std::vector<T> items_;
};

// A snapshot of the tree in pre-order: callbacks may reshape it while it is walked.
inline void preOrder(GameObject& root, std::vector<GameObject*>& out) {
    out.clear();
    root.transform().Walk([&](Transform& t) { out.push_back(t.gameObject()); });
}

inline std::vector<GameObject*> preOrder(GameObject& root) {
    std::vector<GameObject*> out;
    preOrder(root, out);
    return out;
}

// The same snapshot held by weak references, so a walk can tell what its callbacks destroyed.
inline void preOrderRefs(GameObject& root, std::vector<Ref<GameObject>>& out) {
    ScratchList<GameObject*> tree;
    preOrder(root, *tree);
    out.clear();
    out.reserve(tree->size());
    for (GameObject* g : *tree) out.emplace_back(g);
}

}  // namespace platform::engine_tree
