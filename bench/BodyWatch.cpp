/*
 * After a physics step it makes two passes, one over the enemies' joints and one over the physics
 * world's collision objects, and folds the worst values found into a single BodyFigures. A record
 * holds a number together with the name of the object that set it, so the two are replaced
 * together. Results from separate watches can be combined through Merge, which follows the same
 * rules as the live passes.
 */
#include "BodyWatch.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "enemy/ragdoll/RagController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Joint.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace bench {

using namespace platform;

namespace {

// Each body's joint frame, in that body's space, for the constraint kinds the joints build.
bool Frames(const btTypedConstraint& c, btVector3& inA, btVector3& inB) {
    // Returns false, with both outputs untouched, when none of the casts match.
    if (auto* ct = dynamic_cast<const btConeTwistConstraint*>(&c)) {
        inA = ct->getAFrame().getOrigin(), inB = ct->getBFrame().getOrigin();
    } else if (auto* h = dynamic_cast<const btHingeConstraint*>(&c)) {
        inA = h->getAFrame().getOrigin(), inB = h->getBFrame().getOrigin();
    } else if (auto* g2 = dynamic_cast<const btGeneric6DofSpring2Constraint*>(&c)) {
        inA = g2->getFrameOffsetA().getOrigin(), inB = g2->getFrameOffsetB().getOrigin();
    } else if (auto* g = dynamic_cast<const btGeneric6DofConstraint*>(&c)) {
        inA = g->getFrameOffsetA().getOrigin(), inB = g->getFrameOffsetB().getOrigin();
    } else if (auto* p = dynamic_cast<const btPoint2PointConstraint*>(&c)) {
        inA = p->getPivotInA(), inB = p->getPivotInB();
    } else {
        return false;
    }
    return true;
}

// Negative for a constraint kind it cannot read.
float Gap(const btTypedConstraint& c) {
    // A length cannot be negative, so -1 cannot be mistaken for a measured gap. Anchors at heights
    // 1.00 and 1.05 on one vertical line give 0.05.
    btVector3 inA, inB;
    if (!Frames(c, inA, inB)) return -1;
    const btVector3 a = c.getRigidBodyA().getWorldTransform() * inA;
    const btVector3 b = c.getRigidBodyB().getWorldTransform() * inB;
    return (a - b).length();
}

}  // namespace

// The gaps start at 0 and only grow, so a plain comparison is enough. Lowest and farthest need the
// seen flags: an empty side's lowest of 0 would otherwise beat a real 0.4. Ties keep the name
// already held.
void BodyFigures::Merge(const BodyFigures& o) {
    if (o.aliveGap > aliveGap) aliveGap = o.aliveGap, aliveGapAt = o.aliveGapAt;
    if (o.deadGap > deadGap) deadGap = o.deadGap, deadGapAt = o.deadGapAt;
    if (o.seen && (!seen || o.lowest < lowest)) lowest = o.lowest, lowestWhat = o.lowestWhat;
    if (o.seen && (!seen || o.farthest > farthest)) farthest = o.farthest, farthestWhat = o.farthestWhat;
    deaths += o.deaths;
    unreadJoints += o.unreadJoints;
    // Must come after the two tests above, which need the old value.
    seen = seen || o.seen;
}

// Inside a ragdoll the prefix is the name of the controller's parent, or of the controller's own
// object when it has no parent.
std::string DescribeObject(const GameObject& go) {
    if (auto* rag = go.GetComponentInParent<game::RagController>()) {
        const Transform* group = rag->transform().parent();
        const std::string owner = group ? group->name() : rag->gameObject()->name();
        return owner + "/" + go.name();
    }
    const Transform* parent = go.transform().parent();
    return parent ? parent->name() + "/" + go.name() : go.name();
}

void BodyWatch::OnFixedStep(float) {
    watchJoints();
    watchBodies();
}

void BodyWatch::watchJoints() {
    const double now = engine_.time();
    for (game::RagController* rag : engine_.FindObjectsOfType<game::RagController>()) {
        const bool alive = rag->isDead == 0;
        if (!alive) {
            // try_emplace keeps the time stored first, so a death counts once per instance id.
            // Seen dead at 10.0, an enemy is sampled up to and including 12.0.
            auto [it, fresh] = deathTimes_.try_emplace(rag->GetInstanceID(), now);
            if (fresh) {
                ++figures_.deaths;
                lastDeath_ = now;
            }
            if (now - it->second > kAfterDeathSeconds) continue;
        }
        // References let one loop update either the live or the dead record.
        float& worst = alive ? figures_.aliveGap : figures_.deadGap;
        std::string& where = alive ? figures_.aliveGapAt : figures_.deadGapAt;
        for (Joint* j : rag->gameObject()->GetComponentsInChildren<Joint>()) {
            if (!j->isBuilt()) continue;
            const float gap = Gap(*j->constraint());
            // The -1 also fails the test below, since worst is at least 0.
            if (gap < 0) ++figures_.unreadJoints;
            if (gap > worst) worst = gap, where = DescribeObject(*j->gameObject());
        }
    }
}

void BodyWatch::watchBodies() {
    // Looked up on each step, so no pointer to it is kept between steps.
    GameObject* bounds = engine_.Find("Bounds");
    if (!bounds) return;
    const Transform& stage = bounds->transform();
    const btCollisionObjectArray& objects = PhysicsWorld::Of(engine_).dynamics().getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        const btCollisionObject* o = objects[i];
        // The unchecked cast below relies on user index 1 marking objects whose user pointer is a
        // Rigidbody.
        if (o->getUserIndex() != 1 || o->isStaticOrKinematicObject()) continue;  // dynamic bodies only
        const auto* rb = static_cast<const Rigidbody*>(o->getUserPointer());
        const btVector3& p = o->getWorldTransform().getOrigin();
        const Vector3 local = stage.InverseTransformPoint(Vector3(p.x(), p.y(), p.z()));
        const float height = local.y;
        // A local position of (3, 1, -15) gives 15.
        const float out = std::max(std::abs(local.x), std::abs(local.z));
        if (!figures_.seen || height < figures_.lowest)
            figures_.lowest = height, figures_.lowestWhat = DescribeObject(*rb->gameObject());
        if (!figures_.seen || out > figures_.farthest)
            figures_.farthest = out, figures_.farthestWhat = DescribeObject(*rb->gameObject());
        // Set after both tests, so the first body fills both records whatever its values.
        figures_.seen = true;
    }
}

}  // namespace bench
