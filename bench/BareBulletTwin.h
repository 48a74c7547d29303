#pragma once
// Bare Bullet beside the game, for the whole-game benchmark: a plain btDiscreteDynamicsWorld holding
// a copy of every collision object and constraint the game's physics world holds (the same shapes,
// masses, filters, frames, limits and solver settings). Right as Bullet starts each of the game's
// steps (its pre-tick callback) it records the bodies' poses, velocities and forces; after the
// game's step it steps itself once from that state, timing only that step: what Bullet alone
// costs for the same bodies in the same state. It also times the game's own Bullet step. It
// rebuilds itself when the game's set of objects or constraints changes (a stage load).
#include <chrono>
#include <memory>
#include <vector>

#include <LinearMath/btTransform.h>

#include "platform/core/EngineSystem.h"

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btCollisionObject;
class btConstraintSolver;
class btDiscreteDynamicsWorld;
class btDynamicsWorld;
class btTypedConstraint;
struct btOverlapFilterCallback;

namespace platform {
class PhysicsWorld;
}

namespace bench {

class BareBulletTwin : public platform::EngineSystem {
public:
    explicit BareBulletTwin(platform::PhysicsWorld& game);
    ~BareBulletTwin() override;

    int order() const override { return 50; }  // after the game's physics
    void OnFixedStep(float dt) override;

    double steppedSeconds() const { return seconds_; }    // real time in the twin's Bullet steps
    double overheadSeconds() const { return overhead_; }  // all of the twin's time: copies, rebuilds, steps
    long long rebuilds() const { return rebuilds_; }
    double gameBulletSeconds() const { return gameBullet_; }  // inside the game's own Bullet steps
    long long steps() const { return steps_; }
    int objectCount() const;
    int constraintCount() const;

private:
    bool matchesGame() const;
    void rebuild();
    void clear();
    void copyState();
    void capture();  // the game's state as its Bullet step begins
    void applyCaptured(float dt);
    static void PreTick(btDynamicsWorld* w, btScalar dt);
    static void PostTick(btDynamicsWorld* w, btScalar dt);

    struct BodyState {
        btTransform pose;
        btVector3 linear, angular, force, torque;
        int activation;
        btScalar deactivation;
    };

    platform::PhysicsWorld& game_;
    std::unique_ptr<btCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btConstraintSolver> solver_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::vector<const btCollisionObject*> sources_;   // the game's objects, in its order
    std::vector<const btTypedConstraint*> sourceJoints_;
    std::vector<std::unique_ptr<btCollisionObject>> copies_;
    std::vector<std::unique_ptr<btTypedConstraint>> jointCopies_;
    std::vector<BodyState> captured_;
    bool capturedValid_ = false;
    std::chrono::steady_clock::time_point tickBegan_;
    double gameBullet_ = 0;
    double seconds_ = 0;
    double overhead_ = 0;
    long long rebuilds_ = 0;
    long long steps_ = 0;
};

}  // namespace bench
