/*
 * Mirrors the game's Bullet world in a second one and steps the mirror from the state the game's
 * own step began with. PreTick fires inside the game's step and captures that state; OnFixedStep
 * later checks with matchesGame that both worlds still line up, loads the captured state into the
 * copies or rebuilds them, and steps once under a clock. Sources, copies and captured states are
 * parallel lists joined by index, so their order must stay the game's. Collision shapes are shared
 * with the game, while bodies, joints and solver belong to the twin.
 */
#include "BareBulletTwin.h"

#include <btBulletDynamicsCommon.h>
#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>

#include <algorithm>
#include <chrono>

#include "platform/physics/LayerPairFilter.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PairDispatch.h"

namespace bench {

namespace {

// The caller owns the new object, but its shape is the game's own and must still exist whenever
// the twin steps. The null motion state means Bullet writes the twin's poses into the copy alone.
std::unique_ptr<btCollisionObject> CopyObject(const btCollisionObject& o) {
    std::unique_ptr<btCollisionObject> copy;
    if (const btRigidBody* rb = btRigidBody::upcast(&o)) {
        btScalar inv = rb->getInvMass();
        btVector3 invI = rb->getInvInertiaDiagLocal();
        // Bullet hands out inverse mass and inertia, while the construction info wants plain
        // values. An inverse mass of 0.5 becomes 2, which the new body inverts back to 0.5; 0
        // marks an immovable body in both forms and must not be divided.
        auto inverse = [](btScalar v) { return v != 0 ? 1 / v : btScalar(0); };
        btRigidBody::btRigidBodyConstructionInfo info(inverse(inv), nullptr,
                                                      const_cast<btCollisionShape*>(o.getCollisionShape()),
                                                      btVector3(inverse(invI.x()), inverse(invI.y()), inverse(invI.z())));
        info.m_friction = rb->getFriction();
        info.m_restitution = rb->getRestitution();
        info.m_linearDamping = rb->getLinearDamping();
        info.m_angularDamping = rb->getAngularDamping();
        info.m_linearSleepingThreshold = rb->getLinearSleepingThreshold();
        info.m_angularSleepingThreshold = rb->getAngularSleepingThreshold();
        auto body = std::make_unique<btRigidBody>(info);
        body->setLinearFactor(rb->getLinearFactor());
        body->setAngularFactor(rb->getAngularFactor());
        body->setFlags(rb->getFlags());
        copy = std::move(body);
    } else {
        copy = std::make_unique<btCollisionObject>();
        copy->setCollisionShape(const_cast<btCollisionShape*>(o.getCollisionShape()));
        copy->setFriction(o.getFriction());
        copy->setRestitution(o.getRestitution());
    }
    // Replaces the flags the constructor chose. This has to happen before the copy enters a world,
    // because addRigidBody handles static bodies differently from moving ones.
    copy->setCollisionFlags(o.getCollisionFlags());
    copy->setUserIndex2(o.getUserIndex2());
    copy->setUserIndex3(o.getUserIndex3());
    copy->setCcdMotionThreshold(o.getCcdMotionThreshold());
    copy->setCcdSweptSphereRadius(o.getCcdSweptSphereRadius());
    copy->setContactProcessingThreshold(o.getContactProcessingThreshold());
    copy->setWorldTransform(o.getWorldTransform());
    copy->setInterpolationWorldTransform(o.getInterpolationWorldTransform());
    copy->forceActivationState(o.getActivationState());
    return copy;
}

// Bodies a and b must be the twin's, in the source's A and B order, since each joint frame is
// local to its own body. The type tag is checked before each downcast, and an unhandled kind gives
// null.
std::unique_ptr<btTypedConstraint> CopyConstraint(const btTypedConstraint& c, btRigidBody& a, btRigidBody& b) {
    std::unique_ptr<btTypedConstraint> copy;
    switch (c.getConstraintType()) {
        case CONETWIST_CONSTRAINT_TYPE: {
            auto& s = static_cast<const btConeTwistConstraint&>(c);
            auto t = std::make_unique<btConeTwistConstraint>(a, b, s.getAFrame(), s.getBFrame());
            t->setLimit(s.getSwingSpan1(), s.getSwingSpan2(), s.getTwistSpan(), s.getLimitSoftness(),
                        s.getBiasFactor(), s.getRelaxationFactor());
            t->setDamping(s.getDamping());
            copy = std::move(t);
            break;
        }
        case HINGE_CONSTRAINT_TYPE: {
            auto& s = const_cast<btHingeConstraint&>(static_cast<const btHingeConstraint&>(c));
            auto t = std::make_unique<btHingeConstraint>(a, b, s.getAFrame(), s.getBFrame(), s.getUseReferenceFrameA());
            // A hinge without a limit stays as constructed, which in Bullet means free to turn.
            if (s.hasLimit())
                t->setLimit(s.getLowerLimit(), s.getUpperLimit(), s.getLimitSoftness(), s.getLimitBiasFactor(),
                            s.getLimitRelaxationFactor());
            copy = std::move(t);
            break;
        }
        case D6_SPRING_2_CONSTRAINT_TYPE: {
            auto& s = const_cast<btGeneric6DofSpring2Constraint&>(static_cast<const btGeneric6DofSpring2Constraint&>(c));
            auto t = std::make_unique<btGeneric6DofSpring2Constraint>(a, b, s.getFrameOffsetA(), s.getFrameOffsetB(),
                                                                      s.getRotationOrder());
            btVector3 lo, hi;
            s.getLinearLowerLimit(lo);
            s.getLinearUpperLimit(hi);
            t->setLinearLowerLimit(lo);
            t->setLinearUpperLimit(hi);
            s.getAngularLowerLimit(lo);
            s.getAngularUpperLimit(hi);
            t->setAngularLowerLimit(lo);
            t->setAngularUpperLimit(hi);
            copy = std::move(t);
            break;
        }
        default:
            return nullptr;  // a kind the game does not build
    }
    copy->setOverrideNumSolverIterations(c.getOverrideNumSolverIterations());
    copy->setBreakingImpulseThreshold(c.getBreakingImpulseThreshold());
    // Bullet disables a joint when it breaks, so one already broken in the game starts out broken
    // here too.
    copy->setEnabled(c.isEnabled());
    return copy;
}

}  // namespace

BareBulletTwin::BareBulletTwin(platform::PhysicsWorld& game) : game_(game) {
    // The world keeps a single user pointer for both callbacks, so both calls pass the same one;
    // the static callbacks find their twin through it. The game's world must outlive the twin,
    // whose destructor unhooks them.
    game_.dynamics().setInternalTickCallback(PostTick, this, false);
    game_.dynamics().setInternalTickCallback(PreTick, this, true);
}

BareBulletTwin::~BareBulletTwin() {
    game_.dynamics().setInternalTickCallback(nullptr, nullptr, true);
    game_.dynamics().setInternalTickCallback(nullptr, nullptr, false);
    clear();
}

void BareBulletTwin::PreTick(btDynamicsWorld* w, btScalar) {
    auto* self = static_cast<BareBulletTwin*>(w->getWorldUserInfo());
    // Captured before the clock starts, so the copying does not count as the game's Bullet time.
    self->capture();
    self->tickBegan_ = std::chrono::steady_clock::now();
}

void BareBulletTwin::PostTick(btDynamicsWorld* w, btScalar) {
    auto* self = static_cast<BareBulletTwin*>(w->getWorldUserInfo());
    self->gameBullet_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - self->tickBegan_).count();
}

int BareBulletTwin::objectCount() const { return static_cast<int>(copies_.size()); }
// Joints that CopyConstraint turned down are not counted.
int BareBulletTwin::constraintCount() const { return static_cast<int>(jointCopies_.size()); }

// Compares addresses and positions, so a reordered list counts as a change. If A leaves [A, B, C]
// and returns, Bullet's swap removal gives [C, B, A], and index 0 already differs. Recorded
// addresses are compared but never followed, so they may belong to deleted objects. The size
// checks come first to keep the indexing in range.
bool BareBulletTwin::matchesGame() const {
    if (!world_) return false;
    const btDiscreteDynamicsWorld& g = game_.dynamics();
    if (g.getNumCollisionObjects() != static_cast<int>(sources_.size())) return false;
    if (g.getNumConstraints() != static_cast<int>(sourceJoints_.size())) return false;
    const auto& objects = g.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        const btCollisionObject* o = objects[i];
        const btCollisionObject* c = copies_[static_cast<size_t>(i)].get();
        if (o != sources_[static_cast<size_t>(i)] || o->getCollisionShape() != c->getCollisionShape() ||
            o->getCollisionFlags() != c->getCollisionFlags())
            return false;
    }
    for (int i = 0; i < g.getNumConstraints(); ++i)
        if (g.getConstraint(i) != sourceJoints_[static_cast<size_t>(i)]) return false;
    return true;
}

// Does nothing on a twin not yet built, so rebuild can start with it. It touches only the twin's
// objects, not the sources.
void BareBulletTwin::clear() {
    if (world_) {
        // Joints go before bodies because removing one also drops the references its bodies hold.
        // Counting down keeps the index valid while the array shrinks.
        for (int i = world_->getNumConstraints() - 1; i >= 0; --i) world_->removeConstraint(world_->getConstraint(i));
        for (int i = world_->getNumCollisionObjects() - 1; i >= 0; --i) {
            btCollisionObject* o = world_->getCollisionObjectArray()[i];
            if (auto* rb = btRigidBody::upcast(o)) world_->removeRigidBody(rb);
            else world_->removeCollisionObject(o);
        }
    }
    jointCopies_.clear();
    copies_.clear();
    sources_.clear();
    sourceJoints_.clear();
    // The world goes first and the configuration last: each part is released before those it holds
    // pointers to.
    world_.reset();
    filter_.reset();
    solver_.reset();
    broadphase_.reset();
    dispatcher_.reset();
    config_.reset();
}

void BareBulletTwin::rebuild() {
    clear();
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    dispatcher_->setNearCallback(platform::PairDispatch::NearCallback);  // the engine's narrowphase rules
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    filter_ = std::make_unique<platform::LayerPairFilter>();  // the game's own pair rule: both worlds see the same pairs
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
    btDiscreteDynamicsWorld& g = game_.dynamics();
    world_->setGravity(g.getGravity());
    world_->getSolverInfo() = g.getSolverInfo();
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());

    const auto& objects = g.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        const btCollisionObject* o = objects[i];
        auto copy = CopyObject(*o);
        const btBroadphaseProxy* proxy = o->getBroadphaseHandle();
        // Without a broadphase proxy there is no filter to read, so the copy gets group 1 and a
        // mask with all bits set.
        int group = proxy ? proxy->m_collisionFilterGroup : 1;
        int mask = proxy ? proxy->m_collisionFilterMask : -1;
        if (auto* rb = btRigidBody::upcast(copy.get())) {
            world_->addRigidBody(rb, group, mask);
            // Adding a body can overwrite its gravity with the world's, so the source's own value
            // is set afterwards.
            rb->setGravity(btRigidBody::upcast(o)->getGravity());
        } else {
            world_->addCollisionObject(copy.get(), group, mask);
        }
        sources_.push_back(o);
        copies_.push_back(std::move(copy));
    }
    // Needs all bodies copied already. A body outside the list, such as Bullet's shared fixed body
    // behind a one-body joint, maps to that fixed body.
    auto copyOf = [&](const btRigidBody& b) -> btRigidBody& {
        for (size_t i = 0; i < sources_.size(); ++i)
            if (sources_[i] == &b) return *btRigidBody::upcast(copies_[i].get());
        return btTypedConstraint::getFixedBody();
    };
    for (int i = 0; i < g.getNumConstraints(); ++i) {
        const btTypedConstraint* c = g.getConstraint(i);
        // Recorded even if the copy fails below. Otherwise the joint counts would never agree and
        // matchesGame would force a rebuild at every step.
        sourceJoints_.push_back(c);
        const btRigidBody& a = c->getRigidBodyA();
        const btRigidBody& b = c->getRigidBodyB();
        auto copy = CopyConstraint(*c, copyOf(a), copyOf(b));
        if (!copy) continue;
        // A joint added with its bodies' collisions off leaves a constraint ref that vetoes the pair.
        bool linkedCollide = const_cast<btRigidBody&>(a).checkCollideWith(&b);
        world_->addConstraint(copy.get(), !linkedCollide);
        jointCopies_.push_back(std::move(copy));
    }
}

// Reads the game as it is now, after its step, for the cases where no captured state fits the
// current lists. Forces are not carried over.
void BareBulletTwin::copyState() {
    for (size_t i = 0; i < sources_.size(); ++i) {
        const btCollisionObject& o = *sources_[i];
        btCollisionObject& c = *copies_[i];
        c.setWorldTransform(o.getWorldTransform());
        c.setInterpolationWorldTransform(o.getInterpolationWorldTransform());
        if (o.getActivationState() != c.getActivationState()) c.forceActivationState(o.getActivationState());
        c.setDeactivationTime(o.getDeactivationTime());
        if (const btRigidBody* rb = btRigidBody::upcast(&o)) {
            auto* copy = btRigidBody::upcast(&c);
            copy->setLinearVelocity(rb->getLinearVelocity());
            copy->setAngularVelocity(rb->getAngularVelocity());
        }
    }
}

// Sources may be dereferenced only once matchesGame has confirmed them against the live world.
// Each tick overwrites the previous capture.
void BareBulletTwin::capture() {
    capturedValid_ = matchesGame();
    if (!capturedValid_) return;
    captured_.resize(sources_.size());
    for (size_t i = 0; i < sources_.size(); ++i) {
        const btCollisionObject& o = *sources_[i];
        BodyState& s = captured_[i];
        s.pose = o.getWorldTransform();
        s.activation = o.getActivationState();
        s.deactivation = o.getDeactivationTime();
        s.linear = s.angular = s.force = s.torque = btVector3(0, 0, 0);
        if (const btRigidBody* rb = btRigidBody::upcast(&o)) {
            s.linear = rb->getLinearVelocity();
            s.angular = rb->getAngularVelocity();
            // Bullet has already added gravity to the total; the twin's own step adds it again.
            btScalar mass = rb->getInvMass() > 0 ? 1 / rb->getInvMass() : 0;
            // With inverse mass 0.5 and gravity -10, the total holds -20 of gravity; subtracting
            // -10 * 2 leaves just the forces applied by others.
            s.force = rb->getTotalForce() - rb->getGravity() * mass;
            s.torque = rb->getTotalTorque();
        }
    }
}

// Needs a valid capture and matching lists, as the index joins all three.
void BareBulletTwin::applyCaptured(float dt) {
    for (size_t i = 0; i < sources_.size(); ++i) {
        const BodyState& s = captured_[i];
        btCollisionObject& c = *copies_[i];
        c.setWorldTransform(s.pose);
        // Forced because setActivationState will not leave the states that disable deactivation or
        // simulation.
        if (s.activation != c.getActivationState()) c.forceActivationState(s.activation);
        c.setDeactivationTime(s.deactivation);
        btTransform before = s.pose;
        auto* rb = btRigidBody::upcast(&c);
        if (rb && c.isKinematicObject()) {
            // Bullet derives a kinematic body's velocity from where it was: put it back there.
            btTransformUtil::integrateTransform(s.pose, -s.linear, -s.angular, dt, before);
        }
        // For a kinematic body at x = 1 moving at 3 with dt 1/60, this is 0.95, and Bullet gets (1
        // - 0.95) * 60 = 3 back. Other bodies get their captured pose.
        c.setInterpolationWorldTransform(before);
        if (!rb) continue;
        rb->setLinearVelocity(s.linear);
        rb->setAngularVelocity(s.angular);
        // Applied forces add to the running total, so it is emptied first.
        rb->clearForces();
        rb->applyCentralForce(s.force);
        rb->applyTorque(s.torque);
    }
}

void BareBulletTwin::OnFixedStep(float dt) {
    using Clock = std::chrono::steady_clock;
    auto began = Clock::now();
    if (!matchesGame()) {
        rebuild();
        ++rebuilds_;
        // The captured list was taken against the old lists, so it cannot be used after a rebuild.
        copyState();
    } else if (capturedValid_) {
        applyCaptured(dt);
    } else {
        copyState();
    }
    auto start = Clock::now();
    // Zero substeps makes Bullet take one step of exactly dt, with no leftover time carried
    // between calls.
    world_->stepSimulation(dt, 0, dt);
    auto end = Clock::now();
    seconds_ += std::chrono::duration<double>(end - start).count();
    // Includes the step itself: 1 ms of copying and a 3 ms step add 4 ms here and 3 ms to
    // seconds_.
    overhead_ += std::chrono::duration<double>(end - began).count();
    ++steps_;
}

}  // namespace bench
