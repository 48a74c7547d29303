/*
 * Keeps one Bullet body in step with a component's fields, its object's transform and its attached
 * colliders. attach and detach gather the colliders into one compound shape, and mass and inertia
 * are spread over its children. Settings flow towards Bullet only, by comparing each field with
 * its last applied copy. Poses flow both ways: syncFromTransform takes transform writes and
 * pending moves to the body, writeBack returns the simulated pose, and stamp_ marks the transform
 * state already taken in. Rebuilding the compound or changing the collision filter takes the body
 * out of the world and puts it back.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

// drag, angularDrag and maxAngularVelocity have no applied copy: applySettings does not pass them
// to Bullet.
RAGTAP_COMPONENT(Rigidbody, r) {
    r.Field("mass", &Rigidbody::mass);
    r.Field("drag", &Rigidbody::drag);
    r.Field("angularDrag", &Rigidbody::angularDrag);
    r.Field("useGravity", &Rigidbody::useGravity);
    r.Field("isKinematic", &Rigidbody::isKinematic);
    r.Field("constraints", &Rigidbody::constraints);
    r.Field("maxAngularVelocity", &Rigidbody::maxAngularVelocity);
}

namespace {
constexpr float kFriction = 0.6f;
// Bullet counts a body's time towards sleep only while both its speeds are below these thresholds.
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;

bool samePose(const btTransform& a, const btTransform& b) {
    // A squared distance: origins up to 1e-6 units apart count as equal.
    if ((a.getOrigin() - b.getOrigin()).length2() > 1e-12f) return false;
    // q and -q are the same rotation, so the sign is dropped. The bound allows about a twentieth
    // of a degree.
    return std::abs(a.getRotation().dot(b.getRotation())) > 0.9999999f;
}

// A move turns a body only about its free world axes, as the solver does: the turn's rotation
// vector loses its frozen components.
btQuaternion heldByFrozenAxes(const btQuaternion& from, const btQuaternion& to, RigidbodyConstraints c) {
    const btVector3 free(HasFlag(c, RigidbodyConstraints::FreezeRotationX) ? 0.0f : 1.0f,
                         HasFlag(c, RigidbodyConstraints::FreezeRotationY) ? 0.0f : 1.0f,
                         HasFlag(c, RigidbodyConstraints::FreezeRotationZ) ? 0.0f : 1.0f);
    if (free == btVector3(1, 1, 1)) return to;
    // Multiplying on the left gives the turn in world axes, which is where the constraints are
    // defined.
    btQuaternion turn = to * from.inverse();
    if (turn.w() < 0) turn = -turn;  // the shorter way round
    const btVector3 v(turn.x(), turn.y(), turn.z());
    const float sine = v.length();
    if (sine < 1e-7f) return from;
    // The vector part's length is the sine of half the angle and w its cosine. A 90 degree turn
    // about (0.6, 0.8, 0) with X frozen keeps (0, 1.257, 0), which is 72 degrees about Y.
    const btVector3 kept = v / sine * (2 * std::atan2(sine, turn.w())) * free;
    const float angle = kept.length();
    // The turn was wholly about frozen axes, and there is no axis left to divide by.
    if (angle < 1e-7f) return from;
    return (btQuaternion(kept / angle, angle) * from).normalized();
}

// The volume of the bounding box, not of the shape: a sphere of radius 0.5 counts as 1. The floor
// keeps the division by the summed volume in updateMassProperties away from zero.
float shapeVolume(const btCollisionShape& s, const btTransform& at) {
    btVector3 lo, hi;
    s.getAabb(at, lo, hi);
    btVector3 d = hi - lo;
    return std::max(d.x() * d.y() * d.z(), 1e-9f);
}
}  // namespace

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    // The world has to let go of the body while body_ still exists.
    if (world_ && inWorld_) world_->removeBody(*this);
    // The compound must go before the body that points at it, and no collider may still point here.
    for (Collider* c : children_) c->host_ = nullptr;
    body_.reset();
    compound_.reset();
}

void Rigidbody::OnEnable() { PhysicsWorld::Of(gameObject()->engine()).addBody(*this); }

void Rigidbody::OnDisable() {
    if (world_) world_->removeBody(*this);
}

// ---------------------------------------------------------------- creation and shape

void Rigidbody::create() {
    if (body_) return;
    compound_ = std::make_unique<btCompoundShape>(true, 0);
    // Bullet takes a mass of 0 to mean an immovable body, hence the floor. The inertia is a
    // placeholder until updateMassProperties runs.
    btRigidBody::btRigidBodyConstructionInfo info(std::max(mass.value(), 1e-6f), nullptr, compound_.get(), btVector3(1, 1, 1));
    info.m_friction = kFriction;
    info.m_restitution = 0;
    info.m_linearSleepingThreshold = kSleepLinear;
    info.m_angularSleepingThreshold = kSleepAngular;
    body_ = std::make_unique<btRigidBody>(info);
    body_->setUserPointer(this);
    body_->setUserIndex(1);
    btTransform pose = bt::Pose(transform().position(), transform().rotation());
    body_->setWorldTransform(pose);
    body_->setInterpolationWorldTransform(pose);
    stamp_ = transform().changeStamp();
    // The applied copies start at what a fresh Bullet body has, so applySettings pushes only real
    // differences; -1 makes the first mass comparison differ.
    appliedKinematic_ = false;
    appliedMass_ = -1;
    appliedGravity_ = true;
    appliedConstraints_ = RigidbodyConstraints::None;
}

// Maps a compound child index to its collider. An index out of range, such as -1, falls back to
// the first shaped collider; null means that no collider has a shape.
Collider* Rigidbody::colliderAt(int child) const {
    if (child < 0 || child >= static_cast<int>(shaped_.size())) return shaped_.empty() ? nullptr : shaped_.front();
    return shaped_[static_cast<size_t>(child)];
}

// Attaching twice lists the collider once but still rebuilds. Before create has run, the collider
// is only remembered.
void Rigidbody::attach(Collider& c) {
    if (std::find(children_.begin(), children_.end(), &c) == children_.end()) children_.push_back(&c);
    c.host_ = this;
    rebuildCompound();
}

// The compound holds a bare pointer to the collider's shape; the rebuild drops it.
void Rigidbody::detach(Collider& c) {
    std::erase(children_, &c);
    c.host_ = nullptr;
    rebuildCompound();
}

// Gives the collider's pose in the body's rotated but unscaled frame. With an unrotated body at
// (1, 0, 0) and a collider at (3, 0, 0), scale 2 and centre (0, 1, 0), the position is (2, 2, 0).
void Rigidbody::childPose(const Collider& c, Vector3& pos, Quaternion& rot) const {
    Vector3 center = Vector3::Scale(c.localCenter(), c.transform().lossyScale());
    if (c.gameObject() == gameObject()) {
        pos = center;
        rot = Quaternion::Identity();
        return;
    }
    Quaternion inv = Quaternion::Inverse(transform().rotation());
    rot = (inv * c.transform().rotation()).normalized();
    pos = inv * (c.transform().position() - transform().position()) + rot * center;
}

void Rigidbody::rebuildCompound() {
    if (!body_) return;
    bool wasIn = inWorld_;
    // Out of the world first: cached pairs hold the old shape.
    if (wasIn) world_->extract(*body_);
    auto fresh = std::make_unique<btCompoundShape>(true, static_cast<int>(children_.size()));
    shaped_.clear();
    for (Collider* c : children_) {
        c->refreshedStamp_ = 0;  // its next sync looks again
        c->relativeAt_ = 0;
        // Colliders without a shape are left out of both lists, so indices into shaped_ and the
        // compound keep matching.
        if (!c->shape_) continue;
        childPose(*c, c->childPosition_, c->childRotation_);
        fresh->addChildShape(bt::Pose(c->childPosition_, c->childRotation_), c->shape_.get());
        shaped_.push_back(c);
    }
    // The body must point at the new compound before the assignment below frees the old one.
    body_->setCollisionShape(fresh.get());
    compound_ = std::move(fresh);
    updateMassProperties();
    if (wasIn) world_->insert(*body_, appliedLayer_, static_cast<PhysicsWorld::Kind>(filterKind()), false);
}

// Tries the cheapest test first: unchanged stamps, then an unchanged relative pose, and only then
// the pose itself is computed and compared.
void Rigidbody::refreshChild(Collider& c) {
    // Its pose in the compound and its scale come from both transforms: unchanged stamps, nothing to redo.
    if (c.refreshedStamp_ == c.transform().changeStamp() && c.refreshedHostStamp_ == transform().changeStamp() &&
        SameVector(c.refreshedCenter_, c.localCenter()))
        return;
    if (SameVector(c.refreshedCenter_, c.localCenter()) && keepsRelativePose(c)) {
        // Moved along with this body: its place in the compound and its scale are as they were.
        c.refreshedStamp_ = c.transform().changeStamp();
        c.refreshedHostStamp_ = transform().changeStamp();
        return;
    }
    bool rescaled = c.applyScale();
    Vector3 pos;
    Quaternion rot;
    childPose(c, pos, rot);
    // Marks when the relative pose was measured; keepsRelativePose looks for writes later than
    // this.
    c.relativeAt_ = Transform::latestStamp();
    c.relativeStructure_ = Transform::structureStamp();
    // Compared with the pose last given to the compound, so small drifts add up until they pass
    // 1e-5 units or the rotation bound.
    bool moved = (pos - c.childPosition_).sqrMagnitude() > 1e-10f || Quaternion::Dot(rot, c.childRotation_) < 0.999999f;
    if (!rescaled && !moved) {
        c.refreshedStamp_ = c.transform().changeStamp();
        c.refreshedHostStamp_ = transform().changeStamp();
        c.refreshedCenter_ = c.localCenter();
        return;
    }
    auto it = std::find(shaped_.begin(), shaped_.end(), &c);
    // Not in the compound, so there is nothing to update. The stamps stay unrecorded and the next
    // call looks again.
    if (it == shaped_.end()) return;
    c.refreshedStamp_ = c.transform().changeStamp();
    c.refreshedHostStamp_ = transform().changeStamp();
    c.refreshedCenter_ = c.localCenter();
    c.childPosition_ = pos;
    c.childRotation_ = rot;
    // The false puts off the bounds update to the call below, which is also needed when only the
    // scale changed.
    compound_->updateChildTransform(static_cast<int>(it - shaped_.begin()), bt::Pose(pos, rot), false);
    compound_->recalculateLocalAabb();
    updateMassProperties();
    if (inWorld_) world_->dynamics().updateSingleAabb(body_.get());
}

bool Rigidbody::keepsRelativePose(const Collider& c) const {
    // Zero means not measured since the last rebuild; a new structure stamp means the hierarchy
    // may have changed.
    if (c.relativeAt_ == 0 || c.relativeStructure_ != Transform::structureStamp()) return false;
    const Transform* t = &c.transform();
    // Any local write between the collider and this body may shift the one against the other.
    for (; t != &transform(); t = t->parent())
        if (!t || t->localStamp() > c.relativeAt_) return false;
    // From the body upwards, moves and turns carry both along, but a scale change alters the
    // child's size and offset. With relativeAt_ 40, a parent moved at 45 passes and one scaled at
    // 45 does not.
    for (; t; t = t->parent())
        if (t->scaleStamp() > c.relativeAt_) return false;
    return true;
}

void Rigidbody::updateMassProperties() {
    float m = std::max(mass.value(), 1e-6f);
    // Mass is spread over the children by volume; each child adds its own inertia moved to the pivot.
    btVector3 total(0, 0, 0);
    int n = compound_ ? compound_->getNumChildShapes() : 0;
    float volume = 0;
    for (int i = 0; i < n; ++i) volume += shapeVolume(*compound_->getChildShape(i), btTransform::getIdentity());
    for (int i = 0; i < n; ++i) {
        const btCollisionShape* s = compound_->getChildShape(i);
        const btTransform& t = compound_->getChildTransform(i);
        // With mass 3 and children of volume 1 and 2, the shares are 1 and 2.
        float share = m * shapeVolume(*s, btTransform::getIdentity()) / volume;
        btVector3 local;
        s->calculateLocalInertia(share, local);
        btMatrix3x3 r = t.getBasis();
        btMatrix3x3 diag(local.x(), 0, 0, 0, local.y(), 0, 0, 0, local.z());
        // Turns the child's diagonal inertia into the body's axes. Only the diagonal of the result
        // is used below.
        btMatrix3x3 rotated = r * diag * r.transpose();
        btVector3 d = t.getOrigin();
        // The parallel axis rule: a share of 2 at (0, 3, 0) adds 18 about x and z and nothing
        // about y.
        total += btVector3(rotated[0][0] + share * (d.y() * d.y() + d.z() * d.z()),
                           rotated[1][1] + share * (d.x() * d.x() + d.z() * d.z()),
                           rotated[2][2] + share * (d.x() * d.x() + d.y() * d.y()));
    }
    if (n == 0) total = btVector3(m / 6, m / 6, m / 6);  // a unit cube's
    inertia_ = bt::FromBt(total);
    // A kinematic body must keep mass 0 in Bullet; applySettings calls this again when it turns
    // dynamic. inertia_ is already up to date by then.
    if (!body_ || appliedKinematic_) return;
    body_->setMassProps(m, total);
    body_->updateInertiaTensor();
    // Stores the raw field, not the clamped m, since applySettings compares against the raw field.
    appliedMass_ = mass;
}

// ---------------------------------------------------------------- settings

int Rigidbody::filterKind() const { return appliedKinematic_ ? PhysicsWorld::Moving : PhysicsWorld::Dynamic; }

// Layer and kind are handed over on insertion, so a change of either needs a trip out of the world
// and back.
void Rigidbody::reinsert() {
    if (!inWorld_) return;
    world_->extract(*body_);
    appliedLayer_ = gameObject()->layer();
    world_->insert(*body_, appliedLayer_, static_cast<PhysicsWorld::Kind>(filterKind()), false);
}

void Rigidbody::applySettings() {
    if (!body_) return;
    bool refilter = false;
    if (isKinematic != appliedKinematic_) {
        // Set first, because updateMassProperties and filterKind below read it.
        appliedKinematic_ = isKinematic;
        refilter = true;
        if (isKinematic) {
            // Saved before the velocities are zeroed, to be handed back when the body turns
            // dynamic.
            heldVelocity_ = bt::FromBt(body_->getLinearVelocity());
            heldAngularVelocity_ = bt::FromBt(body_->getAngularVelocity());
            body_->setCollisionFlags(body_->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            body_->setMassProps(0, btVector3(0, 0, 0));
            body_->setLinearVelocity(btVector3(0, 0, 0));
            body_->setAngularVelocity(btVector3(0, 0, 0));
            // With both poses equal, Bullet derives no velocity from an earlier movement.
            body_->setInterpolationWorldTransform(body_->getWorldTransform());
            body_->forceActivationState(DISABLE_DEACTIVATION);
        } else {
            body_->setCollisionFlags(body_->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
            updateMassProperties();
            body_->setLinearVelocity(bt::ToBt(heldVelocity_));
            body_->setAngularVelocity(bt::ToBt(heldAngularVelocity_));
            // Forced, because setActivationState does not leave DISABLE_DEACTIVATION.
            body_->forceActivationState(ACTIVE_TAG);
            body_->setDeactivationTime(0);
        }
    }
    if (!appliedKinematic_ && mass != appliedMass_) updateMassProperties();
    // Bullet keeps gravity as a force scaled by mass, so it is set again after a kinematic switch
    // changes the mass.
    if (useGravity != appliedGravity_ || refilter) {
        appliedGravity_ = useGravity;
        int flags = body_->getFlags();
        // The flag keeps Bullet's world from giving the body its gravity again on insertion.
        body_->setFlags(useGravity ? (flags & ~BT_DISABLE_WORLD_GRAVITY) : (flags | BT_DISABLE_WORLD_GRAVITY));
        body_->setGravity(useGravity && inWorld_ ? world_->dynamics().getGravity() : btVector3(0, 0, 0));
    }
    if (constraints != appliedConstraints_) {
        appliedConstraints_ = constraints;
        // A factor of 0 blocks an axis: FreezePositionY alone gives the linear factor (1, 0, 1).
        auto free = [this](RigidbodyConstraints f) { return HasFlag(constraints, f) ? 0.0f : 1.0f; };
        body_->setLinearFactor(btVector3(free(RigidbodyConstraints::FreezePositionX), free(RigidbodyConstraints::FreezePositionY),
                                         free(RigidbodyConstraints::FreezePositionZ)));
        body_->setAngularFactor(btVector3(free(RigidbodyConstraints::FreezeRotationX), free(RigidbodyConstraints::FreezeRotationY),
                                          free(RigidbodyConstraints::FreezeRotationZ)));
    }
    if (gameObject()->layer() != appliedLayer_) refilter = true;
    // Last, so that one reinsertion covers both a new kind and a new layer.
    if (refilter) reinsert();
}

void Rigidbody::set_freezeRotation(bool on) {
    int c = static_cast<int>(constraints.value()) & ~static_cast<int>(RigidbodyConstraints::FreezeRotation);
    if (on) c |= static_cast<int>(RigidbodyConstraints::FreezeRotation);
    constraints = static_cast<RigidbodyConstraints>(c);
}

// ---------------------------------------------------------------- sync

void Rigidbody::syncFromTransform(bool withMoves) {
    if (!body_) return;
    if (transform().changeStamp() != stamp_) {
        btTransform pose = bt::Pose(transform().position(), transform().rotation());
        // A new stamp does not prove a new pose. Without this test a write of the same values
        // would wake a sleeping body.
        if (!samePose(pose, body_->getWorldTransform())) {
            // A teleport: dynamic bodies keep their velocities, kinematic ones get none from it.
            body_->setWorldTransform(pose);
            body_->setInterpolationWorldTransform(pose);
            body_->activate(true);
            if (inWorld_) world_->dynamics().updateSingleAabb(body_.get());
        }
        stamp_ = transform().changeStamp();
    }
    moved_ = false;
    if (!withMoves || (!movePosition_ && !moveRotation_)) return;
    // Starts from the body's pose, which already includes any teleport above, so a position move
    // alone keeps the rotation.
    btTransform target = body_->getWorldTransform();
    if (movePosition_) target.setOrigin(bt::ToBt(*movePosition_));
    if (moveRotation_) target.setRotation(heldByFrozenAxes(target.getRotation(), bt::ToBt(moveRotation_->normalized()), constraints));
    movePosition_.reset();
    moveRotation_.reset();
    body_->setWorldTransform(target);
    // Kinematic: the old pose stays as the interpolation pose, so Bullet derives the velocity that pushes.
    if (!appliedKinematic_) body_->setInterpolationWorldTransform(target);
    body_->activate(true);
    if (inWorld_) world_->dynamics().updateSingleAabb(body_.get());
    moved_ = true;
}

bool Rigidbody::writeBack() {
    if (!body_ || !inWorld_) return false;
    // A kinematic body follows its transform and a sleeping one stands still, so only a move from
    // this step gives them something to write.
    if (!moved_ && (appliedKinematic_ || !body_->isActive())) return false;
    moved_ = false;
    const btTransform& t = body_->getWorldTransform();
    transform().SetPositionAndRotation(bt::FromBt(t.getOrigin()), bt::FromBt(t.getRotation()));
    return true;
}

// Marks the current transform as known, so the next sync does not take the body's own write for a
// teleport.
void Rigidbody::recordStamp() { stamp_ = transform().changeStamp(); }

// ---------------------------------------------------------------- state

Vector3 Rigidbody::velocity() const {
    if (!body_) return {};
    return bt::FromBt(body_->getLinearVelocity());
}

void Rigidbody::set_velocity(Vector3 v) {
    // Applies a freshly written isKinematic first, since it decides whether the velocity is held
    // or used now.
    applySettings();
    if (!body_) return;
    if (appliedKinematic_) {
        heldVelocity_ = v;
        return;
    }
    body_->setLinearVelocity(bt::ToBt(v));
    // A zero velocity does not wake a sleeping body.
    if (v.sqrMagnitude() > 0) body_->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    if (!body_) return {};
    return bt::FromBt(body_->getAngularVelocity());
}

void Rigidbody::set_angularVelocity(Vector3 w) {
    applySettings();
    if (!body_) return;
    if (appliedKinematic_) {
        heldAngularVelocity_ = w;
        return;
    }
    body_->setAngularVelocity(bt::ToBt(w));
    if (w.sqrMagnitude() > 0) body_->activate(true);
}

Vector3 Rigidbody::position() const {
    // Outside the world the body's pose may be stale, so the transform answers.
    if (!body_ || !inWorld_) return transform().position();
    return bt::FromBt(body_->getWorldTransform().getOrigin());
}

Quaternion Rigidbody::rotation() const {
    if (!body_ || !inWorld_) return transform().rotation();
    return bt::FromBt(body_->getWorldTransform().getRotation());
}

void Rigidbody::set_position(Vector3 p) {
    transform().set_position(p);
    if (!body_) return;
    btTransform t = body_->getWorldTransform();
    t.setOrigin(bt::ToBt(p));
    body_->setWorldTransform(t);
    // Both Bullet poses jump together, so the teleport is not read as motion.
    body_->setInterpolationWorldTransform(t);
    body_->activate(true);
    if (inWorld_) world_->dynamics().updateSingleAabb(body_.get());
    recordStamp();
}

void Rigidbody::set_rotation(Quaternion q) {
    transform().set_rotation(q);
    if (!body_) return;
    btTransform t = body_->getWorldTransform();
    t.setRotation(bt::ToBt(q.normalized()));
    body_->setWorldTransform(t);
    body_->setInterpolationWorldTransform(t);
    body_->activate(true);
    if (inWorld_) world_->dynamics().updateSingleAabb(body_.get());
    recordStamp();
}

// A later call replaces the pending target. One made outside the world stays pending until a sync
// with moves.
void Rigidbody::MovePosition(Vector3 p) {
    movePosition_ = p;
    if (inWorld_) world_->noteMove(*this);
}

void Rigidbody::MoveRotation(Quaternion q) {
    moveRotation_ = q;
    if (inWorld_) world_->noteMove(*this);
}

// ---------------------------------------------------------------- forces

bool Rigidbody::acceptsForces() {
    applySettings();
    if (!body_ || !inWorld_ || appliedKinematic_) return false;
    body_->activate(true);
    return true;
}

// Turns v into the body's frame, scales it by the diagonal inertia and turns it back. body_ must
// exist, which acceptsForces has ensured for AddTorque.
Vector3 Rigidbody::worldInertia(Vector3 v) const {
    const btMatrix3x3& r = body_->getWorldTransform().getBasis();
    btVector3 local = r.transpose() * bt::ToBt(v);
    local *= bt::ToBt(inertia_);
    return bt::FromBt(r * local);
}

void Rigidbody::AddForce(Vector3 f, ForceMode mode) {
    if (!acceptsForces()) return;
    float m = std::max(mass.value(), 1e-6f);
    // With mass 2 and f = (0, 10, 0), Force accelerates by 5 and Acceleration by 10; Impulse
    // changes the velocity by 5 and VelocityChange by 10.
    switch (mode) {
        case ForceMode::Force: body_->applyCentralForce(bt::ToBt(f)); break;
        case ForceMode::Acceleration: body_->applyCentralForce(bt::ToBt(f * m)); break;
        case ForceMode::Impulse: body_->applyCentralImpulse(bt::ToBt(f)); break;
        case ForceMode::VelocityChange: body_->applyCentralImpulse(bt::ToBt(f * m)); break;
    }
}

void Rigidbody::AddRelativeForce(Vector3 f, ForceMode mode) { AddForce(rotation() * f, mode); }

void Rigidbody::AddTorque(Vector3 t, ForceMode mode) {
    if (!acceptsForces()) return;
    switch (mode) {
        case ForceMode::Force: body_->applyTorque(bt::ToBt(t)); break;
        // With inertia (1, 2, 4) and no rotation, an acceleration of (0, 3, 0) needs the torque
        // (0, 6, 0).
        case ForceMode::Acceleration: body_->applyTorque(bt::ToBt(worldInertia(t))); break;
        case ForceMode::Impulse: body_->applyTorqueImpulse(bt::ToBt(t)); break;
        case ForceMode::VelocityChange: body_->applyTorqueImpulse(bt::ToBt(worldInertia(t))); break;
    }
}

void Rigidbody::AddRelativeTorque(Vector3 t, ForceMode mode) { AddTorque(rotation() * t, mode); }

void Rigidbody::AddForceAtPosition(Vector3 f, Vector3 worldPoint, ForceMode mode) {
    if (!acceptsForces()) return;
    float m = std::max(mass.value(), 1e-6f);
    // Bullet wants the lever arm from the centre of mass in world axes; here that centre is the
    // pivot.
    btVector3 rel = bt::ToBt(worldPoint - position());
    switch (mode) {
        case ForceMode::Force: body_->applyForce(bt::ToBt(f), rel); break;
        case ForceMode::Acceleration: body_->applyForce(bt::ToBt(f * m), rel); break;
        case ForceMode::Impulse: body_->applyImpulse(bt::ToBt(f), rel); break;
        case ForceMode::VelocityChange: body_->applyImpulse(bt::ToBt(f * m), rel); break;
    }
}

void Rigidbody::Sleep() {
    if (!body_ || appliedKinematic_) return;
    // Cleared so that the body does not resume its old motion on waking.
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    body_->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (body_) body_->activate(true);
}

bool Rigidbody::IsSleeping() const { return body_ && body_->getActivationState() == ISLAND_SLEEPING; }

Vector3 Rigidbody::inertiaTensor() const { return inertia_; }

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
    // With an angular velocity of (0, 0, 2), a point one unit along x gains (0, 2, 0).
    return velocity() + Vector3::Cross(angularVelocity(), worldPoint - position());
}

}  // namespace platform
