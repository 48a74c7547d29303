#pragma once
// A UI event: listeners added by code plus calls bound in the scene. Invoke runs the scene calls
// first, then the listeners, in the order they were added; a listener added while the event runs
// waits for the next Invoke.
#include <functional>
#include <vector>

#include "platform/data/Binding.h"

namespace platform {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener f) { listeners_.push_back(std::move(f)); }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) const {
        data::Binding::InvokeAll(calls);
        auto snapshot = listeners_;
        for (auto& f : snapshot) f(args...);
    }

    std::vector<data::Binding> calls;  // scene data; each call carries its own argument

    static void Describe(StructFields<UiEvent>& f) { f.Field("calls", &UiEvent::calls); }

private:
    std::vector<Listener> listeners_;
};

}  // namespace platform
