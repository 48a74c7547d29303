/*
 * Compares the collider pairs touching after this step with those of the step before, and calls
 * the enter, stay and exit handlers on both sides. Update drives it: gather fills current_ from
 * Bullet's manifolds and the character controllers' touches, a walk over both sorted lists makes
 * the events, and deliver passes them out. Events point into the pair lists, so those elements
 * must stay put until delivery ends. After the swap, this step's pairs wait in previous_ for the
 * next call.
 */
#include "platform/physics/ContactTracker.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

namespace {
constexpr float kContactOffset = 0.02f;  // points this close count as touching

// The velocity a collider brought into the contact: a body gives the one saved before the step,
// since the solver may already have changed the current one. A collider with neither body nor
// controller counts as still.
Vector3 velocityOf(const Collider& c) {
    if (Rigidbody* rb = c.attachedRigidbody()) return rb->preStepVelocity();
    if (auto* cc = const_cast<Collider&>(c).As<CharacterController>()) return cc->velocity();
    return {};
}
}  // namespace

bool ContactTracker::wanted(const PhysicsWorld& world, const Collider& a, const Collider& b, bool trigger) {
    // The higher kind decides, so this leans on the numeric order of the kinds. A Moving collider
    // against a lower kind gives trigger calls but no collision calls, which need a Dynamic side.
    int top = std::max(world.kindOf(a), world.kindOf(b));
    return trigger ? top >= PhysicsWorld::Moving : top == PhysicsWorld::Dynamic;
}

ContactTracker::Pair& ContactTracker::slot(size_t& count, const Key& key, bool& fresh) {
    // The slot number is stored before count goes up: with count 2 a new key gets slot 2 and count
    // becomes 3. A known key returns its slot and leaves count alone.
    auto [it, added] = index_.try_emplace(key, count);
    fresh = added;
    if (!added) return current_[it->second];
    // Growing may move the whole vector, so a Pair& from an earlier call must not be used after
    // this one.
    if (count == current_.size()) current_.emplace_back();
    Pair& pair = current_[count++];
    pair.key = key;
    pair.trigger = false;
    pair.points.clear();
    return pair;
}

size_t ContactTracker::gather(PhysicsWorld& world) {
    index_.clear();
    size_t count = 0;
    btDispatcher* dispatcher = world.dynamics().getDispatcher();
    int n = dispatcher->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            Collider* c0 = world.colliderOf(o0, p.m_index0);
            Collider* c1 = world.colliderOf(o1, p.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            bool trigger = c0->builtTrigger_ || c1->builtTrigger_;
            // Distance is negative while penetrating. A gap of 0.01 counts as touching for solids
            // but not for triggers, which need zero or less.
            if (p.getDistance() > (trigger ? 0.0f : kContactOffset)) continue;
            // Bullet may list the two bodies in either order; sorting by id gives a pair the same
            // key at every step.
            bool zeroFirst = c0->GetInstanceID() < c1->GetInstanceID();
            Key key = zeroFirst ? Key{c0->GetInstanceID(), c1->GetInstanceID()} : Key{c1->GetInstanceID(), c0->GetInstanceID()};
            bool fresh = false;
            Pair& pair = slot(count, key, fresh);
            if (fresh) {
                if (!wanted(world, *c0, *c1, trigger)) {
                    // Undo the slot just taken, or the pair's next point would find the key and
                    // skip the wanted test.
                    index_.erase(key);
                    --count;
                    continue;
                }
                Collider* first = zeroFirst ? c0 : c1;
                Collider* second = zeroFirst ? c1 : c0;
                pair.first = first;
                pair.second = second;
                pair.trigger = trigger;
                pair.firstVelocity = velocityOf(*first);
                pair.secondVelocity = velocityOf(*second);
            }
            if (trigger) continue;
            // Bullet's normal points from body 1 towards body 0.
            Vector3 normal = bt::FromBt(p.m_normalWorldOnB);
            ContactPoint cp;
            cp.point = bt::FromBt((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
            // Stored normals run from second to first, so Bullet's is flipped when body 1 holds
            // the lower id.
            cp.normal = zeroFirst ? normal : -normal;
            cp.separation = p.getDistance();
            // The point's two collider fields stay null here, since they depend on the receiving
            // side; deliverTo fills them in.
            pair.points.push_back(cp);
        }
    }
    for (Collider* c : world.colliders()) {
        auto* cc = c->As<CharacterController>();
        if (!cc) continue;
        // Touches share the slots above, so a pair already found in a manifold gets further
        // points, not a second entry. The wanted test is not applied to them.
        for (const CharacterController::Touch& t : cc->touches_) {
            Collider* other = t.other.get();
            if (!other || other == cc || other->builtTrigger_) continue;
            bool ccFirst = cc->GetInstanceID() < other->GetInstanceID();
            Key key = ccFirst ? Key{cc->GetInstanceID(), other->GetInstanceID()} : Key{other->GetInstanceID(), cc->GetInstanceID()};
            bool fresh = false;
            Pair& pair = slot(count, key, fresh);
            if (fresh) {
                pair.first = ccFirst ? static_cast<Collider*>(cc) : other;
                pair.second = ccFirst ? other : static_cast<Collider*>(cc);
                pair.firstVelocity = velocityOf(*pair.first);
                pair.secondVelocity = velocityOf(*pair.second);
            }
            // The sweep's normal points from the body towards the controller.
            pair.points.push_back({t.point, ccFirst ? t.normal : -t.normal, 0, nullptr, nullptr});
        }
        cc->touches_.clear();
    }
    // Calls go out in key order.
    std::sort(current_.begin(), current_.begin() + static_cast<std::ptrdiff_t>(count),
              [](const Pair& a, const Pair& b) { return a.key < b.key; });
    return count;
}

void ContactTracker::Update(PhysicsWorld& world) {
    const size_t count = gather(world);
    // Both lists are sorted by key: one walk finds the stays, the enters and the exits.
    events_.clear();
    // With previous keys (1,2), (1,5) and current keys (1,5), (2,3), p steps over (1,2), finds
    // (1,5) for a Stay, then runs out at (2,3) for an Enter. p never goes back, as both lists
    // ascend.
    size_t p = 0;
    for (size_t c = 0; c < count; ++c) {
        while (p < previousCount_ && previous_[p].key < current_[c].key) ++p;
        bool stays = p < previousCount_ && previous_[p].key == current_[c].key;
        events_.push_back({stays ? Phase::Stay : Phase::Enter, &current_[c]});
    }
    size_t c = 0;
    for (size_t i = 0; i < previousCount_; ++i) {
        while (c < count && current_[c].key < previous_[i].key) ++c;
        if (c < count && current_[c].key == previous_[i].key) continue;
        // An exit carries the pair as last gathered, so its contacts and velocities are those of
        // the previous step.
        events_.push_back({Phase::Exit, &previous_[i]});
    }
    // The lists trade places (their elements stay where they are, so the events still point right).
    std::swap(current_, previous_);
    previousCount_ = count;
    std::vector<Event> events;
    events.swap(events_);  // a call may not re-enter, but keep the list our own while delivering
    for (const Event& e : events) deliver(e);
    events.swap(events_);
}

void ContactTracker::deliver(const Event& e) {
    // Either side may be destroyed or disabled by a call; the weak references tell.
    if (!e.pair->first || !e.pair->second) return;
    deliverTo(*e.pair->first, *e.pair->second, e, true);
    if (!e.pair->first || !e.pair->second) return;
    deliverTo(*e.pair->second, *e.pair->first, e, false);
}

void ContactTracker::deliverTo(Collider& self, Collider& other, const Event& e, bool selfIsFirst) {
    const Pair& pair = *e.pair;
    GameObject* receivers[2] = {self.gameObject(), nullptr};
    // A collider on a child object reports to that object and to its body's object; when they are
    // the same, the second entry stays null so nothing is called twice.
    if (Rigidbody* rb = self.attachedRigidbody(); rb && rb->gameObject() != self.gameObject()) receivers[1] = rb->gameObject();
    // Only components that answer these calls get them (the rest would do nothing); with none, no
    // collision data is built at all.
    const uint8_t calls = pair.trigger ? ComponentKind::TriggerCall : ComponentKind::CollisionCall;
    bool anyone = false;
    for (GameObject* go : receivers)
        if (go)
            for (auto& c : go->components()) anyone = anyone || c->answersAny(calls);
    if (!anyone) return;

    Collision collision;
    if (!pair.trigger) {
        collision.collider = &other;
        collision.rigidbody = other.attachedRigidbody();
        collision.gameObject = collision.rigidbody ? collision.rigidbody->gameObject() : other.gameObject();
        collision.transform = &collision.gameObject->transform();
        // If first moves at 3 along x and second at 1, first is told -2 and second is told 2.
        collision.relativeVelocity = selfIsFirst ? pair.secondVelocity - pair.firstVelocity
                                                 : pair.firstVelocity - pair.secondVelocity;
        // A copy, because the second side turns the normals round and both sides read the same
        // pair.
        collision.contacts = pair.points;
        for (ContactPoint& cp : collision.contacts) {
            if (!selfIsFirst) cp.normal = -cp.normal;
            cp.thisCollider = &self;
            cp.otherCollider = &other;
        }
    }
    Ref<Collider> selfRef(&self), otherRef(&other);
    Ref<GameObject> targets[2] = {Ref<GameObject>(receivers[0]), Ref<GameObject>(receivers[1])};
    for (int r = 0; r < 2; ++r) {
        if (!receivers[r]) continue;
        Ref<GameObject>& target = targets[r];
        bool called = true;  // only a call can change what the checks below read
        bool active = false;
        // An index, not an iterator: a call may change the component list, so the list and its
        // size are read again each turn.
        for (size_t i = 0;; ++i) {
            GameObject* go = target.get();
            // A lost collider or target ends the whole delivery, while an inactive object below
            // only ends this receiver's turn.
            if (!go || !selfRef || !otherRef) return;
            if (called) active = go->activeInHierarchy();
            called = false;
            if (!active || go->destroying() || i >= go->components().size()) break;
            Component* c = go->components()[i].get();
            if (!c->enabled() || c->destroying() || !c->answersAny(calls)) continue;
            called = true;
            if (pair.trigger) {
                switch (e.phase) {
                    case Phase::Enter: c->OnTriggerEnter(&other); break;
                    case Phase::Stay: c->OnTriggerStay(&other); break;
                    case Phase::Exit: c->OnTriggerExit(&other); break;
                }
            } else {
                switch (e.phase) {
                    case Phase::Enter: c->OnCollisionEnter(collision); break;
                    case Phase::Stay: c->OnCollisionStay(collision); break;
                    case Phase::Exit: c->OnCollisionExit(collision); break;
                }
            }
        }
    }
}

}  // namespace platform
