#pragma once
// Updates every running tween once a frame, after the components' Update (so after the frame's
// physics steps), in the order the tweens were started.
#include <memory>
#include <vector>

#include "platform/core/EngineSystem.h"

namespace platform {

class Engine;
class Object;
class Tween;

class TweenSystem : public EngineSystem {
public:
    static TweenSystem& Of(Engine& engine);
    std::shared_ptr<Tween> Add(std::shared_ptr<Tween> t);
    void OnUpdate() override;
    void Update(float gameDelta, float realDelta);
    // Tweens whose target is `target`; returns how many were running.
    int Kill(const Object* target, bool complete = false);
    int Complete(const Object* target);
    int KillAll(bool complete = false);
    int activeCount() const;

private:
    std::vector<std::shared_ptr<Tween>> tweens_;
};

}  // namespace platform
