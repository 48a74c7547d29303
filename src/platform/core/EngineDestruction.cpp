// Destruction: requests are queued, then run at frame end (or scene unload) children first.
#include "platform/core/Engine.h"

#include <algorithm>

#include "platform/core/EngineTree.h"
#include "platform/core/Log.h"

namespace platform {

using engine_tree::preOrderRefs;
using engine_tree::ScratchList;

// Queues destroy requests and carries them out when processDestroys finds them due. A request
// without delay marks its target as destroying at once, so other code can skip it while it still
// exists; a delayed one leaves the target running until its time comes. Objects go through
// destroyNow, which notifies components and systems and then releases the subtree through
// freeObject; single components go through destroyComponentNow. Callbacks may destroy things
// themselves, so both hold a Ref and look at it again before going on.
void Engine::Destroy(GameObject* go, float delay) {
    if (!go || !go->alive() || go->destroying()) return;
    if (delay <= 0) go->markDestroying();
    destroys_.push_back({go->GetInstanceID(), go, go->lifeToken(), true, time_ + std::max(delay, 0.0f)});
}

void Engine::Destroy(Component* c, float delay) {
    if (!c || !c->alive() || c->destroying()) return;
    // The tree links live in the transform and destroyNow works through it, so it has to last as
    // long as its object.
    if (dynamic_cast<Transform*>(c)) {
        Log::Error("a transform cannot be destroyed; destroy its object");
        return;
    }
    if (delay <= 0) c->markDestroying();
    destroys_.push_back({c->GetInstanceID(), c, c->lifeToken(), false, time_ + std::max(delay, 0.0f)});
}

void Engine::DestroyImmediate(GameObject* go) {
    if (go && objects_.count(go->GetInstanceID())) destroyNow(*go);
}

void Engine::processDestroys(bool all) {
    // Loop: OnDestroy may destroy more.
    for (int guard = 0; guard < 1000; ++guard) {
        std::vector<PendingDestroy> due;
        std::vector<PendingDestroy> later;
        // With time_ at 10, a request for 10 is due and one for 12.5 stays; with all set, both are
        // due.
        for (auto& d : destroys_) (all || d.when <= time_ ? due : later).push_back(d);
        if (due.empty()) break;
        // The queue is replaced before any callback runs, so requests made by OnDestroy land in it
        // and are seen by the next round.
        destroys_ = std::move(later);
        for (auto& d : due) {
            if (d.isObject) {
                // Looked up by id because an earlier entry may have freed it: with a parent and
                // its child both queued, the child's id is gone once the parent is done.
                auto it = objects_.find(d.id);
                if (it != objects_.end()) destroyNow(*it->second);
            } else if (d.life && *d.life) {
                destroyComponentNow(*static_cast<Component*>(d.target));
            }
        }
    }
}

void Engine::destroyNow(GameObject& root) {
    Ref<GameObject> rootRef(&root);
    root.markDestroying();
    // Runs OnDisable and stops routines across the subtree before the first OnDestroy.
    if (root.activeInHierarchy() && root.awoken_) deactivateTree(root);
    if (!rootRef) return;
    ScratchList<Ref<GameObject>> order;
    preOrderRefs(root, *order);
    // The whole subtree is marked before any OnDestroy, so a callback already sees the objects
    // below it as on their way out.
    for (auto& ref : *order) ref->markDestroying();
    for (auto& ref : *order) {
        GameObject* g = ref.get();
        if (!g) continue;
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            c->markDestroying();
            StopRoutines(c, nullptr);
            if (c->awoken_ && c != g->transform_) c->OnDestroy();
            if (!ref) break;
        }
        if (ref)
            eachSystem([&](EngineSystem& s) { s.OnObjectDestroyed(*g); });
    }
    if (!rootRef) return;
    // Detach from the tree, then free children before parents.
    Transform& t = root.transform();
    // Unlinked before anything is freed, or the parent's or scene's list would keep a pointer to a
    // freed object.
    if (t.parent_) {
        std::erase(t.parent_->children_, &t);
        t.parent_ = nullptr;
    } else if (root.scene_) {
        std::erase(root.scene_->roots_, &root);
    }
    for (auto it = order->rbegin(); it != order->rend(); ++it)
        if (GameObject* g = it->get()) freeObject(*g);
}

void Engine::freeObject(GameObject& go) {
    for (auto& c : go.components_) {
        c->markDead();
        unregisterComponent(*c);
    }
    go.markDead();
    if (auto named = named_.find(go.name()); named != named_.end()) {
        std::erase(named->second, &go);
        if (named->second.empty()) named_.erase(named);
    }
    // objects_ owns the object, so this frees it; go must not be used afterwards, and its name and
    // components are dealt with above.
    objects_.erase(go.GetInstanceID());
}

void Engine::destroyComponentNow(Component& c) {
    GameObject& go = *c.gameObject_;
    Ref<Component> ref(&c);
    c.markDestroying();
    StopRoutines(&c, nullptr);
    // enabledCalled_ pairs the calls: OnDisable runs only if OnEnable did.
    if (c.enabledCalled_) disableComponent(c);
    if (ref && c.awoken_) c.OnDestroy();
    if (!ref) return;
    eachSystem([&](EngineSystem& s) { s.OnComponentDestroyed(c); });
    c.markDead();
    unregisterComponent(c);
    std::erase_if(go.components_, [&c](const auto& p) { return p.get() == &c; });
}

}  // namespace platform
