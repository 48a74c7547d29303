// The engine as owner: construction and teardown, the current engine, systems.
// Its other work lives beside it, one file each: EngineFrame (the frame loop), EngineLifecycle
// (creation and activation), EngineDestruction, EngineLookups, EngineScenes, EngineLayers,
// EngineRoutines, EngineInvokes (delayed calls).
#include "platform/core/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Random.h"

namespace platform {

namespace {
Engine* currentEngine = nullptr;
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
    named_.clear();  // what is left dies below without freeObject
    objects_.clear();
    // From the back, each out of the list before it dies: a dying system may look up the others.
    while (!systems_.empty()) {
        auto s = std::move(systems_.back());
        systems_.pop_back();
        systemById_.clear();
    }
    if (currentEngine == this) currentEngine = nullptr;
}

Engine& Engine::current() {
    if (!currentEngine) throw std::logic_error("no engine is running");
    return *currentEngine;
}

bool Engine::hasCurrent() { return currentEngine != nullptr; }

void Engine::eachSystem(const std::function<void(EngineSystem&)>& f) {
    // A snapshot: a system may add another while the phase runs. On the stack: this runs for
    // every object destroyed.
    constexpr size_t kOnStack = 32;
    const size_t n = systems_.size();
    if (n > kOnStack) {
        std::vector<EngineSystem*> snapshot;
        snapshot.reserve(n);
        for (auto& s : systems_) snapshot.push_back(s.get());
        for (EngineSystem* s : snapshot) f(*s);
        return;
    }
    EngineSystem* snapshot[kOnStack];
    for (size_t i = 0; i < n; ++i) snapshot[i] = systems_[i].get();
    for (size_t i = 0; i < n; ++i) f(*snapshot[i]);
}

void Engine::SetScreenSize(int width, int height) {
    if (width > 0) config_.screenWidth = width;
    if (height > 0) config_.screenHeight = height;
}

void Engine::addSystem(std::unique_ptr<EngineSystem> s) {
    systemById_.clear();
    systems_.push_back(std::move(s));
    std::stable_sort(systems_.begin(), systems_.end(),
                     [](const auto& a, const auto& b) { return a->order() < b->order(); });
}

void Engine::makeCurrent() { currentEngine = this; }

}  // namespace platform
