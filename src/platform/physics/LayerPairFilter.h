#pragma once
// Which broadphase pairs reach the narrowphase. Layer matrix first; then only pairs that can
// matter: one side dynamic, or a trigger against anything that moves. Kinematic-kinematic and
// kinematic-static pairs never do. Bodies carry their kind in user index 2 and a trigger flag in
// user index 3.
#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/physics/PhysicsWorld.h"

namespace platform {

struct LayerPairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask)) return false;
        if (!(p1->m_collisionFilterGroup & p0->m_collisionFilterMask)) return false;
        auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        int top = std::max(a->getUserIndex2(), b->getUserIndex2());
        bool trigger = a->getUserIndex3() != 0 || b->getUserIndex3() != 0;
        return top == PhysicsWorld::Dynamic || (trigger && top >= PhysicsWorld::Moving);
    }
};

}  // namespace platform
