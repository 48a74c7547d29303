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

Vector3 velocityOf(const Collider& c) {
    if (Rigidbody* rb = c.attachedRigidbody()) return rb->preStepVelocity();
    if (auto* cc = dynamic_cast<const CharacterController*>(&c)) return cc->velocity();
    return {};
}
}  // namespace

bool ContactTracker::wanted(const PhysicsWorld& world, const Collider& a, const Collider& b, bool trigger) {
    int top = std::max(world.kindOf(a), world.kindOf(b));
    return trigger ? top >= PhysicsWorld::Moving : top == PhysicsWorld::Dynamic;
}

std::map<ContactTracker::Key, ContactTracker::Pair> ContactTracker::gather(PhysicsWorld& world) const {
    std::map<Key, Pair> out;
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
            if (p.getDistance() > (trigger ? 0.0f : kContactOffset)) continue;
            bool zeroFirst = c0->GetInstanceID() < c1->GetInstanceID();
            Key key = zeroFirst ? Key{c0->GetInstanceID(), c1->GetInstanceID()} : Key{c1->GetInstanceID(), c0->GetInstanceID()};
            auto [it, fresh] = out.try_emplace(key);
            Pair& pair = it->second;
            if (fresh) {
                if (!wanted(world, *c0, *c1, trigger)) {
                    out.erase(it);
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
            cp.normal = zeroFirst ? normal : -normal;
            cp.separation = p.getDistance();
            pair.points.push_back(cp);
        }
    }
    for (Collider* c : world.colliders()) {
        auto* cc = dynamic_cast<CharacterController*>(c);
        if (!cc) continue;
        for (const CharacterController::Touch& t : cc->touches_) {
            Collider* other = t.other.get();
            if (!other || other == cc || other->builtTrigger_) continue;
            bool ccFirst = cc->GetInstanceID() < other->GetInstanceID();
            Key key = ccFirst ? Key{cc->GetInstanceID(), other->GetInstanceID()} : Key{other->GetInstanceID(), cc->GetInstanceID()};
            auto [it, fresh] = out.try_emplace(key);
            Pair& pair = it->second;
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
    return out;
}

void ContactTracker::Update(PhysicsWorld& world) {
    std::map<Key, Pair> current = gather(world);
    std::vector<Event> events;
    events.reserve(current.size() + previous_.size());
    for (auto& [key, pair] : current) events.push_back({previous_.count(key) ? Phase::Stay : Phase::Enter, pair});
    for (auto& [key, pair] : previous_)
        if (!current.count(key)) events.push_back({Phase::Exit, pair});
    previous_ = std::move(current);
    for (const Event& e : events) deliver(e);
}

void ContactTracker::deliver(const Event& e) {
    // Either side may be destroyed or disabled by a call; the weak references tell.
    if (!e.pair.first || !e.pair.second) return;
    deliverTo(*e.pair.first, *e.pair.second, e, true);
    if (!e.pair.first || !e.pair.second) return;
    deliverTo(*e.pair.second, *e.pair.first, e, false);
}

void ContactTracker::deliverTo(Collider& self, Collider& other, const Event& e, bool selfIsFirst) {
    Collision collision;
    if (!e.pair.trigger) {
        collision.collider = &other;
        collision.rigidbody = other.attachedRigidbody();
        collision.gameObject = collision.rigidbody ? collision.rigidbody->gameObject() : other.gameObject();
        collision.transform = &collision.gameObject->transform();
        collision.relativeVelocity = selfIsFirst ? e.pair.secondVelocity - e.pair.firstVelocity
                                                 : e.pair.firstVelocity - e.pair.secondVelocity;
        collision.contacts = e.pair.points;
        for (ContactPoint& cp : collision.contacts) {
            if (!selfIsFirst) cp.normal = -cp.normal;
            cp.thisCollider = &self;
            cp.otherCollider = &other;
        }
    }
    Ref<Collider> selfRef(&self), otherRef(&other);
    std::vector<Ref<GameObject>> receivers{Ref<GameObject>(self.gameObject())};
    if (Rigidbody* rb = self.attachedRigidbody(); rb && rb->gameObject() != self.gameObject()) receivers.emplace_back(rb->gameObject());
    for (Ref<GameObject>& target : receivers) {
        for (size_t i = 0;; ++i) {
            GameObject* go = target.get();
            if (!go || !selfRef || !otherRef) return;
            if (!go->activeInHierarchy() || go->destroying() || i >= go->components().size()) break;
            Component* c = go->components()[i].get();
            if (!c->enabled() || c->destroying()) continue;
            if (e.pair.trigger) {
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
