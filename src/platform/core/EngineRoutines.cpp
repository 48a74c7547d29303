// Routines: started at once, resumed in the frame phase their wait names, stopped with their owner.
#include "platform/core/Engine.h"

#include "platform/core/Log.h"

namespace platform {

// Runs coroutines on behalf of a component. StartRoutine runs the body at once up to its first
// suspension; after that resumeRoutines, called for each frame phase, resumes those whose wait
// fits the phase, and finishRoutine directly wakes routines nested on the one that ended. A
// coroutine must not be destroyed while its body executes, so a stop from inside only sets
// stopped, and resume destroys the handle once the body has suspended.
RoutineHandle Engine::StartRoutine(Component* owner, const std::string& name, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    if (!owner || !owner->alive() || owner->destroying() || !owner->gameObject()->activeInHierarchy()) {
        Log::Warning("routine not started: its owner is inactive or gone");
        // release gave up ownership of the handle, so it has to be destroyed by hand here.
        h.destroy();
        return {};
    }
    auto s = std::make_shared<RoutineState>();
    s->handle = h;
    s->owner = owner;
    s->ownerLife = owner->lifeToken();
    s->name = name;
    // Listed before the first resume, so a StopRoutines call from inside the body finds it.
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
    // The inner routine notes who waits for it, so finishRoutine can resume this one without
    // waiting for a phase.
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
        const RoutineState& look = *routines_[i];
        if (look.owner != owner || look.ended()) continue;
        if (name && look.name != *name) continue;
        auto s = routines_[i];  // held: stopping may change the list
        StopRoutine(RoutineHandle(s));
    }
}

bool Engine::waitSatisfied(const RoutineState& s, Routine::WaitKind phase) const {
    const auto& w = s.handle.promise().wait;
    using K = Routine::WaitKind;
    switch (w.kind) {
        case K::None: return phase == K::NextFrame;
        // The frame check keeps even a zero wait from ending in the frame it began: with
        // afterFrame at 7, it resumes in frame 8 at the earliest. The small tolerance absorbs
        // rounding in the time sum.
        case K::GameTime: return phase == K::NextFrame && frame_ > w.afterFrame && time_ + 1e-9 >= w.until;
        case K::RealTime: return phase == K::NextFrame && frame_ > w.afterFrame && unscaledTime_ + 1e-9 >= w.until;
        case K::NextFrame: return phase == K::NextFrame && frame_ > w.afterFrame;
        case K::EndOfFrame: return phase == K::EndOfFrame;
        // Counts steps rather than frames, since one frame may run several fixed steps or none.
        case K::FixedStep: return phase == K::FixedStep && fixedSteps_ > w.afterStep;
        case K::Predicate: return phase == K::NextFrame && frame_ > w.afterFrame && w.predicate && w.predicate();
        // Covers an inner routine that was stopped: StopRoutine wakes no waiters, so the outer one
        // goes on at the next NextFrame phase.
        case K::Nested: return phase == K::NextFrame && (!w.nested || w.nested->ended());
        case K::Operation: return phase == K::NextFrame && (!w.operation || w.operation->isDone());
    }
    return false;
}

void Engine::resumeRoutines(Routine::WaitKind phase) {
    // Routines started during this pass have already had their first run and are not visited until
    // a later one.
    size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        // The copied pointer keeps the state alive while the body runs, even if the list grows and
        // reallocates.
        auto s = routines_[i];
        if (s->ended() || !s->handle || s->running) continue;
        // The owner's life token has ended, so the coroutine is destroyed rather than resumed.
        if (!s->ownerLife || !*s->ownerLife) {
            StopRoutine(RoutineHandle(s));
            continue;
        }
        if (waitSatisfied(*s, phase)) resume(s);
    }
}

}  // namespace platform
