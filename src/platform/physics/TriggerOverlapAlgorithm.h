#pragma once
// The narrowphase for pairs with a trigger (PairDispatch sends them here). A trigger only asks
// whether shapes overlap, so instead of Bullet's full contact generation (whose penetration depth
// search, for a sensor box sunk into ragdolls, was most of the world's collision cost) each convex
// child gets a bounds test and a GJK distance (skipped when one piece's centre is sunk well inside a
// box's core: they overlap for certain, as GJK would find). The pair's manifold holds, each step, one point at
// distance <= 0 per overlapping child and nothing else: what contact tracking reads for triggers.
#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <LinearMath/btTransform.h>

#include <vector>

class btConvexShape;

namespace platform {

class TriggerOverlapAlgorithm : public btCollisionAlgorithm {
public:
    explicit TriggerOverlapAlgorithm(const btCollisionAlgorithmConstructionInfo& ci);
    ~TriggerOverlapAlgorithm() override;

    // Pairs with a trigger whose shapes are convex or compounds of convex children.
    static bool Handles(const btCollisionObject& a, const btCollisionObject& b);
    // Runs the pair's narrowphase (for a pair it handles), creating its algorithm on first use.
    static void Dispatch(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);

    void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo& info, btManifoldResult* result) override;
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&, btManifoldResult*) override {
        return 1;
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override;

    // One convex piece of an object, placed in the world.
    struct Piece {
        const btConvexShape* shape;
        int index;
        btScalar margin;
        btTransform pose;
        btVector3 lo, hi;
        btVector3 core;      // a box's half extents inside its margin; zero when not a box
        bool isBox;
        bool originInCore;   // its own origin lies inside the shape without its margin
    };

private:
    btPersistentManifold* manifold_ = nullptr;
    std::vector<Piece> pieces0_, pieces1_;  // kept for their storage
};

}  // namespace platform
