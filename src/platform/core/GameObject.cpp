/*
 * Keeps an object's name, layer, active flag and component list, and tells the engine when a
 * change concerns it. The two hierarchy queries walk the transform's parents and cache the answer
 * under global stamps, so asking again between changes costs only comparisons. SetActive and
 * AddComponent use those answers to decide which engine and component calls run.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {

GameObject::GameObject(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {
    auto t = std::make_unique<Transform>();
    t->gameObject_ = this;
    // The transform goes in directly, as AddComponent refuses one, and is marked here because no
    // Awake call follows.
    t->awoken_ = true;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

void GameObject::set_name(const std::string& n) {
    if (n == name_) return;
    // The equality test has ruled out n being name_ itself, so moving name_ away leaves n intact.
    std::string from = std::move(name_);
    name_ = n;
    engine_->noteRenamed(*this, from);
}

void GameObject::set_layer(int l) {
    if (l < 0 || l > 31) {
        Log::Warning("layer " + std::to_string(l) + " out of range for \"" + name_ + "\"");
        return;
    }
    if (l != layer_) ++layerStamp_;
    layer_ = l;
}

bool GameObject::activeInHierarchy() const {
    const uint64_t activation = engine_->activationStamp();
    const unsigned long long structure = Transform::structureStamp();
    if (activeActivation_ == activation && activeStructure_ == structure) return activeInHierarchy_;
    activeInHierarchy_ = true;
    for (const Transform* t = transform_; t; t = t->parent())
        if (!t->gameObject()->active_) {
            activeInHierarchy_ = false;
            break;
        }
    activeActivation_ = activation;
    activeStructure_ = structure;
    return activeInHierarchy_;
}

bool GameObject::runnable() const {
    const uint64_t activation = engine_->activationStamp();
    const unsigned long long structure = Transform::structureStamp(), destroys = destroyStamp();
    if (runnableActivation_ == activation && runnableStructure_ == structure && runnableDestroys_ == destroys)
        return runnable_;
    runnable_ = true;
    for (const Transform* t = transform_; t; t = t->parent()) {
        const GameObject* o = t->gameObject();
        if (!o->active_ || o->destroying()) {
            runnable_ = false;
            break;
        }
    }
    runnableActivation_ = activation;
    runnableStructure_ = structure;
    runnableDestroys_ = destroys;
    return runnable_;
}

void GameObject::SetActive(bool on) {
    if (on == active_) return;
    // Compares the hierarchy state before and after the flip: under an inactive parent both are
    // false, so neither tree call is made. The second query walks again only if a stamp has moved
    // since the first.
    bool was = activeInHierarchy();
    active_ = on;
    engine_->noteStartsMayRun();
    bool now = activeInHierarchy();
    if (was && !now) engine_->deactivateTree(*this);
    if (!was && now) engine_->activateTree(*this);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> c) {
    if (!c) return nullptr;
    if (c->As<Transform>()) {  // answered from the class's table after its first cast
        Log::Error("\"" + name_ + "\" already has a transform");
        return transform_;
    }
    Component* raw = c.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    engine_->registerComponent(raw);
    if (awoken_ && activeInHierarchy()) {
        raw->awoken_ = true;
        raw->Awake();
        // Awake runs arbitrary component code that may destroy, disable or already enable the
        // component, or deactivate the object, so each condition is read afresh.
        if (raw->alive() && raw->enabled_ && activeInHierarchy() && !raw->enabledCalled_) engine_->enableComponent(*raw);
    }
    return raw;
}

}  // namespace platform
