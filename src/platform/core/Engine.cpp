#include "platform/core/Engine.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace platform {

namespace {
Engine* currentEngine = nullptr;
constexpr int kMaxStepsPerFrame = 20;

// Active in the hierarchy and not on its way out (itself or an ancestor being destroyed).
bool runnable(const GameObject* g) {
    for (const Transform* t = &g->transform(); t; t = t->parent()) {
        const GameObject* o = t->gameObject();
        if (!o->activeSelf() || o->destroying()) return false;
    }
    return true;
}

std::vector<GameObject*> preOrder(GameObject& root) {
    std::vector<GameObject*> out;
    root.transform().Walk([&](Transform& t) { out.push_back(t.gameObject()); });
    return out;
}
}  // namespace

Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      activeScene_(std::make_unique<Scene>("Untitled")),
      persistentScene_(std::make_unique<Scene>("DontDestroyOnLoad", true)),
      layerNames_(32) {
    currentEngine = this;
    layerNames_[0] = "Default";
    layerNames_[1] = "TransparentFX";
    layerNames_[2] = "Ignore Raycast";
    layerNames_[4] = "Water";
    layerNames_[5] = "UI";
    Random::Seed(config_.seed);
}

Engine::~Engine() {
    currentEngine = this;
    quitting_ = true;
    routines_.clear();
    unloadActiveScene();
    auto persistentRoots = persistentScene_->roots_;
    for (GameObject* go : persistentRoots)
        if (objects_.count(go->GetInstanceID())) destroyNow(*go);
    routines_.clear();
    objects_.clear();
    // From the back, each out of the list before it dies: a dying system may look up the others.
    while (!systems_.empty()) {
        auto s = std::move(systems_.back());
        systems_.pop_back();
    }
    if (currentEngine == this) currentEngine = nullptr;
}

Engine& Engine::current() {
    if (!currentEngine) throw std::logic_error("no engine is running");
    return *currentEngine;
}

bool Engine::hasCurrent() { return currentEngine != nullptr; }

void Engine::eachSystem(const std::function<void(EngineSystem&)>& f) {
    // A snapshot: a system may add another while the phase runs.
    std::vector<EngineSystem*> snapshot;
    snapshot.reserve(systems_.size());
    for (auto& s : systems_) snapshot.push_back(s.get());
    for (EngineSystem* s : snapshot) f(*s);
}

void Engine::SetScreenSize(int width, int height) {
    if (width > 0) config_.screenWidth = width;
    if (height > 0) config_.screenHeight = height;
}

void Engine::addSystem(std::unique_ptr<EngineSystem> s) {
    systems_.push_back(std::move(s));
    std::stable_sort(systems_.begin(), systems_.end(),
                     [](const auto& a, const auto& b) { return a->order() < b->order(); });
}

// ---------------------------------------------------------------- frame loop

void Engine::RunFrame() { RunFrame(config_.frameDelta); }

void Engine::RunFrames(int n) {
    for (int i = 0; i < n && !quitRequested_; ++i) RunFrame();
}

template <class F> void Engine::eachComponent(F&& f) {
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (!c || !c->started_ || !c->enabled_ || c->destroying() || !runnable(c->gameObject_)) continue;
        f(*c);
    }
}

void Engine::RunFrame(float realDelta) {
    currentEngine = this;
    unscaledDeltaTime_ = realDelta;
    unscaledTime_ += realDelta;
    deltaTime_ = std::min(realDelta, maximumDeltaTime_) * timeScale_;
    time_ += deltaTime_;

    eachSystem([&](EngineSystem& s) { s.OnFrameBegin(); });
    runPendingStarts();

    int steps = 0;
    while (fixedTime_ + fixedDeltaTime_ <= time_ + 1e-9) {
        if (steps == kMaxStepsPerFrame) {
            fixedTime_ = time_;  // drop the backlog rather than spiral
            break;
        }
        fixedTime_ += fixedDeltaTime_;
        fixedStep();
        ++steps;
    }

    runPendingStarts();
    eachComponent([](Component& c) { c.Update(); });
    eachSystem([&](EngineSystem& s) { s.OnUpdate(); });
    resumeRoutines(Routine::WaitKind::NextFrame);
    runInvokes();
    runPendingStarts();
    eachComponent([](Component& c) { c.LateUpdate(); });
    eachSystem([&](EngineSystem& s) { s.OnLateUpdate(); });
    eachSystem([&](EngineSystem& s) { s.OnRender(); });
    resumeRoutines(Routine::WaitKind::EndOfFrame);
    eachSystem([&](EngineSystem& s) { s.OnFrameEnd(); });

    processDestroys(false);
    if (componentsDirty_) {
        std::erase(components_, nullptr);
        componentsDirty_ = false;
    }
    std::erase_if(routines_, [](const auto& r) { return r->ended(); });

    if (!pendingImmediate_.empty()) {
        std::string name = std::exchange(pendingImmediate_, {});
        performSceneLoad(name);
        if (pendingLoad_ && pendingLoad_->scene() == name) {
            pendingLoad_->done_ = true;
            pendingLoad_.reset();
        }
    } else if (pendingLoad_ && --pendingLoad_->framesLeft_ < 0) {
        auto op = std::exchange(pendingLoad_, {});
        performSceneLoad(op->scene());
        op->done_ = true;
    }
    ++frame_;
}

void Engine::fixedStep() {
    inFixedStep_ = true;
    ++fixedSteps_;
    runPendingStarts();
    eachSystem([&](EngineSystem& s) { s.OnBeforeFixedStep(fixedDeltaTime_); });
    eachComponent([](Component& c) { c.FixedUpdate(); });
    eachSystem([&](EngineSystem& s) { s.OnFixedStep(fixedDeltaTime_); });
    resumeRoutines(Routine::WaitKind::FixedStep);
    inFixedStep_ = false;
}

void Engine::set_fixedDeltaTime(float dt) { fixedDeltaTime_ = std::max(dt, 0.0001f); }
void Engine::set_timeScale(float s) { timeScale_ = std::max(s, 0.0f); }

void Engine::Quit() {
    if (quitting_) return;
    quitting_ = true;
    eachComponent([](Component& c) { c.OnApplicationQuit(); });
    eachSystem([&](EngineSystem& s) { s.OnQuit(); });
}

void Engine::SendApplicationPause(bool paused) {
    eachComponent([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::SendApplicationFocus(bool focused) {
    eachComponent([focused](Component& c) { c.OnApplicationFocus(focused); });
}

// ---------------------------------------------------------------- lifecycle

void Engine::registerComponent(Component* c) {
    if (dynamic_cast<Transform*>(c)) return;
    components_.push_back(c);
}

void Engine::enableComponent(Component& c) {
    c.enabledCalled_ = true;
    c.OnEnable();
    if (!c.started_) c.wantsStart_ = true;
}

void Engine::disableComponent(Component& c) {
    c.enabledCalled_ = false;
    c.OnDisable();
}

void Engine::awakeObject(GameObject& go) {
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
        if (c->enabled_ && !c->enabledCalled_ && go.activeInHierarchy()) enableComponent(*c);
        if (!self) return;
    }
}

void Engine::Awaken(GameObject* root) {
    if (!root) return;
    std::vector<Ref<GameObject>> order;
    for (GameObject* g : preOrder(*root)) {
        g->deferAwake_ = false;
        order.emplace_back(g);
    }
    for (auto& ref : order) {
        GameObject* g = ref.get();
        if (g && !g->awoken_ && !g->destroying() && g->activeInHierarchy()) awakeObject(*g);
    }
}

void Engine::activateTree(GameObject& root) {
    std::vector<Ref<GameObject>> order;
    for (GameObject* g : preOrder(root)) order.emplace_back(g);
    for (auto& ref : order) {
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
    std::vector<Ref<GameObject>> order;
    for (GameObject* g : preOrder(root)) order.emplace_back(g);
    for (auto& ref : order) {
        GameObject* g = ref.get();
        if (!g) continue;
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            StopRoutines(c, nullptr);
            if (c->enabledCalled_) disableComponent(*c);
            if (!ref) break;
        }
    }
}

void Engine::runPendingStarts() {
    // Index loop: a Start may create components that also want their first run now.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (!c || !c->wantsStart_) continue;
        if (c->destroying() || !c->enabled_ || !runnable(c->gameObject_)) continue;
        c->wantsStart_ = false;
        c->started_ = true;
        c->Start();
    }
}

// ---------------------------------------------------------------- objects

GameObject* Engine::CreateGameObject(const std::string& name, Transform* parent, bool deferAwake) {
    std::unique_ptr<GameObject> owned(new GameObject(*this, name));
    GameObject* go = owned.get();
    objects_[go->GetInstanceID()] = std::move(owned);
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
    if (!deferAwake && go->activeInHierarchy()) go->awoken_ = true;
    return go;
}

GameObject* Engine::CreatePrimitiveCube(const std::string& name) {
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
    go->transform().SetPositionAndRotation(position, rotation);
    Awaken(go);
    return go;
}

void Engine::Destroy(GameObject* go, float delay) {
    if (!go || !go->alive() || go->destroying()) return;
    if (delay <= 0) go->markDestroying();
    destroys_.push_back({go->GetInstanceID(), go, go->lifeToken(), true, time_ + std::max(delay, 0.0f)});
}

void Engine::Destroy(Component* c, float delay) {
    if (!c || !c->alive() || c->destroying()) return;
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
        for (auto& d : destroys_) (all || d.when <= time_ ? due : later).push_back(d);
        if (due.empty()) break;
        destroys_ = std::move(later);
        for (auto& d : due) {
            if (d.isObject) {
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
    if (root.activeInHierarchy() && root.awoken_) deactivateTree(root);
    if (!rootRef) return;
    std::vector<Ref<GameObject>> order;
    for (GameObject* g : preOrder(root)) {
        g->markDestroying();
        order.emplace_back(g);
    }
    for (auto& ref : order) {
        GameObject* g = ref.get();
        if (!g) continue;
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            c->markDestroying();
            StopRoutines(c, nullptr);
            if (c->awoken_ && !dynamic_cast<Transform*>(c)) c->OnDestroy();
            if (!ref) break;
        }
        if (ref)
            eachSystem([&](EngineSystem& s) { s.OnObjectDestroyed(*g); });
    }
    if (!rootRef) return;
    // Detach from the tree, then free children before parents.
    Transform& t = root.transform();
    if (t.parent_) {
        std::erase(t.parent_->children_, &t);
        t.parent_ = nullptr;
    } else if (root.scene_) {
        std::erase(root.scene_->roots_, &root);
    }
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (GameObject* g = it->get()) freeObject(*g);
}

void Engine::freeObject(GameObject& go) {
    for (auto& c : go.components_) {
        c->markDead();
        auto pos = std::find(components_.begin(), components_.end(), c.get());
        if (pos != components_.end()) {
            *pos = nullptr;
            componentsDirty_ = true;
        }
    }
    go.markDead();
    objects_.erase(go.GetInstanceID());
}

void Engine::destroyComponentNow(Component& c) {
    GameObject& go = *c.gameObject_;
    Ref<Component> ref(&c);
    c.markDestroying();
    StopRoutines(&c, nullptr);
    if (c.enabledCalled_) disableComponent(c);
    if (ref && c.awoken_) c.OnDestroy();
    if (!ref) return;
    eachSystem([&](EngineSystem& s) { s.OnComponentDestroyed(c); });
    c.markDead();
    auto pos = std::find(components_.begin(), components_.end(), &c);
    if (pos != components_.end()) {
        *pos = nullptr;
        componentsDirty_ = true;
    }
    std::erase_if(go.components_, [&c](const auto& p) { return p.get() == &c; });
}

void Engine::DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    if (go->transform().parent()) {
        Log::Warning("only root objects survive scene loads: \"" + go->name() + "\"");
        return;
    }
    if (go->scene_ == persistentScene_.get()) return;
    if (go->scene_) std::erase(go->scene_->roots_, go);
    persistentScene_->roots_.push_back(go);
    Scene* s = persistentScene_.get();
    go->transform().Walk([s](Transform& t) { t.gameObject()->scene_ = s; });
}

bool Engine::isPersistent(const GameObject* go) const { return go && go->scene_ == persistentScene_.get(); }

// ---------------------------------------------------------------- lookups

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

// ---------------------------------------------------------------- scenes

void Engine::LoadScene(const std::string& name) { pendingImmediate_ = name; }

std::shared_ptr<SceneLoadOperation> Engine::LoadSceneAsync(const std::string& name) {
    if (pendingLoad_ && pendingLoad_->scene() == name) return pendingLoad_;
    if (pendingLoad_) pendingLoad_->done_ = true;  // superseded by the newer request
    pendingLoad_ = std::make_shared<SceneLoadOperation>(name);
    return pendingLoad_;
}

void Engine::LoadSceneNow(const std::string& name) { performSceneLoad(name); }

void Engine::unloadActiveScene() {
    auto roots = activeScene_->roots_;
    for (GameObject* go : roots)
        if (objects_.count(go->GetInstanceID())) destroyNow(*go);
    std::erase_if(destroys_, [this](const PendingDestroy& d) { return d.isObject && !objects_.count(d.id); });
}

void Engine::performSceneLoad(const std::string& name) {
    currentEngine = this;
    eachSystem([&](EngineSystem& s) { s.OnSceneLoading(name); });
    processDestroys(true);
    unloadActiveScene();
    if (componentsDirty_) {
        std::erase(components_, nullptr);
        componentsDirty_ = false;
    }
    activeScene_ = std::make_unique<Scene>(name);
    ++sceneLoads_;
    if (!sceneBuilder_) {
        Log::Error("no scene builder installed; scene \"" + name + "\" is empty");
    } else {
        sceneBuilder_(*this, name);
    }
    eachSystem([&](EngineSystem& s) { s.OnSceneLoaded(name); });
}

// ---------------------------------------------------------------- layers

void Engine::SetLayerName(int layer, const std::string& name) {
    if (layer >= 0 && layer < 32) layerNames_[static_cast<size_t>(layer)] = name;
}

int Engine::NameToLayer(const std::string& name) const {
    if (name.empty()) return -1;
    for (size_t i = 0; i < layerNames_.size(); ++i)
        if (layerNames_[i] == name) return static_cast<int>(i);
    return -1;
}

std::string Engine::LayerToName(int layer) const {
    if (layer < 0 || layer >= 32) return {};
    return layerNames_[static_cast<size_t>(layer)];
}

// ---------------------------------------------------------------- routines

RoutineHandle Engine::StartRoutine(Component* owner, const std::string& name, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    if (!owner || !owner->alive() || owner->destroying() || !owner->gameObject()->activeInHierarchy()) {
        Log::Warning("routine not started: its owner is inactive or gone");
        h.destroy();
        return {};
    }
    auto s = std::make_shared<RoutineState>();
    s->handle = h;
    s->owner = owner;
    s->ownerLife = owner->lifeToken();
    s->name = name;
    routines_.push_back(s);
    resume(s);
    return RoutineHandle(s);
}

void Engine::resume(const std::shared_ptr<RoutineState>& s) {
    if (s->ended() || !s->handle) return;
    s->running = true;
    s->handle.resume();
    s->running = false;
    if (s->handle.done()) {
        finishRoutine(s);
        return;
    }
    if (s->stopped) {
        s->handle.destroy();
        s->handle = {};
        return;
    }
    auto& wait = s->handle.promise().wait;
    if (wait.kind == Routine::WaitKind::Nested && wait.nested) wait.nested->waiters.push_back(s);
}

void Engine::finishRoutine(const std::shared_ptr<RoutineState>& s) {
    s->finished = true;
    if (s->handle) {
        s->handle.destroy();
        s->handle = {};
    }
    // Whoever waits on this routine goes on right away.
    auto waiters = std::move(s->waiters);
    for (auto& w : waiters)
        if (auto outer = w.lock(); outer && !outer->ended() && outer->ownerLife && *outer->ownerLife) resume(outer);
}

void Engine::StopRoutine(const RoutineHandle& h) {
    auto& s = h.state();
    if (!s || s->ended()) return;
    s->stopped = true;
    if (!s->running && s->handle) {
        s->handle.destroy();
        s->handle = {};
    }
}

void Engine::StopRoutines(Component* owner, const std::string* name) {
    for (size_t i = 0; i < routines_.size(); ++i) {
        auto s = routines_[i];
        if (s->owner != owner || s->ended()) continue;
        if (name && s->name != *name) continue;
        StopRoutine(RoutineHandle(s));
    }
}

bool Engine::waitSatisfied(const RoutineState& s, Routine::WaitKind phase) const {
    const auto& w = s.handle.promise().wait;
    using K = Routine::WaitKind;
    switch (w.kind) {
        case K::None: return phase == K::NextFrame;
        case K::GameTime: return phase == K::NextFrame && frame_ > w.afterFrame && time_ + 1e-9 >= w.until;
        case K::RealTime: return phase == K::NextFrame && frame_ > w.afterFrame && unscaledTime_ + 1e-9 >= w.until;
        case K::NextFrame: return phase == K::NextFrame && frame_ > w.afterFrame;
        case K::EndOfFrame: return phase == K::EndOfFrame;
        case K::FixedStep: return phase == K::FixedStep && fixedSteps_ > w.afterStep;
        case K::Predicate: return phase == K::NextFrame && frame_ > w.afterFrame && w.predicate && w.predicate();
        case K::Nested: return phase == K::NextFrame && (!w.nested || w.nested->ended());
        case K::Operation: return phase == K::NextFrame && (!w.operation || w.operation->isDone());
    }
    return false;
}

void Engine::resumeRoutines(Routine::WaitKind phase) {
    size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        auto s = routines_[i];
        if (s->ended() || !s->handle || s->running) continue;
        if (!s->ownerLife || !*s->ownerLife) {
            StopRoutine(RoutineHandle(s));
            continue;
        }
        if (waitSatisfied(*s, phase)) resume(s);
    }
}

// ---------------------------------------------------------------- delayed calls

void Engine::Invoke(Component* owner, const std::string& method, float delay) {
    invokes_.push_back({Ref<Component>(owner), method, time_ + std::max(delay, 0.0f), nextInvokeId_++});
}

void Engine::CancelInvoke(Component* owner, const std::string* method) {
    std::erase_if(invokes_, [&](const PendingInvoke& p) {
        return p.owner.raw() == owner && (!method || p.method == *method);
    });
}

bool Engine::IsInvoking(const Component* owner, const std::string& method) const {
    for (auto& p : invokes_)
        if (p.owner.raw() == owner && p.owner && p.method == method) return true;
    return false;
}

void Engine::runInvokes() {
    std::erase_if(invokes_, [](const PendingInvoke& p) { return !p.owner; });
    std::vector<PendingInvoke> due;
    for (auto& p : invokes_)
        if (p.when <= time_ + 1e-9) due.push_back(p);
    if (due.empty()) return;
    std::erase_if(invokes_, [this](const PendingInvoke& p) { return p.when <= time_ + 1e-9; });
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
        return a.when != b.when ? a.when < b.when : a.id < b.id;
    });
    for (auto& p : due)
        if (Component* c = p.owner.get()) CallMethod(*c, p.method);
}

bool Engine::CallMethod(Component& c, const std::string& method, const MethodArg& arg) {
    const TypeInfo* info = c.typeInfo();
    const MethodInfo* m = info ? info->method(method) : nullptr;
    if (!m) {
        Log::Error(c.typeName() + " on \"" + c.name() + "\" has no method \"" + method + "\"");
        return false;
    }
    m->call(c, arg);
    return true;
}

}  // namespace platform
