#pragma once
// Bullet's dispatcher, with a floor under the distance at which a free body's contacts are dropped.
// Bullet scales that distance with a body's size: for a small box (a knocked-off bow, 0.14 across)
// it is a few millimetres, less than the body moves while it rocks, so every contact but the newest
// is dropped each step. On a single point the box tips about it, sinks into the floor and never rests.
// Bodies held by joints keep Bullet's own distance: their joints steady them, and ragdolls stand as tuned.
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

namespace platform {

class ContactDispatcher : public btCollisionDispatcher {
public:
    static constexpr btScalar kFreeBodyBreakingThreshold = 0.02f;  // Bullet's own, before scaling

    using btCollisionDispatcher::btCollisionDispatcher;
    btPersistentManifold* getNewManifold(const btCollisionObject* b0, const btCollisionObject* b1) override;
};

}  // namespace platform
