#pragma once
// What one concrete component class is, shared by all its instances: which classes it can be
// used as (learnt once per pair with a cast, then answered from a table), and which per-step
// calls it answers, so the frame loop only visits components that do something there.
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "platform/core/TypeId.h"

namespace platform {

class ComponentKind {
public:
    enum Calls : uint8_t {
        FixedUpdateCall = 1,
        UpdateCall = 2,
        LateUpdateCall = 4,
        CollisionCall = 8,  // any of OnCollisionEnter/Stay/Exit
        TriggerCall = 16,   // any of OnTriggerEnter/Stay/Exit
        AllCalls = 31
    };

    static ComponentKind& Of(const std::type_info& concrete);

    // Every call unless the class was described (a class only ever seen as a Component* might
    // answer any of them).
    uint8_t calls() const { return calls_; }
    void setCalls(uint8_t calls) { calls_ = calls; }

    // 1 yes, 0 no, -1 not asked yet.
    int answer(TypeId target) const { return target < isA_.size() ? isA_[target] : -1; }
    void learn(TypeId target, bool is);

private:
    std::vector<int8_t> isA_;
    uint8_t calls_ = AllCalls;
};

}  // namespace platform
