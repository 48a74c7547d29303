#pragma once
// Hierarchy walks the engine's loops share.
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace platform::engine_tree {

// Active in the hierarchy and not on its way out (itself or an ancestor being destroyed).
inline bool runnable(const GameObject* g) { return g->runnable(); }

// A snapshot of the tree in pre-order: callbacks may reshape it while it is walked.
inline std::vector<GameObject*> preOrder(GameObject& root) {
    std::vector<GameObject*> out;
    root.transform().Walk([&](Transform& t) { out.push_back(t.gameObject()); });
    return out;
}

}  // namespace platform::engine_tree
