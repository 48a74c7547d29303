// Lookups by name, path and tag over the live hierarchy.
#include "platform/core/Engine.h"


namespace platform {

void Engine::forEachObject(bool includeInactive, const std::function<bool(GameObject&)>& f) const {
    std::function<bool(GameObject&)> visit = [&](GameObject& g) {
        if (g.destroying()) return true;
        if (!includeInactive && !g.activeSelf()) return true;
        if (!f(g)) return false;
        for (Transform* c : g.transform().children())
            if (!visit(*c->gameObject())) return false;
        return true;
    };
    for (Scene* s : {activeScene_.get(), persistentScene_.get()})
        for (size_t i = 0; i < s->roots_.size(); ++i)
            if (!visit(*s->roots_[i])) return;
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
