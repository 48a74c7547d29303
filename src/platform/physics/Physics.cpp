/*
 * Answers ray, sphere sweep and sphere overlap queries against the current engine's Bullet world,
 * and forwards the world settings to it. A query first syncs transforms, so that objects moved
 * since the last step are found where they are now, then runs a Bullet test with a callback that
 * gathers raw hits. Those hits are afterwards mapped to colliders, and the ones that belong to no
 * collider are dropped. Callbacks filter by layer mask and trigger setting before Bullet does the
 * exact test.
 */
#include "platform/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BulletConvert.h"

namespace platform {

namespace {
constexpr float kFarAway = 10000.0f;  // stands in for an infinite query length

// Looked up on every call and never cached, so a query follows whichever engine is current at that
// moment.
PhysicsWorld& world() { return PhysicsWorld::Of(Engine::current()); }

// An explicit choice by the caller wins; the world's own setting counts only for UseGlobal.
bool seesTriggers(QueryTriggerInteraction q) {
    if (q == QueryTriggerInteraction::UseGlobal) return world().queriesHitTriggers;
    return q == QueryTriggerInteraction::Collide;
}

// Queries filter by layer mask only (the collision matrix does not apply) and optionally skip triggers.
bool accepts(const btBroadphaseProxy* proxy, int mask, bool triggers) {
    // One shared bit is enough. A proxy in group 4 against the default ray mask ~4 gives 0 and is
    // skipped.
    if (!(proxy->m_collisionFilterGroup & mask)) return false;
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return triggers || o->getUserIndex3() == 0;
}

// A hit in Bullet's terms, copied out because the result structs live only during the callback.
// The fraction runs from 0 at the start of the cast to 1 at its end; child is -1 when Bullet names
// no part of the shape.
struct RawHit {
    const btCollisionObject* object = nullptr;
    int child = -1;
    float fraction = 0;
    btVector3 normal{0, 0, 0};
    btVector3 point{0, 0, 0};
    bool hasPoint = false;
};

// Collects ray hits in one of two modes: closest keeps a single hit and shortens the ray as it
// goes, otherwise the hits are all kept.
struct RayHits : btCollisionWorld::RayResultCallback {
    RayHits(int mask, bool triggers, bool closest) : mask(mask), triggers(triggers), closest(closest) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return accepts(proxy, mask, triggers); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        RawHit h;
        h.object = r.m_collisionObject;
        // For a compound shape Bullet passes the child's index in m_triangleIndex; colliderOf
        // needs it to tell apart colliders that share one body.
        h.child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        h.fraction = r.m_hitFraction;
        // A local normal only needs the object's rotation, not its position.
        h.normal = normalInWorld ? r.m_hitNormalLocal : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        m_collisionObject = r.m_collisionObject;
        if (closest) {
            // Bullet reports a hit only if it is nearer than m_closestHitFraction, so a later hit
            // may simply replace the earlier one. After a hit at 0.6, one at 0.3 takes its place
            // and one at 0.8 is no longer reported.
            hits.assign(1, h);
            m_closestHitFraction = r.m_hitFraction;
        } else {
            hits.push_back(h);
        }
        // When all hits are wanted this is still the initial 1, so the ray keeps its full length
        // and farther objects are tested too.
        return m_closestHitFraction;
    }
    int mask;
    bool triggers;
    bool closest;
    std::vector<RawHit> hits;
};

struct SweepHits : btCollisionWorld::ConvexResultCallback {
    SweepHits(int mask, bool triggers) : mask(mask), triggers(triggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return accepts(proxy, mask, triggers); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        RawHit h;
        h.object = r.m_hitCollisionObject;
        h.child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        h.fraction = r.m_hitFraction;
        h.normal = normalInWorld ? r.m_hitNormalLocal : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        h.point = r.m_hitPointLocal;  // Bullet reports it in world space
        h.hasPoint = true;
        hits.push_back(h);
        return m_closestHitFraction;  // keep looking: every hit counts
    }
    int mask;
    bool triggers;
    std::vector<RawHit> hits;
};

// Collects contacts between a probe object and the world. One object can give several contact
// points, so callers must merge them by collider.
struct OverlapHits : btCollisionWorld::ContactResultCallback {
    OverlapHits(const btCollisionObject* probe, int mask, bool triggers) : probe(probe), mask(mask), triggers(triggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return accepts(proxy, mask, triggers); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Bullet also reports points that are close but not touching. A gap of 0.01 is dropped; a
        // penetration, which has a negative distance, is kept.
        if (cp.getDistance() > 1e-4f) return 0;
        // The probe can be on either side of the contact, so the object, child index and point
        // must all be taken from the opposite side.
        bool probeIsA = w0->getCollisionObject() == probe;
        RawHit h;
        h.object = probeIsA ? w1->getCollisionObject() : w0->getCollisionObject();
        h.child = probeIsA ? index1 : index0;
        h.point = probeIsA ? cp.getPositionWorldOnB() : cp.getPositionWorldOnA();
        h.hasPoint = true;
        hits.push_back(h);
        return 0;
    }
    const btCollisionObject* probe;
    int mask;
    bool triggers;
    std::vector<RawHit> hits;
};

// Fills in only the collider, rigidbody and transform; the caller sets distance, point and normal.
// The transform is the rigidbody's when there is one, so a collider on a child object reports the
// body it belongs to.
bool toHit(const RawHit& raw, RaycastHit& out) {
    Collider* c = world().colliderOf(raw.object, raw.child);
    if (!c) return false;
    out.collider = c;
    out.rigidbody = c->attachedRigidbody();
    out.transform = out.rigidbody ? &out.rigidbody->transform() : &c->transform();
    return true;
}

// Infinity becomes 10000, -2 becomes 0 and 5 stays 5. A finite length above 10000 is kept as it
// is.
float queryLength(float maxDistance) { return std::isfinite(maxDistance) ? std::max(maxDistance, 0.0f) : kFarAway; }

std::vector<RaycastHit> castRay(Vector3 origin, Vector3 direction, float maxDistance, int mask, QueryTriggerInteraction q,
                                bool closest) {
    std::vector<RaycastHit> out;
    Vector3 dir = direction.normalized();
    float len = queryLength(maxDistance);
    // Without a direction or a length there is no ray to test, so this returns before touching the
    // world.
    if (dir.sqrMagnitude() == 0 || len <= 0) return out;
    PhysicsWorld& w = world();
    w.SyncTransforms();
    btVector3 from = bt::ToBt(origin), to = bt::ToBt(origin + dir * len);
    RayHits cb(mask, seesTriggers(q), closest);
    w.dynamics().rayTest(from, to, cb);
    for (const RawHit& raw : cb.hits) {
        RaycastHit hit;
        if (!toHit(raw, hit)) continue;
        // dir has unit length, so the fraction scales straight to a distance: 0.25 of a length of
        // 20 is 5, and the point lies 5 along the ray from the origin.
        hit.distance = raw.fraction * len;
        hit.point = origin + dir * hit.distance;
        hit.normal = bt::FromBt(raw.normal).normalized();
        out.push_back(hit);
    }
    return out;
}
}  // namespace

Vector3 Physics::gravity() { return world().gravity(); }
void Physics::set_gravity(Vector3 g) { world().set_gravity(g); }
bool Physics::queriesHitTriggers() { return world().queriesHitTriggers; }
void Physics::set_queriesHitTriggers(bool on) { world().queriesHitTriggers = on; }
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) { world().IgnoreLayerCollision(a, b, ignore); }
bool Physics::GetIgnoreLayerCollision(int a, int b) { return world().GetIgnoreLayerCollision(a, b); }
void Physics::SyncTransforms() { world().SyncTransforms(); }

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, QueryTriggerInteraction q) {
    return !castRay(origin, direction, maxDistance, layerMask, q, true).empty();
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction q) {
    // In closest mode there is at most one hit, so the front one is the nearest. On a miss the
    // caller's hit is left unchanged.
    auto hits = castRay(origin, direction, maxDistance, layerMask, q, true);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                            QueryTriggerInteraction q) {
    return castRay(origin, direction, maxDistance, layerMask, q, false);
}

// Works in two passes, first what the sphere touches at the origin, then what it meets on its way.
// The order matters: a collider found in the first pass keeps its distance of 0, because the
// second pass skips colliders already listed.
std::vector<RaycastHit> Physics::SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                               int layerMask, QueryTriggerInteraction q) {
    std::vector<RaycastHit> out;
    Vector3 dir = direction.normalized();
    float len = queryLength(maxDistance);
    if (dir.sqrMagnitude() == 0 || radius <= 0) return out;
    PhysicsWorld& w = world();
    w.SyncTransforms();
    bool triggers = seesTriggers(q);
    btSphereShape sphere(radius);

    // Already overlapping at the origin: distance 0, facing back along the cast.
    btCollisionObject probe;
    // The probe is never added to the world; contactTest only uses its shape and position. It
    // points at the sphere, which must outlive it.
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), bt::ToBt(origin)));
    OverlapHits overlaps(&probe, layerMask, triggers);
    w.dynamics().contactTest(&probe, overlaps);
    for (const RawHit& raw : overlaps.hits) {
        RaycastHit hit;
        if (!toHit(raw, hit)) continue;
        if (std::any_of(out.begin(), out.end(), [&](const RaycastHit& h) { return h.collider == hit.collider; })) continue;
        hit.distance = 0;
        hit.point = bt::FromBt(raw.point);
        hit.normal = -dir;
        out.push_back(hit);
    }
    // Checked only after the overlap pass, so a cast of length 0 still reports what the sphere
    // touches where it stands.
    if (len <= 0) return out;
    SweepHits sweeps(layerMask, triggers);
    w.dynamics().convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), bt::ToBt(origin)),
                                 btTransform(btQuaternion::getIdentity(), bt::ToBt(origin + dir * len)), sweeps, 0);
    for (const RawHit& raw : sweeps.hits) {
        RaycastHit hit;
        if (!toHit(raw, hit)) continue;
        if (std::any_of(out.begin(), out.end(), [&](const RaycastHit& h) { return h.collider == hit.collider; })) continue;
        // This is how far the sphere's center travels, not the distance to the contact point. With
        // radius 0.5 and length 10, a wall 4 ahead is met at fraction 0.35, a distance of 3.5.
        hit.distance = raw.fraction * len;
        hit.point = bt::FromBt(raw.point);
        hit.normal = bt::FromBt(raw.normal).normalized();
        out.push_back(hit);
    }
    return out;
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                         QueryTriggerInteraction q) {
    auto hits = SphereCastAll(origin, radius, direction, maxDistance, layerMask, q);
    if (hits.empty()) return false;
    // The list is unordered, so the nearest hit has to be searched for. Colliders overlapping at
    // the origin have distance 0 and therefore win over swept ones; among equals the first listed
    // is taken.
    hit = *std::min_element(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return true;
}

// Uses the same probe test as the first pass of SphereCastAll but returns only the colliders, each
// listed once however many contact points it gave. A radius of 0 or less finds nothing.
std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask, QueryTriggerInteraction q) {
    std::vector<Collider*> out;
    if (radius <= 0) return out;
    PhysicsWorld& w = world();
    w.SyncTransforms();
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), bt::ToBt(center)));
    OverlapHits overlaps(&probe, layerMask, seesTriggers(q));
    w.dynamics().contactTest(&probe, overlaps);
    for (const RawHit& raw : overlaps.hits)
        if (Collider* c = w.colliderOf(raw.object, raw.child); c && std::find(out.begin(), out.end(), c) == out.end())
            out.push_back(c);
    return out;
}

}  // namespace platform
