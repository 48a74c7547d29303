#pragma once
// Turns each step's contact manifolds into begin/stay/end and enter/stay/exit calls, per collider pair.
#include <map>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/physics/ContactPoint.h"

namespace platform {

class Collider;
class PhysicsWorld;

class ContactTracker {
public:
    // Reads the manifolds of the step just taken and delivers the calls it implies.
    void Update(PhysicsWorld& world);
    void Clear() { previous_.clear(); }
    size_t activePairs() const { return previous_.size(); }

private:
    enum class Phase { Enter, Stay, Exit };
    using Key = std::pair<ObjectId, ObjectId>;  // lower id first
    struct Pair {
        Ref<Collider> first, second;
        bool trigger = false;
        std::vector<ContactPoint> points;  // normals point from second towards first
        Vector3 firstVelocity, secondVelocity;
    };
    struct Event {
        Phase phase;
        Pair pair;
    };

    std::map<Key, Pair> gather(PhysicsWorld& world) const;
    static bool wanted(const PhysicsWorld& world, const Collider& a, const Collider& b, bool trigger);
    static void deliver(const Event& e);
    static void deliverTo(Collider& self, Collider& other, const Event& e, bool selfIsFirst);

    std::map<Key, Pair> previous_;
};

}  // namespace platform
