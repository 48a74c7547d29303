/*
 * For each collider staying in the beam, filters out the player and fists, then applies a pull
 * that grows as the pull point gets nearer. Objects with their own rigid body go through PullBody;
 * enemy parts without one go through PullEnemyPart, which acts on the enemy's trunk. Both shrink
 * what is near and remove it once it is high enough, reporting enemies through TakeAway first. The
 * set of met ids is shared by both paths and decides who is still to be tumbled.
 */
#include "props/UFOLightController.h"

#include <algorithm>

#include "enemy/ragdoll/HitDetectionController.h"
#include "enemy/ragdoll/PartsController.h"
#include "enemy/ragdoll/RagController.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(UFOLightController, r) {
    r.Field("target", &UFOLightController::target);
    r.Field("baseForce", &UFOLightController::baseForce);
    r.Field("maxForce", &UFOLightController::maxForce);
    r.Field("distanceFactor", &UFOLightController::distanceFactor);
}

namespace {

constexpr int kBeamPartLayer = 12;

// Full size at distance 4, half at 2, and a floor of 0.1 from 0.4 inwards.
float ShrinkScale(float d) { return std::clamp(d * 0.25f, 0.1f, 1.0f); }

}  // namespace

float UFOLightController::PullForce(float d) const {
    // The 0.1 avoids a division by zero at the pull point. With the defaults, distance 10 gives 5
    // + 2 / 10.1 * 50, about 14.9, while distance 2 gives about 52.6 and is capped at 50.
    float f = baseForce + distanceFactor / (d + 0.1f) * maxForce;
    if (f < baseForce) f = baseForce;
    if (f > maxForce) f = maxForce;
    return f;
}

void UFOLightController::OnTriggerStay(Collider* other) {
    if (!other) return;
    GameObject& object = *other->gameObject();
    Log::Info("UFOLight stay " + object.name());
    if (object.CompareTag("Player") || object.CompareTag("Fist")) return;
    if (!target) {
        // This callback repeats while something stays inside, so the flag limits the warning to
        // one.
        if (!warnedTarget_) Log::Warning("UFOLightController on " + name() + ": no pull point (target), nothing is pulled");
        warnedTarget_ = true;
        return;
    }
    const Vector3 from = other->transform().position();
    if (auto* body = object.GetComponent<Rigidbody>()) {
        PullBody(object, *body, from);
        return;
    }
    if (object.layer() != kBeamPartLayer) return;
    auto* part = object.GetComponent<PartsController>();
    if (!part) return;
    Log::Info("Human" + object.name());
    if (part->rc) PullEnemyPart(object, *part->rc, from);
}

void UFOLightController::PullBody(GameObject& object, Rigidbody& body, Vector3 from) {
    // The insert succeeds only on the first meeting, so the random turn happens once. A cow fails
    // the tag test first and is neither turned nor recorded.
    if (!object.CompareTag("Cow") && attractedObjects.insert(object.GetInstanceID()).second) {
        const float a = Random::Float(-50, 50);
        const float b = Random::Float(-50, 50);
        const float c = Random::Float(-50, 50);
        object.transform().set_rotation(Quaternion::Euler(a, b, c));
    }
    const Vector3 v = target->transform().position() - from;
    const float d = v.magnitude();
    const Vector3 u = v.normalized();
    const float f = PullForce(d);

    RagController* rag = nullptr;
    if (object.layer() == kBeamPartLayer)
        if (auto* hit = object.GetComponent<HitDetectionController>()) rag = hit->rc.get();
    if (d < 4) {
        const float s = ShrinkScale(d);
        object.transform().set_localScale({s, s, s});
        // True once the object is less than 0.5 below the pull point, or above it: with the point
        // at y 10, an object at 9.6 goes and one at 9.4 stays.
        if (target->transform().position().y < object.transform().position().y + 0.5f) {
            if (rag) TakeAway(rag, from);
            Destroy(&object);
        }
    }
    if (object.layer() == kBeamPartLayer) {
        // A layer 12 object passes its pull to the enemy's trunk at 100 times the strength,
        // instead of to its own body; without a trunk nothing is pushed.
        if (rag && rag->body) rag->body->AddForce(u * f * 100, ForceMode::Acceleration);
    } else {
        body.AddForce(u * f, ForceMode::Acceleration);
    }
}

void UFOLightController::PullEnemyPart(GameObject& object, RagController& rag, Vector3 from) {
    (void)object;
    Rigidbody* trunk = rag.body.get();
    if (!trunk) return;
    GameObject& enemy = *rag.gameObject();
    // Records the trunk as met, so PullBody will not tumble it if it enters the beam afterwards.
    attractedObjects.insert(trunk->gameObject()->GetInstanceID());
    const Vector3 v = target->transform().position() - from;
    const float d = v.magnitude();
    const Vector3 u = v.normalized();
    const float f = PullForce(d);
    if (d < 4) {
        const float s = ShrinkScale(d);
        enemy.transform().set_localScale({s, s, s});
        // Distance and direction come from the touching part, but height is judged by the trunk,
        // with a wider margin of 1.5.
        if (target->transform().position().y < trunk->transform().position().y + 1.5f) {
            TakeAway(&rag, from);
            enemy.SetActive(false);
        }
    }
    trunk->AddForce(u * f * 3, ForceMode::Acceleration);
}

void UFOLightController::TakeAway(RagController* rag, Vector3 where) {
    if (!rag) return;
    // An enemy already dead skips DeadAction, so its death is not run twice; the photo call
    // follows in both cases.
    if (rag->isDead == 0) rag->DeadAction(where);
    rag->PhotoBeforeLeaving();
}

}  // namespace game
