/*
 * Owns coroutine frames and records what each coroutine waits for. An await_transform overload
 * turns a co_await into a wait record in the promise, stamped where needed with the engine's
 * current time, frame or fixed step. The Awaiter it returns holds true when the awaited work is
 * already over, otherwise false.
 */
#include "platform/core/Routine.h"

#include <exception>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {

bool RoutineHandle::done() const { return !state_ || state_->ended(); }

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        // The exchange empties the source, so each frame has one owner and is destroyed once.
        handle_ = std::exchange(o.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

RoutineState::~RoutineState() {
    if (handle) handle.destroy();
}

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrowing is how the handlers below learn the exception's type; it is logged and goes
        // no further.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("routine failed: ") + e.what());
    } catch (...) {
        Log::Error("routine failed");
    }
}

namespace {
Engine& engine() { return Engine::current(); }
}

using Awaiter = Routine::promise_type::Awaiter;

Awaiter Routine::promise_type::await_transform(WaitForSeconds w) {
    // Resetting first keeps a predicate or nested state from an earlier wait out of this one.
    wait = {};
    wait.kind = WaitKind::GameTime;
    // At time 10, a wait of 2 seconds gives 12.
    wait.until = engine().time() + w.seconds;
    wait.afterFrame = engine().frameCount();
    return {false};
}

Awaiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    wait = {};
    wait.kind = WaitKind::RealTime;
    wait.until = engine().unscaledTime() + w.seconds;
    wait.afterFrame = engine().frameCount();
    return {false};
}

Awaiter Routine::promise_type::await_transform(NextFrame) {
    wait = {};
    wait.kind = WaitKind::NextFrame;
    wait.afterFrame = engine().frameCount();
    return {false};
}

Awaiter Routine::promise_type::await_transform(WaitForEndOfFrame) {
    wait = {};
    wait.kind = WaitKind::EndOfFrame;
    return {false};
}

Awaiter Routine::promise_type::await_transform(WaitForFixedUpdate) {
    wait = {};
    wait.kind = WaitKind::FixedStep;
    wait.afterStep = engine().fixedStepCount();
    return {false};
}

Awaiter Routine::promise_type::await_transform(WaitUntil w) {
    wait = {};
    wait.kind = WaitKind::Predicate;
    wait.afterFrame = engine().frameCount();
    wait.predicate = std::move(w.done);
    return {false};
}

Awaiter Routine::promise_type::await_transform(WaitWhile w) {
    wait = {};
    wait.kind = WaitKind::Predicate;
    wait.afterFrame = engine().frameCount();
    // Inverted so that both conditional waits share one kind and end on true.
    wait.predicate = [busy = std::move(w.busy)] { return !busy(); };
    return {false};
}

Awaiter Routine::promise_type::await_transform(RoutineHandle nested) {
    wait = {};
    // An empty handle also counts as done, so nothing is recorded to wait for.
    if (nested.done()) return {true};
    wait.kind = WaitKind::Nested;
    wait.nested = nested.state();
    return {false};
}

Awaiter Routine::promise_type::await_transform(std::shared_ptr<AsyncOperation> op) {
    wait = {};
    if (!op || op->isDone()) return {true};
    wait.kind = WaitKind::Operation;
    wait.afterFrame = engine().frameCount();
    wait.operation = std::move(op);
    return {false};
}

}  // namespace platform
