/*
 * Keeps the running tweens in start order and advances them once a frame. Kill, Complete and
 * KillAll only mark tweens as finished; Update removes them after its pass. Callbacks may
 * therefore start or kill tweens at any point in a pass without shifting the indices in use.
 */
#include "platform/tween/TweenSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/tween/Tween.h"

namespace platform {

TweenSystem& TweenSystem::Of(Engine& engine) { return engine.GetOrAddSystem<TweenSystem>(); }

std::shared_ptr<Tween> TweenSystem::Add(std::shared_ptr<Tween> t) {
    tweens_.push_back(t);
    return t;
}

void TweenSystem::OnUpdate() {
    Engine& e = Engine::current();
    Update(e.deltaTime(), e.unscaledDeltaTime());
}

void TweenSystem::Update(float gameDelta, float realDelta) {
    // Tweens started by callbacks during this pass wait for the next frame.
    size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        // A copy, not a reference: a callback that adds a tween can reallocate the vector.
        std::shared_ptr<Tween> t = tweens_[i];
        t->Advance(t->realTime() ? realDelta : gameDelta);
    }
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return !t->IsActive(); });
}

// A null target matches nothing and returns 0. Tweens are matched by address, and size() is read
// again each round because completion callbacks may add tweens.
int TweenSystem::Kill(const Object* target, bool complete) {
    int n = 0;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        std::shared_ptr<Tween> t = tweens_[i];
        if (t->IsActive() && target && t->target() == target) {
            t->Kill(complete);
            ++n;
        }
    }
    return n;
}

int TweenSystem::Complete(const Object* target) {
    int n = 0;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        std::shared_ptr<Tween> t = tweens_[i];
        if (t->IsActive() && target && t->target() == target) {
            t->Complete();
            ++n;
        }
    }
    return n;
}

int TweenSystem::KillAll(bool complete) {
    int n = 0;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        std::shared_ptr<Tween> t = tweens_[i];
        // Finished tweens stay in the list until the next Update and must not be counted.
        if (t->IsActive()) {
            t->Kill(complete);
            ++n;
        }
    }
    return n;
}

int TweenSystem::activeCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->IsActive(); }));
}

}  // namespace platform
