/*
 * Moves an upright capsule by sweeping it through Bullet's world rather than simulating it. Move
 * brings the world up to date, pushes the capsule out of overlaps, then sweeps up, across and
 * down, and writes the result to the transform only at the end. The step height is added to the
 * upward sweep and given back by the downward one, which is how low ledges are climbed. Sweeps
 * that meet dynamic bodies record them in touches_, and the grounded state left by one Move
 * decides whether the next may step.
 */
#include "platform/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

RAGTAP_COMPONENT(CharacterController, r) {
    r.Field("center", &CharacterController::center);
    r.Field("radius", &CharacterController::radius);
    r.Field("height", &CharacterController::height);
    r.Field("slopeLimit", &CharacterController::slopeLimit);
    r.Field("stepOffset", &CharacterController::stepOffset);
    r.Field("skinWidth", &CharacterController::skinWidth);
    r.Field("minMoveDistance", &CharacterController::minMoveDistance);
}

namespace {
constexpr float kSkin = 0.01f;  // gap kept to surfaces after each sweep
constexpr int kSlideIterations = 4;

// A character is never stopped by what it carries (a held fist, a sensor): colliders and bodies on
// its own object or below it are passed through.
bool CarriedBy(const btCollisionObject* o, const Transform* root) {
    const Component* owner = nullptr;
    // The user index tells which type the user pointer holds, so it has to be tested before the
    // cast; an object with another index counts as not carried.
    if (o->getUserIndex() == 1) owner = static_cast<const Rigidbody*>(o->getUserPointer());
    else if (o->getUserIndex() == 2) owner = static_cast<const Collider*>(o->getUserPointer());
    return owner && root && owner->transform().IsChildOf(root);
}

// Nearest solid hit against the motion, ignoring this controller, triggers and surfaces it leaves.
struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    SweepCallback(const btCollisionObject* self, const Transform* root, btVector3 from, btVector3 to)
        : ClosestConvexResultCallback(from, to), self(self), root(root), dir((to - from).normalized()) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o == self || (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE)) return false;
        if (CarriedBy(o, root)) return false;
        return ClosestConvexResultCallback::needsCollision(proxy);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        if (r.m_hitCollisionObject == self) return 1;
        btVector3 n = normalInWorld ? r.m_hitNormalLocal : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // A hit whose normal does not oppose the motion is dropped without changing the closest
        // fraction, so a capsule touching a wall can still move along it or away.
        if (n.dot(dir) > -1e-4f) return 1;
        child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorld);
    }
    const btCollisionObject* self;
    const Transform* root;
    btVector3 dir;
    int child = -1;
};

// Accumulates how far to move out of static and kinematic solids.
struct PenetrationCallback : btCollisionWorld::ContactResultCallback {
    PenetrationCallback(const btCollisionObject* self, const Transform* root) : self(self), root(root) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o == self || (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE)) return false;
        if (CarriedBy(o, root)) return false;
        // Dynamic bodies are left out here, so overlapping one does not shove the character;
        // sweeps do still stop at them.
        if (o->getUserIndex2() == PhysicsWorld::Dynamic) return false;
        return ContactResultCallback::needsCollision(proxy);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int, const btCollisionObjectWrapper*, int,
                             int) override {
        float depth = -cp.getDistance();
        if (depth <= 1e-4f) return 0;
        // Bullet's normal points from B towards A, so it is flipped when the controller is the
        // second object; the push then leads out of the solid.
        btVector3 n = w0->getCollisionObject() == self ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
        push += n * depth;
        return 0;
    }
    const btCollisionObject* self;
    const Transform* root;
    btVector3 push{0, 0, 0};
};
}  // namespace

std::unique_ptr<btCollisionShape> CharacterController::buildShape(bool) const {
    float r = std::max(std::abs(radius), 1e-3f);
    return std::make_unique<btCapsuleShape>(r, std::max(std::abs(height) - 2 * r, 0.0f));
}

Vector3 CharacterController::shapeScaling(Vector3 s) const {
    float radial = std::max({std::abs(s.x), std::abs(s.z), 1e-4f});
    return {radial, std::max(std::abs(s.y), 1e-4f), radial};
}

// The identity rotation keeps the capsule upright however the object is turned; only the centre
// follows the transform.
btTransform CharacterController::ownPose() const { return btTransform(btQuaternion::getIdentity(), bt::ToBt(worldCenter())); }

// For a unit normal, y is the cosine of the slope angle: a limit of 45 needs about 0.707. The
// small tolerance admits a slope exactly at the limit.
bool CharacterController::walkable(Vector3 n) const { return n.y >= std::cos(slopeLimit * Mathf::Deg2Rad) - 1e-4f; }

CharacterController::SweepHit CharacterController::sweep(Vector3 from, Vector3 to) const {
    SweepHit out;
    btCollisionObject* self = ownObject();
    auto* capsule = static_cast<btConvexShape*>(shape());
    // The length test also turns away moves shorter than 1e-7, for which the callback has no
    // usable direction.
    if (!self || !capsule || (to - from).sqrMagnitude() < 1e-14f) return out;
    SweepCallback cb(self, &transform(), bt::ToBt(from), bt::ToBt(to));
    // Copying the filter from the controller's own object makes the sweep respect the same
    // collision layers as its contacts.
    cb.m_collisionFilterGroup = self->getBroadphaseHandle()->m_collisionFilterGroup;
    cb.m_collisionFilterMask = self->getBroadphaseHandle()->m_collisionFilterMask;
    world()->dynamics().convexSweepTest(capsule, btTransform(btQuaternion::getIdentity(), bt::ToBt(from)),
                                        btTransform(btQuaternion::getIdentity(), bt::ToBt(to)), cb, 0);
    if (!cb.hasHit()) return out;
    out.hit = true;
    out.fraction = cb.m_closestHitFraction;
    out.normal = bt::FromBt(cb.m_hitNormalWorld).normalized();
    out.point = bt::FromBt(cb.m_hitPointWorld);
    out.collider = world()->colliderOf(cb.m_hitCollisionObject, cb.child);
    if (cb.m_hitCollisionObject->getUserIndex2() == PhysicsWorld::Dynamic) noteTouch(out);
    return out;
}

void CharacterController::noteTouch(const SweepHit& h) const {
    if (!h.collider) return;
    // One entry per collider: later hits on a collider already listed keep the first point and
    // normal.
    for (const Touch& t : touches_)
        if (t.other.get() == h.collider) return;
    touches_.push_back({Ref<Collider>(h.collider), h.point, h.normal});
}

Vector3 CharacterController::depenetrate(Vector3 pos) const {
    btCollisionObject* self = ownObject();
    // Leaving one solid can lead into another, so the test runs up to three times. Each round puts
    // the collision object at the trial position; Move's final placeAt sets it to the end
    // position.
    for (int i = 0; i < 3; ++i) {
        self->setWorldTransform(btTransform(btQuaternion::getIdentity(), bt::ToBt(pos)));
        PenetrationCallback cb(self, &transform());
        cb.m_collisionFilterGroup = self->getBroadphaseHandle()->m_collisionFilterGroup;
        cb.m_collisionFilterMask = self->getBroadphaseHandle()->m_collisionFilterMask;
        world()->dynamics().contactTest(self, cb);
        if (cb.push.length2() < 1e-10f) break;
        pos += bt::FromBt(cb.push);
    }
    return pos;
}

Vector3 CharacterController::slide(Vector3 pos, Vector3 motion, bool sidePass, int& flags) const {
    Vector3 remaining = motion;
    for (int i = 0; i < kSlideIterations; ++i) {
        float len = remaining.magnitude();
        if (len < 1e-6f) break;
        SweepHit h = sweep(pos, pos + remaining);
        if (!h.hit) {
            pos += remaining;
            break;
        }
        Vector3 dir = remaining / len;
        // Stops a skin short of the surface: a hit halfway through a move of 1 gives 0.49. The
        // clamp keeps a hit closer than the skin from moving the capsule backwards.
        float travel = std::max(h.fraction * len - kSkin, 0.0f);
        pos += dir * travel;
        Vector3 n = h.normal;
        bool floor = walkable(n);
        if (floor && dir.y < 0) flags |= CollidedBelow;
        else if (n.y < -0.5f) flags |= CollidedAbove;
        else flags |= CollidedSides;
        // Walls turn the side pass along them; a steep face never lifts it.
        if (sidePass && !floor) {
            n.y = 0;
            n = n.normalized();
            // A normal with no horizontal part, such as a flat ceiling's, gives no wall to turn
            // along, so the pass ends.
            if (n.sqrMagnitude() == 0) break;
        }
        Vector3 left = remaining - dir * travel;
        // Removes the part that runs into the surface: (0.5, 0, 0.5) left against a wall with
        // normal (-1, 0, 0) becomes (0, 0, 0.5).
        remaining = left - n * Vector3::Dot(left, n);
        // A slide down a steep face ends on reaching walkable ground, so it does not carry on down
        // a gentle slope.
        if (floor && !sidePass) break;
    }
    return pos;
}

void CharacterController::placeAt(Vector3 capsuleCenter) {
    // The reverse of worldCenter: taking off the rotated and scaled offset gives the object
    // position that puts the capsule at the wanted centre.
    Vector3 offset = transform().rotation() * Vector3::Scale(center, transform().lossyScale());
    transform().set_position(capsuleCenter - offset);
    syncOwnObjectNow();
}

CollisionFlags CharacterController::Move(Vector3 motion) {
    if (!isActiveAndEnabled() || !world() || !ownObject()) return CollidedNone;
    // Too small a move returns the previous flags and leaves the grounded state and velocity as
    // they were.
    if (motion.magnitude() < minMoveDistance) return flags_;
    // Like the scene queries: field changes since the last step (e.g. isTrigger) must reach Bullet first.
    world()->SyncTransforms();
    syncOwnObjectNow();
    Vector3 start = worldCenter();
    Vector3 pos = depenetrate(start);
    int flags = CollidedNone;

    Vector3 horizontal{motion.x, 0, motion.z};
    float vertical = motion.y;
    bool walking = horizontal.sqrMagnitude() > 1e-12f;
    // Stepping needs ground found by the previous Move, so a character in the air gets no extra
    // lift.
    float step = (grounded_ && walking) ? std::max(stepOffset, 0.0f) : 0.0f;

    // Up: the rising part of the move plus the step height, stopped by a ceiling.
    float rise = std::max(vertical, 0.0f) + step;
    float lifted = 0;
    if (rise > 0) {
        SweepHit h = sweep(pos, pos + Vector3::Up() * rise);
        float travel = h.hit ? std::max(h.fraction * rise - kSkin, 0.0f) : rise;
        pos.y += travel;
        // Only the step's share is given back later: rising 0.2 with a step of 0.3 travels 0.5 if
        // free, of which 0.3 is returned, for a net 0.2.
        lifted = std::min(step, travel);
        // A ceiling met only by the step's lift is not reported, since the caller did not ask to
        // go up.
        if (h.hit && vertical > 0) flags |= CollidedAbove;
    }
    // Across: slide along walls.
    if (walking) pos = slide(pos, horizontal, true, flags);
    // Down: the falling part plus what the step lifted, landing on walkable ground or sliding off steep.
    float fall = std::max(-vertical, 0.0f) + lifted;
    if (fall > 0) {
        // Probe a little further than the move, so ground within the skin gap still counts.
        float probe = fall + 2 * kSkin;
        SweepHit h = sweep(pos, pos - Vector3::Up() * probe);
        if (!h.hit) {
            pos.y -= fall;
        } else {
            // The cap at `fall` stops the longer probe from pulling the capsule lower than the
            // move asked for.
            float travel = std::min(std::max(h.fraction * probe - kSkin, 0.0f), fall);
            pos.y -= travel;
            if (walkable(h.normal)) {
                flags |= CollidedBelow;
            } else {
                flags |= CollidedSides;
                Vector3 left = Vector3::Down() * (fall - travel);
                pos = slide(pos, left - h.normal * Vector3::Dot(left, h.normal), false, flags);
            }
        }
    }

    placeAt(pos);
    // A jump straight up has no downward sweep, so it clears the grounded state.
    grounded_ = (flags & CollidedBelow) != 0;
    flags_ = static_cast<CollisionFlags>(flags);
    Engine& engine = gameObject()->engine();
    float dt = engine.inFixedStep() ? engine.fixedDeltaTime() : engine.deltaTime();
    // Uses the distance really covered, including the push out of overlaps, so motion lost to a
    // wall does not count.
    velocity_ = dt > 0 ? (pos - start) / dt : Vector3::Zero();
    return flags_;
}

}  // namespace platform
