#pragma once
// Which narrowphase a broadphase pair gets each step (the dispatcher's near callback): pairs with
// a trigger the overlap test, compound pairs with no contacts whose bounds are apart nothing (Bullet
// would find no overlapping child and keep no state), every other pair Bullet's default.
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

namespace platform {

class PairDispatch {
public:
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
};

}  // namespace platform
