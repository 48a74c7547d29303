// Delayed calls by method name.
#include "platform/core/Engine.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace platform {

// Holds calls to be made by method name at a later game time; runInvokes makes the due ones. Each
// entry keeps a Ref to its owner, so it is dropped rather than called once the owner is gone.
// CallMethod finds the method through the component's type info and reports an unknown name.
void Engine::Invoke(Component* owner, const std::string& method, float delay) {
    invokes_.push_back({Ref<Component>(owner), method, time_ + std::max(delay, 0.0f), nextInvokeId_++});
}

void Engine::CancelInvoke(Component* owner, const std::string* method) {
    std::erase_if(invokes_, [&](const PendingInvoke& p) {
        return p.owner.raw() == owner && (!method || p.method == *method);
    });
}

bool Engine::IsInvoking(const Component* owner, const std::string& method) const {
    for (auto& p : invokes_)
        if (p.owner.raw() == owner && p.owner && p.method == method) return true;
    return false;
}

void Engine::runInvokes() {
    std::erase_if(invokes_, [](const PendingInvoke& p) { return !p.owner; });
    std::vector<PendingInvoke> due;
    for (auto& p : invokes_)
        if (p.when <= time_ + 1e-9) due.push_back(p);
    if (due.empty()) return;
    // Due entries leave the list before any call, so a method that invokes itself again adds a new
    // entry for a later run.
    std::erase_if(invokes_, [this](const PendingInvoke& p) { return p.when <= time_ + 1e-9; });
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
        // Equal times fall back to the id, which keeps the order of the Invoke calls.
        return a.when != b.when ? a.when < b.when : a.id < b.id;
    });
    // The owner is checked again here, since an earlier call in this batch may have destroyed it.
    for (auto& p : due)
        if (Component* c = p.owner.get()) CallMethod(*c, p.method);
}

bool Engine::CallMethod(Component& c, const std::string& method, const MethodArg& arg) {
    const TypeInfo* info = c.typeInfo();
    const MethodInfo* m = info ? info->method(method) : nullptr;
    if (!m) {
        Log::Error(c.typeName() + " on \"" + c.name() + "\" has no method \"" + method + "\"");
        return false;
    }
    m->call(c, arg);
    return true;
}

}  // namespace platform
