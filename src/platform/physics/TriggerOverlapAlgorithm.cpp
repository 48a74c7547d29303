#include "platform/physics/TriggerOverlapAlgorithm.h"

#include <btBulletCollisionCommon.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <new>

namespace platform {

namespace {

bool isTrigger(const btCollisionObject& o) { return (o.getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0; }

// Convex, or a compound of convex children.
bool takes(const btCollisionShape* s) {
    if (!s) return false;
    if (s->isConvex()) return true;
    if (!s->isCompound()) return false;
    const auto* c = static_cast<const btCompoundShape*>(s);
    for (int i = 0; i < c->getNumChildShapes(); ++i)
        if (!c->getChildShape(i)->isConvex()) return false;
    return true;
}

// Calls f(shape, world pose, child index) for each convex piece of an object (index -1 when it is
// not a compound, as Bullet numbers it).
template <class F>
void forEachConvex(const btCollisionObjectWrapper& w, F&& f) {
    const btCollisionShape* s = w.getCollisionShape();
    if (s->isConvex()) {
        f(static_cast<const btConvexShape*>(s), w.getWorldTransform(), -1);
        return;
    }
    if (!s->isCompound()) return;
    const auto* c = static_cast<const btCompoundShape*>(s);
    for (int i = 0; i < c->getNumChildShapes(); ++i) {
        const btCollisionShape* child = c->getChildShape(i);
        if (child->isConvex()) f(static_cast<const btConvexShape*>(child), w.getWorldTransform() * c->getChildTransform(i), i);
    }
}

}  // namespace

TriggerOverlapAlgorithm::TriggerOverlapAlgorithm(const btCollisionAlgorithmConstructionInfo& ci) : btCollisionAlgorithm(ci) {}

TriggerOverlapAlgorithm::~TriggerOverlapAlgorithm() {
    if (manifold_) m_dispatcher->releaseManifold(manifold_);
}

bool TriggerOverlapAlgorithm::Handles(const btCollisionObject& a, const btCollisionObject& b) {
    // A pair keeps its kind for life: flags and shapes change only by leaving and re-entering the world.
    return (isTrigger(a) || isTrigger(b)) && takes(a.getCollisionShape()) && takes(b.getCollisionShape());
}

void TriggerOverlapAlgorithm::Dispatch(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    auto* o0 = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* o1 = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (!dispatcher.needsCollision(o0, o1)) return;
    if (!pair.m_algorithm) {
        btCollisionAlgorithmConstructionInfo ci;
        ci.m_dispatcher1 = &dispatcher;
        void* memory = dispatcher.allocateCollisionAlgorithm(sizeof(TriggerOverlapAlgorithm));
        pair.m_algorithm = new (memory) TriggerOverlapAlgorithm(ci);
    }
    btCollisionObjectWrapper w0(nullptr, o0->getCollisionShape(), o0, o0->getWorldTransform(), -1, -1);
    btCollisionObjectWrapper w1(nullptr, o1->getCollisionShape(), o1, o1->getWorldTransform(), -1, -1);
    btManifoldResult result(&w0, &w1);
    if (info.m_dispatchFunc == btDispatcherInfo::DISPATCH_DISCRETE) pair.m_algorithm->processCollision(&w0, &w1, info, &result);
}

void TriggerOverlapAlgorithm::processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                                               const btDispatcherInfo&, btManifoldResult*) {
    if (!manifold_) manifold_ = m_dispatcher->getNewManifold(body0->getCollisionObject(), body1->getCollisionObject());
    manifold_->clearManifold();
    forEachConvex(*body0, [&](const btConvexShape* s0, const btTransform& t0, int child0) {
        forEachConvex(*body1, [&](const btConvexShape* s1, const btTransform& t1, int child1) {
            if (manifold_->getNumContacts() == MANIFOLD_CACHE_SIZE) return;
            btVector3 lo0, hi0, lo1, hi1;
            s0->getAabb(t0, lo0, hi0);
            s1->getAabb(t1, lo1, hi1);
            if (!TestAabbAgainstAabb2(lo0, hi0, lo1, hi1)) return;
            // GJK on the cores; the margins are the rest of each shape.
            const btScalar m0 = s0->getMargin(), m1 = s1->getMargin();
            btGjkEpaSolver2::sResults r;
            btVector3 onA = t0.getOrigin(), onB = t1.getOrigin(), normal(0, 1, 0);
            btScalar gap = -(m0 + m1);
            if (btGjkEpaSolver2::Distance(s0, t0, s1, t1, t1.getOrigin() - t0.getOrigin(), r)) {
                gap = r.distance - m0 - m1;
                if (gap > 0) return;
                normal = r.normal;  // from B towards A
                onA = r.witnesses[0] - normal * m0;
                onB = r.witnesses[1] + normal * m1;
            } else if (r.status == btGjkEpaSolver2::sResults::GJK_Failed) {
                gap = 0;  // a degenerate simplex: just touching
            }
            btManifoldPoint p(t0.invXform(onA), t1.invXform(onB), normal, gap);
            p.m_positionWorldOnA = onA;
            p.m_positionWorldOnB = onB;
            p.m_index0 = child0;
            p.m_index1 = child1;
            manifold_->addManifoldPoint(p);
        });
    });
}

void TriggerOverlapAlgorithm::getAllContactManifolds(btManifoldArray& manifolds) {
    if (manifold_) manifolds.push_back(manifold_);
}

}  // namespace platform
