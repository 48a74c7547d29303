#pragma once
// Routines are C++20 coroutines scheduled by the engine:
//   Routine Blink() { co_await WaitForSeconds(0.5f); ... co_await NextFrame(); }
// A started routine runs its first part at once, inside the StartCoroutine call.
#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class Component;

// Waits a routine can co_await.
struct WaitForSeconds { float seconds; };           // game time; resumes in a later frame
struct WaitForSecondsRealtime { float seconds; };   // real time, ignores the time scale
struct NextFrame {};                                // resumes after the next frame's Update
struct WaitForEndOfFrame {};                        // resumes after rendering, this frame
struct WaitForFixedUpdate {};                       // resumes after the next physics step
struct WaitUntil { std::function<bool()> done; };   // checked once a frame
struct WaitWhile { std::function<bool()> busy; };

// Something that finishes later (scene loads, file requests).
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    virtual bool isDone() const = 0;
    virtual float progress() const { return isDone() ? 1.0f : 0.0f; }
};

struct RoutineState;

// Handle of a started routine; awaiting it waits until it has finished.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool valid() const { return state_ != nullptr; }
    bool done() const;
    const std::shared_ptr<RoutineState>& state() const { return state_; }
    explicit operator bool() const { return valid(); }

private:
    std::shared_ptr<RoutineState> state_;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind { None, GameTime, RealTime, NextFrame, EndOfFrame, FixedStep, Predicate, Nested, Operation };

    struct Wait {
        WaitKind kind = WaitKind::None;
        double until = 0;             // time to reach, for timed waits
        long long afterFrame = 0;     // not before a later frame than this
        long long afterStep = 0;      // fixed step counter, for WaitForFixedUpdate
        std::function<bool()> predicate;
        std::shared_ptr<RoutineState> nested;
        std::shared_ptr<AsyncOperation> operation;
    };

    struct promise_type {
        Wait wait;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        struct Awaiter {
            bool ready;
            bool await_ready() const noexcept { return ready; }
            void await_suspend(Handle) const noexcept {}
            void await_resume() const noexcept {}
        };
        Awaiter await_transform(WaitForSeconds w);
        Awaiter await_transform(WaitForSecondsRealtime w);
        Awaiter await_transform(NextFrame);
        Awaiter await_transform(WaitForEndOfFrame);
        Awaiter await_transform(WaitForFixedUpdate);
        Awaiter await_transform(WaitUntil w);
        Awaiter await_transform(WaitWhile w);
        Awaiter await_transform(RoutineHandle nested);
        Awaiter await_transform(std::shared_ptr<AsyncOperation> op);
        template <class Op>
            requires std::is_base_of_v<AsyncOperation, Op>
        Awaiter await_transform(std::shared_ptr<Op> op) {
            return await_transform(std::static_pointer_cast<AsyncOperation>(op));
        }
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine frame to the scheduler.
    Handle release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

// Scheduler bookkeeping for one started routine.
struct RoutineState {
    Routine::Handle handle;
    Component* owner = nullptr;
    std::shared_ptr<bool> ownerLife;
    std::string name;
    bool finished = false;
    bool stopped = false;
    bool running = false;  // inside resume right now
    std::vector<std::weak_ptr<RoutineState>> waiters;
    ~RoutineState();
    bool ended() const { return finished || stopped; }
};

}  // namespace platform
