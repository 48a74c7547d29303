#include "platform/physics/TriggerOverlapAlgorithm.h"

#include <btBulletCollisionCommon.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <cmath>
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

using Piece = TriggerOverlapAlgorithm::Piece;

// The convex pieces of an object with their world poses and bounds.
void gather(const btCollisionObjectWrapper& w, std::vector<Piece>& out) {
    out.clear();
    forEachConvex(w, [&](const btConvexShape* s, const btTransform& t, int index) {
        Piece p{s, index, s->getMargin(), t, {}, {}, {0, 0, 0}, false, false};
        s->getAabb(t, p.lo, p.hi);
        switch (s->getShapeType()) {
            case BOX_SHAPE_PROXYTYPE:
                p.isBox = true;
                p.core = static_cast<const btBoxShape*>(s)->getHalfExtentsWithoutMargin();
                p.originInCore = true;
                break;
            case CUSTOM_POLYHEDRAL_SHAPE_TYPE:  // a mesh's box is a box to GJK as well
                if (const auto* box = dynamic_cast<const btBoxShape*>(s)) {
                    p.isBox = true;
                    p.core = box->getHalfExtentsWithoutMargin();
                    p.originInCore = true;
                }
                break;
            case SPHERE_SHAPE_PROXYTYPE:   // the core is the centre
            case CAPSULE_SHAPE_PROXYTYPE:  // the core is the axis through the origin
                p.originInCore = true;
                break;
            default: break;
        }
        out.push_back(p);
    });
}

// Whether `point` lies inside the box's core with room to spare. Then the two cores overlap for
// certain and GJK would only report them inside each other.
bool deepInCore(const Piece& box, const btVector3& point) {
    constexpr btScalar kRoom = 1e-3f;
    const btVector3 local = box.pose.invXform(point);
    return std::abs(local.x()) < box.core.x() - kRoom && std::abs(local.y()) < box.core.y() - kRoom &&
           std::abs(local.z()) < box.core.z() - kRoom;
}

bool coresSurelyOverlap(const Piece& a, const Piece& b) {
    return (a.isBox && b.originInCore && deepInCore(a, b.pose.getOrigin())) ||
           (b.isBox && a.originInCore && deepInCore(b, a.pose.getOrigin()));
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
    // The algorithm writes its own manifold: no result object needed.
    if (info.m_dispatchFunc == btDispatcherInfo::DISPATCH_DISCRETE) pair.m_algorithm->processCollision(&w0, &w1, info, nullptr);
}

void TriggerOverlapAlgorithm::processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                                               const btDispatcherInfo&, btManifoldResult*) {
    if (!manifold_) manifold_ = m_dispatcher->getNewManifold(body0->getCollisionObject(), body1->getCollisionObject());
    gather(*body0, pieces0_);
    gather(*body1, pieces1_);
    manifold_->clearManifold();
    for (const Piece& a : pieces0_) {
        for (const Piece& b : pieces1_) {
            if (manifold_->getNumContacts() == MANIFOLD_CACHE_SIZE) break;
            if (!TestAabbAgainstAabb2(a.lo, a.hi, b.lo, b.hi)) continue;
            const btTransform &t0 = a.pose, &t1 = b.pose;
            // GJK on the cores; the margins are the rest of each shape.
            const btScalar m0 = a.margin, m1 = b.margin;
            btGjkEpaSolver2::sResults r;
            btVector3 onA = t0.getOrigin(), onB = t1.getOrigin(), normal(0, 1, 0);
            btScalar gap = -(m0 + m1);
            // Most pieces a sensor meets are sunk well into it: no need to ask GJK then.
            if (coresSurelyOverlap(a, b)) {
            } else if (btGjkEpaSolver2::Distance(a.shape, t0, b.shape, t1, t1.getOrigin() - t0.getOrigin(), r)) {
                gap = r.distance - m0 - m1;
                if (gap > 0) continue;
                normal = r.normal;  // from B towards A
                onA = r.witnesses[0] - normal * m0;
                onB = r.witnesses[1] + normal * m1;
            } else if (r.status == btGjkEpaSolver2::sResults::GJK_Failed) {
                gap = 0;  // a degenerate simplex: just touching
            }
            btManifoldPoint p(t0.invXform(onA), t1.invXform(onB), normal, gap);
            p.m_positionWorldOnA = onA;
            p.m_positionWorldOnB = onB;
            p.m_index0 = a.index;
            p.m_index1 = b.index;
            manifold_->addManifoldPoint(p);
        }
    }
}

void TriggerOverlapAlgorithm::getAllContactManifolds(btManifoldArray& manifolds) {
    if (manifold_) manifolds.push_back(manifold_);
}

}  // namespace platform
