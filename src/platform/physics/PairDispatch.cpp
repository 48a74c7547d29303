#include "platform/physics/PairDispatch.h"

#include <btBulletCollisionCommon.h>

#include "platform/physics/TriggerOverlapAlgorithm.h"

namespace platform {

namespace {

// A compound's algorithm does nothing for a pair whose bounds are apart once it holds no child
// algorithm, and every child algorithm it holds keeps a manifold. The broadphase keeps most
// ragdoll part pairs (padded bounds) while their exact bounds stay apart.
bool idleAndApart(const btBroadphasePair& pair, const btCollisionObject& a, const btCollisionObject& b) {
    if (!pair.m_algorithm || !(a.getCollisionShape()->isCompound() || b.getCollisionShape()->isCompound())) return false;
    btVector3 loA, hiA, loB, hiB;
    a.getCollisionShape()->getAabb(a.getWorldTransform(), loA, hiA);
    b.getCollisionShape()->getAabb(b.getWorldTransform(), loB, hiB);
    const btVector3 slack(1e-3f, 1e-3f, 1e-3f);  // clear of rounding between a compound's bounds and its children's
    if (TestAabbAgainstAabb2(loA - slack, hiA + slack, loB - slack, hiB + slack)) return false;
    static thread_local btManifoldArray manifolds;
    manifolds.resize(0);
    pair.m_algorithm->getAllContactManifolds(manifolds);
    return manifolds.size() == 0;
}

}  // namespace

void PairDispatch::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const auto& a = *static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto& b = *static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (TriggerOverlapAlgorithm::Handles(a, b)) {
        TriggerOverlapAlgorithm::Dispatch(pair, dispatcher, info);
        return;
    }
    if (idleAndApart(pair, a, b)) return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

}  // namespace platform
