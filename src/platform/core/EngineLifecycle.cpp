// Object lifecycle: creation, Awake/OnEnable/OnDisable as objects enter and leave the active hierarchy, first runs.
#include "platform/core/Engine.h"

#include <algorithm>
#include <typeinfo>

#include "platform/core/EngineTree.h"

namespace platform {

using engine_tree::preOrderRefs;
using engine_tree::ScratchList;
using engine_tree::runnable;

// Takes objects from creation through their first callbacks, and in and out of the active
// hierarchy. Each registered component gets a growing serial, which orders pendingStarts_.
// awakeObject and activateTree call Awake once per component and then enableComponent, which
// queues Start for runPendingStarts. Trees created with deferAwake stay silent until Awaken clears
// the flag. Callbacks may add or destroy things, so tree walks collect Refs up front and loop over
// components by index.
void Engine::registerComponent(Component* c) {
    if (c == c->gameObject_->transform_) return;
    c->serial_ = ++nextSerial_;
    components_.add(c, c->serial_);
    if (c->answersAny(ComponentKind::FixedUpdateCall)) fixedUpdaters_.add(c, c->serial_);
    if (c->answersAny(ComponentKind::UpdateCall)) updaters_.add(c, c->serial_);
    if (c->answersAny(ComponentKind::LateUpdateCall)) lateUpdaters_.add(c, c->serial_);
}

void Engine::unregisterComponent(Component& c) {
    // A zero serial means not registered, so a second call does nothing.
    if (!c.serial_) return;
    for (auto* list : {&components_, &fixedUpdaters_, &updaters_, &lateUpdaters_}) list->remove(&c, c.serial_);
    pendingStarts_.erase(c.serial_);
    c.serial_ = 0;
    // Compaction is left to compactComponents at frame end, outside the index loops of
    // eachComponent.
    componentsDirty_ = true;
}

void Engine::compactComponents() {
    if (!componentsDirty_) return;
    for (auto* list : {&components_, &fixedUpdaters_, &updaters_, &lateUpdaters_}) list->compact();
    componentsDirty_ = false;
}

void Engine::enableComponent(Component& c) {
    // Set before the callback: if OnEnable deactivates its own object, deactivateTree sees the
    // flag and calls OnDisable.
    c.enabledCalled_ = true;
    c.OnEnable();
    // Start runs once in a component's life, so enabling it again later queues nothing.
    if (!c.started_) {
        c.wantsStart_ = true;
        if (c.serial_) pendingStarts_.emplace(c.serial_, &c);
        noteStartsMayRun();
    }
}

void Engine::disableComponent(Component& c) {
    c.enabledCalled_ = false;
    c.OnDisable();
}

void Engine::awakeObject(GameObject& go) {
    // Set before the first Awake, so a nested activation does not enter this method again for the
    // same object.
    go.awoken_ = true;
    go.deferAwake_ = false;
    Ref<GameObject> self(&go);
    // Index loop: Awake may add components to this object.
    for (size_t i = 0; i < go.components_.size(); ++i) {
        Component* c = go.components_[i].get();
        if (c->awoken_ || c->destroying()) continue;
        Ref<Component> keep(c);
        c->awoken_ = true;
        c->Awake();
        if (!self || !keep) return;
        // Awake may have disabled the component, deactivated the object or already led to
        // OnEnable, so all three are checked afterwards.
        if (c->enabled_ && !c->enabledCalled_ && go.activeInHierarchy()) enableComponent(*c);
        if (!self) return;
    }
}

void Engine::Awaken(GameObject* root) {
    if (!root) return;
    ScratchList<Ref<GameObject>> order;
    preOrderRefs(*root, *order);
    // Cleared on the whole tree before the first Awake; otherwise activateTree would skip a
    // descendant that an Awake switches on.
    for (auto& ref : *order)
        if (GameObject* g = ref.get()) g->deferAwake_ = false;
    for (auto& ref : *order) {
        GameObject* g = ref.get();
        // Inactive objects are passed over and get their Awake from activateTree later.
        if (g && !g->awoken_ && !g->destroying() && g->activeInHierarchy()) awakeObject(*g);
    }
}

void Engine::activateTree(GameObject& root) {
    ScratchList<Ref<GameObject>> order;
    preOrderRefs(root, *order);
    for (auto& ref : *order) {
        GameObject* g = ref.get();
        if (!g || g->deferAwake_ || !g->activeInHierarchy()) continue;
        if (!g->awoken_) {
            awakeObject(*g);
            continue;
        }
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            if (c->destroying()) continue;
            Ref<Component> keep(c);
            if (!c->awoken_) {
                // Added while its object was inactive: created now.
                c->awoken_ = true;
                c->Awake();
                if (!ref || !keep) break;
            }
            if (c->enabled_ && !c->enabledCalled_ && g->activeInHierarchy()) enableComponent(*c);
            if (!ref) break;
        }
    }
}

void Engine::deactivateTree(GameObject& root) {
    ScratchList<Ref<GameObject>> order;
    preOrderRefs(root, *order);
    for (auto& ref : *order) {
        GameObject* g = ref.get();
        if (!g) continue;
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            // Routines stop before OnDisable runs.
            StopRoutines(c, nullptr);
            if (c->enabledCalled_) disableComponent(*c);
            if (!ref) break;
        }
    }
}

void Engine::runPendingStarts() {
    // In creation order, one pass: a Start may enable components made after it, which run in this
    // pass, or ones made before it, which wait for the next. Those that cannot run yet stay.
    if (startsQuietStamp_ == startsStamp_ && startsQuietStructure_ == Transform::structureStamp()) return;
    // Read before the loop, so a change made by a Start leaves the stored stamps behind and the
    // next call does a real pass.
    const uint64_t stamp = startsStamp_;
    const unsigned long long structure = Transform::structureStamp();
    uint64_t next = 0;
    // Searched again by serial each time, because a Start may add or erase entries. After serial 5
    // has run, next is 6: a newly enabled 9 is still reached, a 3 is not.
    for (auto it = pendingStarts_.lower_bound(next); it != pendingStarts_.end(); it = pendingStarts_.lower_bound(next)) {
        Component* c = it->second;
        next = it->first + 1;
        if (c->destroying() || !c->enabled_ || !runnable(c->gameObject_)) continue;
        // Removed before Start runs, so the entry is gone whatever Start does to the component.
        pendingStarts_.erase(it);
        c->wantsStart_ = false;
        c->started_ = true;
        c->Start();
    }
    startsQuietStamp_ = stamp;
    startsQuietStructure_ = structure;
}

GameObject* Engine::CreateGameObject(const std::string& name, Transform* parent, bool deferAwake) {
    std::unique_ptr<GameObject> owned(new GameObject(*this, name));
    GameObject* go = owned.get();
    // objects_ becomes the owner; go and the pointers in named_, the scene and the parent do not
    // own it.
    objects_[go->GetInstanceID()] = std::move(owned);
    named_[go->name()].push_back(go);
    if (parent) {
        go->scene_ = parent->gameObject()->scene_;
        go->transform_->parent_ = parent;
        parent->children_.push_back(go->transform_);
    } else {
        go->scene_ = activeScene_.get();
        activeScene_->roots_.push_back(go);
    }
    go->transform_->invalidate();
    go->deferAwake_ = deferAwake;
    // Marks the object awake at once, so a later activation handles its components one by one
    // instead of calling awakeObject.
    if (!deferAwake && go->activeInHierarchy()) go->awoken_ = true;
    return go;
}

GameObject* Engine::CreatePrimitiveCube(const std::string& name) {
    // Deferred so that everything the factory adds is in place before the first Awake.
    GameObject* go = CreateGameObject(name, nullptr, true);
    if (primitiveFactory_) primitiveFactory_(*go, "Cube");
    Awaken(go);
    return go;
}

GameObject* Engine::Instantiate(const Prefab& prefab, Transform* parent) {
    GameObject* go = prefab.Build(*this, parent);
    Awaken(go);
    return go;
}

GameObject* Engine::Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent) {
    GameObject* go = prefab.Build(*this, parent);
    if (!go) return nullptr;
    // Placed before Awaken, so Awake and OnEnable already see the final position.
    go->transform().SetPositionAndRotation(position, rotation);
    Awaken(go);
    return go;
}

}  // namespace platform
