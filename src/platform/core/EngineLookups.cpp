// Lookups by name, path and tag over the live hierarchy.
#include "platform/core/Engine.h"

#include <algorithm>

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

void Engine::noteRenamed(GameObject& go, const std::string& from) {
    if (auto named = named_.find(from); named != named_.end()) {
        std::erase(named->second, &go);
        if (named->second.empty()) named_.erase(named);
    }
    named_[go.name()].push_back(&go);
}

// What the walk of forEachObject(false, ...) reaches: it and every ancestor active and not on its
// way out, under a root of the active or the persistent scene.
bool Engine::findable(const GameObject& go) const {
    const GameObject* g = &go;
    for (;;) {
        if (g->destroying() || !g->activeSelf()) return false;
        Transform* up = g->transform().parent();
        if (!up) break;
        g = up->gameObject();
    }
    return g->scene_ == activeScene_.get() || g->scene_ == persistentScene_.get();
}

namespace {

// Where the walk meets an object: its scene, then its root's place, then each child's place.
std::vector<size_t> walkPlace(const GameObject& go, const Scene* active) {
    std::vector<size_t> place;
    const GameObject* g = &go;
    while (Transform* up = g->transform().parent()) {
        const auto& siblings = up->children();
        place.push_back(static_cast<size_t>(std::find(siblings.begin(), siblings.end(), &g->transform()) - siblings.begin()));
        g = up->gameObject();
    }
    const auto& roots = g->scene()->roots();
    place.push_back(static_cast<size_t>(std::find(roots.begin(), roots.end(), g) - roots.begin()));
    place.push_back(g->scene() == active ? 0 : 1);
    std::reverse(place.begin(), place.end());
    return place;
}

}  // namespace

GameObject* Engine::Find(const std::string& nameOrPath) const {
    std::string path = nameOrPath;
    if (!path.empty() && path[0] == '/') path.erase(0, 1);
    size_t slash = path.find('/');
    if (slash == std::string::npos) {
        // The first the walk would meet among those of that name.
        auto named = named_.find(path);
        if (named == named_.end()) return nullptr;
        GameObject* found = nullptr;
        std::vector<size_t> foundPlace;
        for (GameObject* g : named->second) {
            if (!findable(*g)) continue;
            if (!found) {
                found = g;
                continue;
            }
            if (foundPlace.empty()) foundPlace = walkPlace(*found, activeScene_.get());
            std::vector<size_t> place = walkPlace(*g, activeScene_.get());
            if (place < foundPlace) {
                found = g;
                foundPlace = std::move(place);
            }
        }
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
