// Lookups by name, path and tag over the live hierarchy.
#include "platform/core/Engine.h"


namespace platform {

void Engine::forEachObject(bool includeInactive, const std::function<bool(GameObject&)>& f) const {
    // Pre-order with a stack of the objects still to visit (children pushed last to first); lookups
    // run many times a frame over the whole tree.
    std::vector<GameObject*> pending;
    for (Scene* s : {activeScene_.get(), persistentScene_.get()})
        for (size_t i = 0; i < s->roots_.size(); ++i) {
            pending.assign(1, s->roots_[i]);
            while (!pending.empty()) {
                GameObject& g = *pending.back();
                pending.pop_back();
                if (g.destroying() || (!includeInactive && !g.activeSelf())) continue;
                if (!f(g)) return;
                const std::vector<Transform*>& children = g.transform().children();
                for (size_t c = children.size(); c-- > 0;) pending.push_back(children[c]->gameObject());
            }
        }
}

GameObject* Engine::Find(const std::string& nameOrPath) const {
    GameObject* found = nullptr;
    std::string path = nameOrPath;
    if (!path.empty() && path[0] == '/') path.erase(0, 1);
    size_t slash = path.find('/');
    if (slash == std::string::npos) {
        forEachObject(false, [&](GameObject& g) {
            if (g.name() == path) found = &g;
            return found == nullptr;
        });
        return found;
    }
    std::string rootName = path.substr(0, slash);
    for (Scene* s : {activeScene_.get(), persistentScene_.get()})
        for (GameObject* r : s->roots_)
            if (r->name() == rootName && r->activeSelf() && !r->destroying())
                if (Transform* t = r->transform().Find(path.substr(slash + 1)); t && t->gameObject()->activeInHierarchy())
                    return t->gameObject();
    return nullptr;
}

GameObject* Engine::FindWithTag(const std::string& tag) const {
    GameObject* found = nullptr;
    forEachObject(false, [&](GameObject& g) {
        if (g.tag() == tag) found = &g;
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    forEachObject(false, [&](GameObject& g) {
        if (g.tag() == tag) out.push_back(&g);
        return true;
    });
    return out;
}

}  // namespace platform
