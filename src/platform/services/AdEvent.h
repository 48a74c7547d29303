#pragma once
#include <functional>
#include <vector>

namespace platform {

// A multicast event of the ad service. Handlers are never removed: each Add is one more handler
// for the rest of the process, so a handler must keep what it uses alive (capture values or
// Ref<>s, never raw pointers to scene objects).
template <class... A> class AdEvent {
public:
    using Handler = std::function<void(A...)>;
    void Add(Handler h) { handlers_.push_back(std::move(h)); }
    AdEvent& operator+=(Handler h) {
        Add(std::move(h));
        return *this;
    }
    // Handlers added while invoking run from the next invocation on.
    void Invoke(A... args) const {
        auto snapshot = handlers_;
        for (auto& h : snapshot) h(args...);
    }
    size_t handlerCount() const { return handlers_.size(); }

private:
    std::vector<Handler> handlers_;
};

}  // namespace platform
