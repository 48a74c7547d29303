#pragma once
// The narrowphase for pairs with a trigger. A trigger only asks whether shapes overlap, so instead
// of Bullet's full contact generation (whose penetration depth search, for a sensor box sunk into
// ragdolls, was most of the world's collision cost) each convex child gets a bounds test and a GJK
// distance. The pair's manifold holds, each step, one point at distance <= 0 per overlapping child
// and nothing else: what contact tracking reads for triggers.
#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

namespace platform {

class TriggerOverlapAlgorithm : public btCollisionAlgorithm {
public:
    explicit TriggerOverlapAlgorithm(const btCollisionAlgorithmConstructionInfo& ci);
    ~TriggerOverlapAlgorithm() override;

    // The dispatcher's near callback: trigger pairs of convex shapes (or compounds of them) here,
    // every other pair through Bullet's default.
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);

    void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo& info, btManifoldResult* result) override;
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&, btManifoldResult*) override {
        return 1;
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override;

private:
    btPersistentManifold* manifold_ = nullptr;
};

}  // namespace platform
