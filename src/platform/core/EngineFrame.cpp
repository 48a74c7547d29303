// The frame loop: physics steps, per-frame calls, time, and the application-wide messages.
#include "platform/core/Engine.h"

#include <algorithm>

#include "platform/core/EngineTree.h"

namespace platform {

using engine_tree::runnable;

namespace {
// Drives a frame in a fixed order: clocks, waiting Starts, physics steps until they catch up with
// game time, Update, routines, invokes, LateUpdate and rendering, then queued destroys, clean-up
// and scene loads. Component calls go through eachComponent, which passes over empty slots and
// components that may not run now. Queued destroys, list compaction and scene loads come last,
// when the frame's index loops over the lists have ended. The constant caps the fixed steps of one
// frame.
constexpr int kMaxStepsPerFrame = 20;
}  // namespace

void Engine::RunFrame() { RunFrame(config_.frameDelta); }

void Engine::RunFrames(int n) {
    for (int i = 0; i < n && !quitRequested_; ++i) RunFrame();
}

template <class F> void Engine::eachComponent(const std::vector<Component*>& list, F&& f) {
    // Components added meanwhile wait for the next pass.
    size_t n = list.size();
    // Goes by index, as f may register components and make the vector reallocate.
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        // Needing started_ means that no component gets Update before its Start.
        if (!c || !c->started_ || !c->enabled_ || c->destroying() || !runnable(c->gameObject_)) continue;
        f(*c);
    }
}

void Engine::RunFrame(float realDelta) {
    makeCurrent();
    unscaledDeltaTime_ = realDelta;
    unscaledTime_ += realDelta;
    // The cap applies before the scale: with a cap of 0.1 and a scale of 2, a frame of 0.5 s moves
    // game time by 0.2, while unscaledTime_ gains the full 0.5.
    deltaTime_ = std::min(realDelta, maximumDeltaTime_) * timeScale_;
    time_ += deltaTime_;

    eachSystem([&](EngineSystem& s) { s.OnFrameBegin(); });
    runPendingStarts();

    int steps = 0;
    // The tolerance lets a step run when rounding leaves time_ a hair short. With steps of 0.02
    // from 0 and time_ at 0.05, two steps run and the remaining 0.01 carries over.
    while (fixedTime_ + fixedDeltaTime_ <= time_ + 1e-9) {
        if (steps == kMaxStepsPerFrame) {
            fixedTime_ = time_;  // drop the backlog rather than spiral
            break;
        }
        fixedTime_ += fixedDeltaTime_;
        fixedStep();
        ++steps;
    }

    // Gives components enabled during the fixed steps their Start before this frame's Update.
    runPendingStarts();
    eachComponent(updaters_.items(), [](Component& c) { c.Update(); });
    eachSystem([&](EngineSystem& s) { s.OnUpdate(); });
    resumeRoutines(Routine::WaitKind::NextFrame);
    runInvokes();
    runPendingStarts();
    eachComponent(lateUpdaters_.items(), [](Component& c) { c.LateUpdate(); });
    eachSystem([&](EngineSystem& s) { s.OnLateUpdate(); });
    eachSystem([&](EngineSystem& s) { s.OnRender(); });
    resumeRoutines(Routine::WaitKind::EndOfFrame);
    eachSystem([&](EngineSystem& s) { s.OnFrameEnd(); });

    processDestroys(false);
    compactComponents();
    std::erase_if(routines_, [](const auto& r) { return r->ended(); });

    if (!pendingImmediate_.empty()) {
        // Emptied before loading, so a load requested by the new scene's callbacks is kept for the
        // next frame.
        std::string name = std::exchange(pendingImmediate_, {});
        performSceneLoad(name);
        // A pending operation for the same scene is completed here, or the scene would be loaded a
        // second time.
        if (pendingLoad_ && pendingLoad_->scene() == name) {
            pendingLoad_->done_ = true;
            pendingLoad_.reset();
        }
    } else if (pendingLoad_ && --pendingLoad_->framesLeft_ < 0) {
        // The counter drops before the test: 1 becomes 0 this frame and -1 on the next, which is
        // when the load runs.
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
    eachComponent(fixedUpdaters_.items(), [](Component& c) { c.FixedUpdate(); });
    eachSystem([&](EngineSystem& s) { s.OnFixedStep(fixedDeltaTime_); });
    resumeRoutines(Routine::WaitKind::FixedStep);
    inFixedStep_ = false;
}

// With a step of zero fixedTime_ would not advance, and the loop in RunFrame would run to its cap
// every frame.
void Engine::set_fixedDeltaTime(float dt) { fixedDeltaTime_ = std::max(dt, 0.0001f); }
void Engine::set_timeScale(float s) { timeScale_ = std::max(s, 0.0f); }

void Engine::Quit() {
    if (quitting_) return;
    // Set before the callbacks, so a Quit called from OnApplicationQuit returns at once.
    quitting_ = true;
    // Every awake component hears it, also one whose Start has not run yet (a quit on the frame
    // that loaded its scene): a closing save must not depend on the frame the game quits on.
    const std::vector<Component*>& list = components_.items();
    for (size_t i = 0, n = list.size(); i < n; ++i) {
        Component* c = list[i];
        if (c && c->awoken_ && c->enabled_ && !c->destroying() && runnable(c->gameObject_)) c->OnApplicationQuit();
    }
    eachSystem([&](EngineSystem& s) { s.OnQuit(); });
}

void Engine::SendApplicationPause(bool paused) {
    // Unlike Quit, this reaches only components whose Start has run.
    eachComponent(components_.items(), [paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::SendApplicationFocus(bool focused) {
    eachComponent(components_.items(), [focused](Component& c) { c.OnApplicationFocus(focused); });
}

}  // namespace platform
