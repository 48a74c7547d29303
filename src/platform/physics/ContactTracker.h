#pragma once
// Turns each step's contact manifolds into begin/stay/end and enter/stay/exit calls, per collider pair.
#include <functional>
#include <unordered_map>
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
    void Clear() {
        previous_.clear();
        previousCount_ = 0;
    }
    size_t activePairs() const { return previousCount_; }

private:
    enum class Phase { Enter, Stay, Exit };
    using Key = std::pair<ObjectId, ObjectId>;  // lower id first
    struct KeyHash {
        size_t operator()(const Key& k) const { return std::hash<ObjectId>()(k.first * 0x9E3779B97F4A7C15ull ^ k.second); }
    };
    struct Pair {
        Key key;
        Ref<Collider> first, second;
        bool trigger = false;
        std::vector<ContactPoint> points;  // normals point from second towards first
        Vector3 firstVelocity, secondVelocity;
    };
    struct Event {
        Phase phase;
        const Pair* pair;
    };

    // Fills current_[0, count) sorted by key; the slots and their point lists are reused.
    size_t gather(PhysicsWorld& world);
    Pair& slot(size_t& count, const Key& key, bool& fresh);
    static bool wanted(const PhysicsWorld& world, const Collider& a, const Collider& b, bool trigger);
    static void deliver(const Event& e);
    static void deliverTo(Collider& self, Collider& other, const Event& e, bool selfIsFirst);

    std::vector<Pair> current_, previous_;
    size_t previousCount_ = 0;
    std::unordered_map<Key, size_t, KeyHash> index_;  // key -> slot, while gathering
    std::vector<Event> events_;
};

}  // namespace platform
