#pragma once
// A platform kind plugged into the frame loop (physics, animation, tweens, input, rendering...).
#include <string>

namespace platform {

class Component;
class GameObject;

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // Lower runs first within each phase.
    virtual int order() const { return 0; }
    virtual void OnFrameBegin() {}                 // before the frame's physics steps (input)
    virtual void OnBeforeFixedStep(float /*dt*/) {}  // before components' FixedUpdate (animators)
    virtual void OnFixedStep(float /*dt*/) {}      // after components' FixedUpdate (simulation, contacts)
    virtual void OnUpdate() {}                     // after components' Update (tweens)
    virtual void OnLateUpdate() {}                 // after components' LateUpdate (cameras)
    virtual void OnRender() {}
    virtual void OnFrameEnd() {}                   // after end-of-frame routines, before destruction
    virtual void OnObjectDestroyed(GameObject&) {}
    virtual void OnComponentDestroyed(Component&) {}
    virtual void OnSceneLoading(const std::string& /*name*/) {}  // old scene is about to go
    virtual void OnSceneLoaded(const std::string& /*name*/) {}
    virtual void OnQuit() {}
};

}  // namespace platform
