#pragma once
// Bullet's discrete world with the rules Bullet lacks: drag as 1 / (1 + drag * dt) per step, a
// per-body cap on angular speed applied before and after the solver, and a swept test for fast
// bodies that works on compound shapes too (Bullet's own sweeps only convex ones): a body about to
// move more than its thinnest half-size in a step sweeps a sphere from its shape's middle against
// the static solids and stops at what it meets, sliding along it. The world's own moves (joint projection) are
// kept out of static solids likewise (kinematic bodies are left to the contacts), through clipToStatic.
#include <functional>
#include <vector>

#include <btBulletDynamicsCommon.h>

namespace platform {

class PhysicsDynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    // Runs once the bodies have moved for the step (joint projection).
    std::function<void()> afterIntegrate;
    // Cuts a move of `b` from its pose to `to` that would carry its shape's middle past a static
    // solid's surface by more than the shape's thinnest half-size (so much the contacts push back),
    // sliding the rest along that surface; `to` keeps its rotation. Returns the surface's unit
    // normal when it cut, else the zero vector.
    static btVector3 clipToStatic(const btCollisionWorld& world, const btRigidBody& b, btTransform& to);

protected:
    void predictUnconstraintMotion(btScalar timeStep) override;
    void integrateTransforms(btScalar timeStep) override;

private:
    struct Stop {
        btRigidBody* body;
        btTransform pose;
        btVector3 normal;
    };
    void sweepFastBodies(btScalar timeStep);
    std::vector<Stop> stops_;
};

}  // namespace platform
