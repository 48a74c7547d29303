#pragma once
// The engine: owns every scene object, runs the frame loop, schedules routines and delayed calls,
// keeps time, loads scenes and answers lookups.
//
// One frame:
//   1. zero or more physics steps: pending Starts, animators, FixedUpdate, simulation + contact calls
//   2. Update of every component, then tweens
//   3. routines that resume (next frame, timed waits run out), delayed calls
//   4. LateUpdate, cameras, rendering, end-of-frame routines
//   5. deferred destruction, then pending scene loads
// The class is defined over Engine.cpp and the Engine*.cpp files beside it, one per responsibility.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/ComponentList.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeId.h"
#include "platform/core/TypeRegistry.h"

namespace platform {

struct EngineConfig {
    int screenWidth = 540;
    int screenHeight = 960;
    float frameDelta = 1.0f / 60.0f;  // the fixed frame clock (headless and tests)
    std::string dataDir;              // the user data folder (prefs, analytics, logs)
    std::string assetsDir;
    std::string version = "1.0.0";
    unsigned long long seed = 0;
    bool headless = true;
};

class SceneLoadOperation : public AsyncOperation {
public:
    explicit SceneLoadOperation(std::string scene) : scene_(std::move(scene)) {}
    bool isDone() const override { return done_; }
    const std::string& scene() const { return scene_; }

private:
    friend class Engine;
    std::string scene_;
    bool done_ = false;
    int framesLeft_ = 1;  // async loads keep the old scene running for this many frames
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine the static helpers (Time, Find, Destroy...) talk to: the most recently made one.
    static Engine& current();
    static bool hasCurrent();
    const EngineConfig& config() const { return config_; }
    // The window was resized.
    void SetScreenSize(int width, int height);

    // Systems are owned by the engine; the first one of a type is returned by system<T>().
    template <class T, class... A> T& AddSystem(A&&... args) {
        auto s = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *s;
        addSystem(std::move(s));
        return ref;
    }
    // A kind's system is made on first use: PhysicsWorld& w = engine.GetOrAddSystem<PhysicsWorld>();
    template <class T> T& GetOrAddSystem() {
        if (T* t = system<T>()) return *t;
        return AddSystem<T>();
    }
    template <class T> T* system() const {
        // Asked many times a frame (every PhysicsWorld::Of): cached by type, cleared when systems change.
        const TypeId id = TypeIdOf<T>();
        if (id < systemById_.size() && systemById_[id].known) return static_cast<T*>(systemById_[id].system);
        T* found = nullptr;
        for (auto& s : systems_)
            if ((found = dynamic_cast<T*>(s.get()))) break;
        if (id >= systemById_.size()) systemById_.resize(id + 1);
        systemById_[id] = {found, true};
        return found;
    }

    // ---- frame loop
    void RunFrame();               // one frame of config().frameDelta real seconds
    void RunFrame(float realDelta);
    void RunFrames(int n);
    long long frameCount() const { return frame_; }
    long long fixedStepCount() const { return fixedSteps_; }
    void Quit();                   // OnApplicationQuit on everything, then systems' OnQuit
    bool quitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);

    // ---- time
    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    double realtimeSinceStartup() const { return unscaledTime_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    void set_fixedDeltaTime(float dt);
    float timeScale() const { return timeScale_; }
    void set_timeScale(float s);
    bool inFixedStep() const { return inFixedStep_; }
    int targetFrameRate() const { return targetFrameRate_; }
    void set_targetFrameRate(int fps) { targetFrameRate_ = fps; }
    float maximumDeltaTime() const { return maximumDeltaTime_; }  // caps game time per frame

    // ---- objects
    // A new empty object in the active scene (or under `parent`); creation runs at once unless deferred.
    GameObject* CreateGameObject(const std::string& name, Transform* parent = nullptr, bool deferAwake = false);
    GameObject* CreatePrimitiveCube(const std::string& name = "Cube");  // needs a registered factory
    void SetPrimitiveFactory(std::function<void(GameObject&, const std::string& kind)> f) { primitiveFactory_ = std::move(f); }
    // Runs creation calls (Awake, OnEnable) for deferred objects below root that are active.
    void Awaken(GameObject* root);
    // Instantiate a template; keeps the template root's local pose under `parent`.
    GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
    GameObject* Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
    void Destroy(GameObject* go, float delay = 0);
    void Destroy(Component* c, float delay = 0);
    void DestroyImmediate(GameObject* go);
    void DontDestroyOnLoad(GameObject* go);
    bool isPersistent(const GameObject* go) const;

    // ---- lookups (active objects only, in hierarchy order: persistent scene first, then the active one)
    GameObject* Find(const std::string& nameOrPath) const;
    GameObject* FindWithTag(const std::string& tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
    template <class T> T* FindObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        forEachObject(includeInactive, [&](GameObject& g) {
            if (!found) if (T* c = g.GetComponent<T>(); c && (includeInactive || c->enabled())) found = c;
            return found == nullptr;
        });
        return found;
    }
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        forEachObject(includeInactive, [&](GameObject& g) {
            for (T* c : g.GetComponents<T>())
                if (includeInactive || c->enabled()) out.push_back(c);
            return true;
        });
        return out;
    }
    // Pre-order over every live object; `f` returns false to stop.
    void forEachObject(bool includeInactive, const std::function<bool(GameObject&)>& f) const;
    size_t objectCount() const { return objects_.size(); }

    // ---- scenes
    using SceneBuilder = std::function<void(Engine&, const std::string& name)>;
    // Registers how a scene name becomes objects (the data layer's job); throws for unknown scenes.
    void SetSceneBuilder(SceneBuilder b) { sceneBuilder_ = std::move(b); }
    const std::string& activeSceneName() const { return activeScene_->name(); }
    Scene& activeScene() const { return *activeScene_; }
    Scene& persistentScene() const { return *persistentScene_; }
    // Replaces the active scene at the end of this frame.
    void LoadScene(const std::string& name);
    // Replaces it after the old scene ran one more frame; a request for a scene already pending joins it.
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);
    // Builds a scene right now (boot, tests).
    void LoadSceneNow(const std::string& name);
    bool sceneLoadPending() const { return pendingLoad_ != nullptr; }
    int sceneLoadsCompleted() const { return sceneLoads_; }

    // ---- layers by name
    void SetLayerName(int layer, const std::string& name);
    int NameToLayer(const std::string& name) const;  // -1 when unknown
    std::string LayerToName(int layer) const;

    // ---- routines and delayed calls (used through Component)
    RoutineHandle StartRoutine(Component* owner, const std::string& name, Routine routine);
    void StopRoutine(const RoutineHandle& h);
    void StopRoutines(Component* owner, const std::string* name);
    void Invoke(Component* owner, const std::string& method, float delay);
    void CancelInvoke(Component* owner, const std::string* method);
    bool IsInvoking(const Component* owner, const std::string& method) const;
    // Calls a registered method by name with an argument; false (and an error logged) if missing.
    static bool CallMethod(Component& c, const std::string& method, const MethodArg& arg = {});

    // Bumped by every activation and enable (and new first run): what is active may have changed.
    uint64_t activationStamp() const { return startsStamp_; }

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    struct PendingDestroy { ObjectId id; Object* target; std::shared_ptr<bool> life; bool isObject; double when; };
    struct PendingInvoke { Ref<Component> owner; std::string method; double when; long long id; };

    void makeCurrent();  // the static helpers talk to this engine from now on
    void addSystem(std::unique_ptr<EngineSystem> s);
    void eachSystem(const std::function<void(EngineSystem&)>& f);
    void registerComponent(Component* c);
    void unregisterComponent(Component& c);  // out of every list; the slots are compacted at frame end
    void compactComponents();
    void awakeObject(GameObject& go);
    void activateTree(GameObject& go);     // object became active in hierarchy
    void deactivateTree(GameObject& go);   // object left the active hierarchy
    void enableComponent(Component& c);
    void disableComponent(Component& c);
    void runPendingStarts();
    // Something may have let a waiting Start run (an enable, an activation, a new entry).
    void noteStartsMayRun() { ++startsStamp_; }
    void fixedStep();
    void resumeRoutines(Routine::WaitKind phase);
    bool waitSatisfied(const RoutineState& s, Routine::WaitKind phase) const;
    void resume(const std::shared_ptr<RoutineState>& s);
    void finishRoutine(const std::shared_ptr<RoutineState>& s);
    void runInvokes();
    void processDestroys(bool all);
    void destroyNow(GameObject& go);
    void destroyComponentNow(Component& c);
    void freeObject(GameObject& go);
    void performSceneLoad(const std::string& name);
    void unloadActiveScene();
    template <class F> void eachComponent(const std::vector<Component*>& list, F&& f);

    EngineConfig config_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    struct CachedSystem { EngineSystem* system = nullptr; bool known = false; };
    mutable std::vector<CachedSystem> systemById_;
    std::unordered_map<ObjectId, std::unique_ptr<GameObject>> objects_;
    // Every live object under its name, in creation order: Find by name runs on every start.
    std::unordered_map<std::string, std::vector<GameObject*>> named_;
    void noteRenamed(GameObject& go, const std::string& from);
    bool findable(const GameObject& go) const;
    ComponentList components_;  // creation order; nulls compacted at frame end
    // The components whose class answers each per-step call: subsets of components_, same order.
    ComponentList fixedUpdaters_, updaters_, lateUpdaters_;
    std::map<uint64_t, Component*> pendingStarts_;  // enabled, not started yet; by creation order
    // The entries left after a pass wait on an enable, an activation or a move in the hierarchy:
    // until one happens another pass would find nothing to run.
    uint64_t startsStamp_ = 1, startsQuietStamp_ = 0;
    unsigned long long startsQuietStructure_ = 0;
    uint64_t nextSerial_ = 0;
    bool componentsDirty_ = false;
    std::unique_ptr<Scene> activeScene_;
    std::unique_ptr<Scene> persistentScene_;
    std::vector<std::unique_ptr<Scene>> retiredScenes_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::vector<PendingDestroy> destroys_;
    std::vector<PendingInvoke> invokes_;
    long long nextInvokeId_ = 0;
    SceneBuilder sceneBuilder_;
    std::function<void(GameObject&, const std::string&)> primitiveFactory_;
    std::string pendingImmediate_;
    std::shared_ptr<SceneLoadOperation> pendingLoad_;
    int sceneLoads_ = 0;
    std::vector<std::string> layerNames_;

    long long frame_ = 0;
    long long fixedSteps_ = 0;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    double fixedTime_ = 0;
    float fixedDeltaTime_ = 0.02f;
    float timeScale_ = 1.0f;
    float maximumDeltaTime_ = 1.0f / 3.0f;
    int targetFrameRate_ = -1;
    bool inFixedStep_ = false;
    bool quitRequested_ = false;
    bool quitting_ = false;
    int buildDepth_ = 0;
};

// Short forms for game code.
inline GameObject* Find(const std::string& name) { return Engine::current().Find(name); }
inline void Destroy(GameObject* go, float delay = 0) { Engine::current().Destroy(go, delay); }
inline void Destroy(Component* c, float delay = 0) { Engine::current().Destroy(c, delay); }
inline void DontDestroyOnLoad(GameObject* go) { Engine::current().DontDestroyOnLoad(go); }

}  // namespace platform
