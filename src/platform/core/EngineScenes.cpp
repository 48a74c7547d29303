// Scenes: loading (now, at frame end, or after one more frame) and the persistent scene.
#include "platform/core/Engine.h"

#include "platform/core/Log.h"

namespace platform {

// Only the name is stored, so a second call before it is consumed replaces the first.
void Engine::LoadScene(const std::string& name) { pendingImmediate_ = name; }

std::shared_ptr<SceneLoadOperation> Engine::LoadSceneAsync(const std::string& name) {
    // Asking again for the scene already pending shares its operation instead of starting another.
    if (pendingLoad_ && pendingLoad_->scene() == name) return pendingLoad_;
    if (pendingLoad_) pendingLoad_->done_ = true;  // superseded by the newer request
    pendingLoad_ = std::make_shared<SceneLoadOperation>(name);
    return pendingLoad_;
}

void Engine::LoadSceneNow(const std::string& name) { performSceneLoad(name); }

void Engine::unloadActiveScene() {
    // Iterating a copy keeps the loop independent of changes to roots_ while objects are
    // destroyed.
    auto roots = activeScene_->roots_;
    for (GameObject* go : roots)
        if (objects_.count(go->GetInstanceID())) destroyNow(*go);
    // Drops queued destroys whose object no longer exists; queued component entries are kept here.
    std::erase_if(destroys_, [this](const PendingDestroy& d) { return d.isObject && !objects_.count(d.id); });
}

void Engine::performSceneLoad(const std::string& name) {
    makeCurrent();
    eachSystem([&](EngineSystem& s) { s.OnSceneLoading(name); });
    processDestroys(true);
    // Must precede the replacement of activeScene_, whose roots_ it reads. Systems have already
    // heard OnSceneLoading while the old objects still existed.
    unloadActiveScene();
    compactComponents();
    activeScene_ = std::make_unique<Scene>(name);
    ++sceneLoads_;
    if (!sceneBuilder_) {
        Log::Error("no scene builder installed; scene \"" + name + "\" is empty");
    } else {
        sceneBuilder_(*this, name);
    }
    eachSystem([&](EngineSystem& s) { s.OnSceneLoaded(name); });
}

void Engine::DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    if (go->transform().parent()) {
        Log::Warning("only root objects survive scene loads: \"" + go->name() + "\"");
        return;
    }
    // Returning here keeps a repeated call from adding the object to roots_ twice.
    if (go->scene_ == persistentScene_.get()) return;
    if (go->scene_) std::erase(go->scene_->roots_, go);
    persistentScene_->roots_.push_back(go);
    Transform::noteStructureChanged();
    Scene* s = persistentScene_.get();
    // Descendants need the new scene too, because isPersistent looks at each object's own scene_.
    go->transform().Walk([s](Transform& t) { t.gameObject()->scene_ = s; });
}

bool Engine::isPersistent(const GameObject* go) const { return go && go->scene_ == persistentScene_.get(); }

}  // namespace platform
