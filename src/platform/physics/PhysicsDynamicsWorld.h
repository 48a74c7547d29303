#pragma once
// Bullet's discrete world with the two rules Bullet lacks: drag as 1 / (1 + drag * dt) per step,
// and a per-body cap on angular speed applied after the solver.
#include <btBulletDynamicsCommon.h>

namespace platform {

class PhysicsDynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

protected:
    void predictUnconstraintMotion(btScalar timeStep) override;
    void integrateTransforms(btScalar timeStep) override;
};

}  // namespace platform
