#include "platform/core/HierarchyList.h"

#include "platform/core/Engine.h"

namespace platform {

std::vector<uint32_t> HierarchyKey(const Component& c) {
    // Root to object: the scene (active, persistent, other), the root's place, then each child's
    // place plus one; a 0 then the component's place ends it, so an object's own components come
    // before its children's.
    const GameObject& go = *c.gameObject();
    std::vector<uint32_t> key;
    const Transform* t = &go.transform();
    for (; t->parent(); t = t->parent()) {
        const auto& siblings = t->parent()->children();
        key.push_back(static_cast<uint32_t>(std::find(siblings.begin(), siblings.end(), t) - siblings.begin()) + 1);
    }
    const GameObject& root = *t->gameObject();
    const Engine& engine = go.engine();
    const Scene* scene = root.scene();
    const uint32_t sceneRank = scene == &engine.activeScene() ? 0 : scene == &engine.persistentScene() ? 1 : 2;
    uint32_t rootAt = 0;
    if (scene) rootAt = static_cast<uint32_t>(std::find(scene->roots().begin(), scene->roots().end(), &root) - scene->roots().begin());
    key.push_back(rootAt);
    key.push_back(sceneRank);
    std::reverse(key.begin(), key.end());
    key.push_back(0);
    const auto& components = go.components();
    uint32_t at = 0;
    while (at < components.size() && components[at].get() != &c) ++at;
    key.push_back(at);
    return key;
}

}  // namespace platform
