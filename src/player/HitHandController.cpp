/*
 * Turns a tap into a punch: the press picks a target point, the release starts a coroutine that
 * drives the fist out and back, and collisions on the way out trigger sound, camera and effects.
 * isTap carries the state between frames: 0 is idle, 1 is pressed, and 2 is released and waiting
 * for LateUpdate to launch the punch. isPunching and isReteurn tell the collision handlers which
 * phase the fist is in, and slowObject holds the last object struck. The target and the rest pose
 * are kept in the parent's space and converted when used.
 */
#include "player/HitHandController.h"

#include <string>

#include "enemy/ragdoll/HitDetectionController.h"
#include "enemy/ragdoll/PartsController.h"
#include "platform/camera/ImpulseSource.h"
#include "platform/data/Resources.h"
#include "platform/input/Input.h"
#include "platform/render/Render.h"
#include "platform/tween/Tweens.h"
#include "player/CameraManager.h"
#include "player/HitHandDummyController.h"
#include "player/HitTagManager.h"
#include "player/PlayerController.h"
#include "player/isExplodable.h"
#include "settings/SoundManager.h"
#include "stage/SlowManager.h"

namespace game {

using namespace platform;

namespace {

constexpr int kBodyPartLayer = 8;
constexpr int kBeamPartLayer = 12;
constexpr int kTapFrames = 10;      // a release within this many frames after the press punches
constexpr int kEffectCooldown = 9;  // after-frame steps until the next hit effect
constexpr float kResetSeconds = 0.1f;
constexpr float kAimRadius = 0.25f;
constexpr float kBodyPartAimNearer = 0.05f;
constexpr float kBackOff = 0.02f;
constexpr float kStartWait = 0.02f;
constexpr float kHoldSeconds = 0.2f;

template <class T> T* FindOn(GameObject& self, const char* objectName) {
    GameObject* go = self.engine().Find(objectName);
    return go ? go->GetComponent<T>() : nullptr;
}

// A difference too short to have a direction gives zero instead of a division by almost nothing.
Vector3 UnitOrZero(Vector3 v) {
    const float m = v.magnitude();
    return m > 0.00001f ? v / m : Vector3::Zero();
}

// LookRotation needs a direction to face, so a zero vector maps to no rotation.
Quaternion LookAlong(Vector3 direction) {
    return direction == Vector3::Zero() ? Quaternion::Identity() : Quaternion::LookRotation(direction);
}

const char* BoolText(bool b) { return b ? "True" : "False"; }

// A part of an enemy's ragdoll, which a tagged hit must never drag around.
bool IsRagdollPart(const GameObject& g) {
    return g.layer() == kBodyPartLayer || g.layer() == kBeamPartLayer || g.GetComponent<HitDetectionController>() ||
           g.GetComponent<PartsController>();
}

// The tag alone is not enough: an object tagged "Props" that also counts as a ragdoll part is
// refused.
bool IsProp(const GameObject& g) { return g.CompareTag("Props") && !IsRagdollPart(g); }

}  // namespace

RAGTAP_COMPONENT(HitHandController, r) {
    r.Field("fingers", &HitHandController::fingers)
        .Field("hitHandDummyController", &HitHandController::hitHandDummyController)
        .Field("iniPos", &HitHandController::iniPos)
        .Field("iniRot", &HitHandController::iniRot)
        .Field("targetZ", &HitHandController::targetZ)
        .Field("punchDuration", &HitHandController::punchDuration)
        .Field("returnDuration", &HitHandController::returnDuration)
        .Field("isTap", &HitHandController::isTap)
        .Field("targetLocalPos", &HitHandController::targetLocalPos)
        .Field("feedbacks", &HitHandController::feedbacks)
        .Field("rb", &HitHandController::rb)
        .Field("punchBuffer", &HitHandController::punchBuffer)
        .Field("isPunching", &HitHandController::isPunching)
        .Field("hitTagManager", &HitHandController::hitTagManager)
        .Field("maxPunchDistance", &HitHandController::maxPunchDistance)
        .Field("playerLayer", &HitHandController::playerLayer)
        .Field("mask", &HitHandController::mask)
        .Field("farOffset", &HitHandController::farOffset)
        .Field("slowManager", &HitHandController::slowManager)
        .Field("isReteurn", &HitHandController::isReteurn)
        .Field("slowObject", &HitHandController::slowObject)
        .Field("cameraManager", &HitHandController::cameraManager)
        .Field("genEffectBuffer", &HitHandController::genEffectBuffer)
        .Field("pc", &HitHandController::pc)
        .Field("soundManager", &HitHandController::soundManager);
    r.Method("ResetAllVariables", &HitHandController::ResetAllVariables);
    r.Method("GenImpluse", &HitHandController::GenImpluse);
}

// ---------------------------------------------------------------- lifecycle

void HitHandController::Start() {
    GameObject& self = *gameObject();
    soundManager = FindOn<SoundManager>(self, "SoundManager");
    pc = FindOn<PlayerController>(self, "Player");
    cameraManager = FindOn<CameraManager>(self, "CameraManager");
    // The tuning numbers in this method replace whatever the scene holds for these registered
    // fields.
    targetZ = 3;
    farOffset = 1.000025f;
    maxPunchDistance = 5.5f;
    playerLayer = LayerMask::NameToLayer("Player");
    slowManager = FindOn<SlowManager>(self, "SlowManager");
    // Without a "Player" layer (-1) the shift wraps to 31, as the layer arithmetic always did.
    const unsigned shift = static_cast<unsigned>(((playerLayer % 32) + 32) % 32);
    // One bit is cleared and the others stay set, so the casts skip just that layer: layer 3 gives
    // shift 3 and clears the bit of value 8.
    mask = static_cast<int>(~(1u << shift));
    hitTagManager = FindOn<HitTagManager>(self, "HitTagManager");
    punchDuration = 0.09f;
    returnDuration = 0.14f;
    rb = GetComponent<Rigidbody>();
    // A kinematic body is not pushed by what it hits, so the fist follows only the moves it is
    // given.
    if (rb) rb->isKinematic = true;
    // This is the rest pose that resets, punches and returns rely on, so it has to be read before
    // the hand first moves.
    iniPos = transform().localPosition();
    iniRot = transform().localRotation();

    if (HitHandDummyController* dummy = hitHandDummyController.get()) {
        // The shorter list sets the count, so extra fingers on either side keep their pose.
        for (size_t i = 0; i < fingers.size() && i < dummy->fingers.size(); ++i) {
            Transform* finger = fingers[i].get();
            GameObject* pose = dummy->fingers[i].get();
            if (finger && pose) Tweens::LocalRotateQuaternion(finger, pose->transform().localRotation(), 0.2f);
        }
    }
    if (FeedbackPlayer* player = feedbacks.get()) {
        // The cast gives null for a feedback of another type, as does a list that is too short;
        // PunchAnimation checks both pointers before it sets a curve.
        squashAndStretchOne = std::dynamic_pointer_cast<SquashAndStretchFeedback>(
            player->Feedbacks.size() > 0 ? player->Feedbacks[0] : nullptr);
        squashAndStretchTwo = std::dynamic_pointer_cast<SquashAndStretchFeedback>(
            player->Feedbacks.size() > 1 ? player->Feedbacks[1] : nullptr);
    }
}

void HitHandController::Update() {
    const std::vector<Touch>& touches = Input::touches();
    if (touches.empty()) return;
    // With two fingers down, the second one taps while the first steers.
    const bool twoOrMore = touches.size() >= 2;
    const Touch& touch = touches[twoOrMore ? 1 : 0];
    if (touch.phase == TouchPhase::Began) {
        // A single finger restarts the aim with each press. A second finger is accepted only when
        // no tap is pending, so it cannot replace one.
        if (!twoOrMore || isTap == 0) Press(touch);
    } else if (touch.phase == TouchPhase::Ended) {
        // The release only raises a flag, and LateUpdate launches the punch. If the press has
        // already timed out, isTap is 0 and nothing happens, which is how a long hold is told from
        // a tap.
        if (isTap == 1) isTap = 2;
    }
}

void HitHandController::LateUpdate() {
    CountEffectCooldown();
    if (isTap == 2) Release();
    if (isTap == 1) {
        // The frame of the press counts as 1, so the count passes 10 in the tenth frame after it.
        // A release in that frame still punches, because Update has already set isTap to 2; one
        // frame later it is ignored.
        ++punchBuffer;
        if (punchBuffer > kTapFrames) {
            punchBuffer = 0;
            isTap = 0;
        }
    }
    if (isTap == 0) punchBuffer = 0;
}

void HitHandController::OnCollisionEnter(const Collision& collision) {
    if (!isPunching) return;
    GameObject* struck = collision.gameObject;
    if (!struck) return;
    if (HitTagManager* tags = hitTagManager.get()) {
        for (const std::string& tag : tags->hitTagList) {
            Log::Info("Hit Tag: " + struck->tag() + BoolText(isPunching) + BoolText(isReteurn));
            // Only the way out counts as a hit: isReteurn is set once the fist arrives, so
            // contacts made during the shake or the hold are passed over.
            if (struck->CompareTag(tag) && isPunching && !isReteurn) {
                TaggedHit(*struck, collision);
                return;
            }
        }
    }
    // Reached only when no listed tag matched, so a body part that carries a listed tag gets the
    // tagged reaction instead.
    if (struck->layer() == kBodyPartLayer && isPunching && !isReteurn) BodyPartHit(*struck, collision);
}

void HitHandController::OnCollisionStay(const Collision& collision) {
    GameObject* struck = collision.gameObject;
    if (!struck) return;
    Log::Info("HitHandController OnCollisionStay " + struck->name());
    // isReteurn is not tested here, so an explodable object still in contact during the shake or
    // the hold shatters too.
    if (isPunching && struck->GetComponent<isExplodable>())
        if (ShatterEffect* shatter = ShatterEffect::Instance()) shatter->Shatter(struck);
}

// ---------------------------------------------------------------- operations

void HitHandController::PunchDetection(std::optional<Touch> touch) {
    // The aim is tried in three ways, each used only when the one before finds nothing aimable: a
    // thin ray, a sphere of radius 0.25 swept along it, and a fixed point on the ray.
    slowObject = nullptr;
    shouldScale = false;
    isPunching = false;
    punchBuffer = 0;
    isTap = 1;

    const Vector3 screen = touch ? Vector3(touch->position.x, touch->position.y, 0) : Input::mousePosition();
    Camera* camera = Camera::main();
    // Without a main camera targetLocalPos keeps its last value.
    if (!camera) return;
    const Ray ray = camera->ScreenPointToRay(screen);

    RaycastHit hit;
    if (Physics::Raycast(ray.origin, ray.direction, hit, maxPunchDistance, mask) && hit.collider) {
        GameObject& x = *hit.collider->gameObject();
        if (IsAimable(x)) {
            shouldScale = true;
            Log::Info("RayHit Tag: " + x.tag() + " " + x.name() + " " + std::to_string(x.layer()));
            Vector3 world;
            if (x.layer() == kBodyPartLayer) {
                // Just in front of the part on the tap ray, so the fist reaches its surface.
                const float depth = camera->WorldToScreenPoint(hit.point).z;
                // The z of a screen point is its depth in front of the camera, so a hit at depth 3
                // is aimed at 2.95 under the same screen position.
                world = camera->ScreenToWorldPoint({screen.x, screen.y, depth - kBodyPartAimNearer});
            } else {
                // Other objects are aimed at behind their surface: farOffset adds about one unit
                // along the ray, so a hit 3 units away puts the target about 4 units out.
                world = hit.point + UnitOrZero(hit.point - ray.origin) * farOffset;
            }
            targetLocalPos = ToParent(world);
            return;
        }
    }

    // Reported order, not nearest first: the first acceptable hit wins.
    for (const RaycastHit& k : Physics::SphereCastAll(ray.origin, kAimRadius, ray.direction, maxPunchDistance, mask)) {
        GameObject* x = k.collider ? k.collider->gameObject() : nullptr;
        if (!x || !IsAimable(*x)) continue;
        shouldScale = true;
        Log::Info("SphereHit Tag: " + x->tag() + " " + x->name() + " " + std::to_string(x->layer()));
        // Scaled about the world origin: for a stage near the origin this is the contact itself.
        targetLocalPos = ToParent(k.point * farOffset);
        return;
    }

    // Nothing was found, so the fist goes 3 units along the ray, and shouldScale stays false,
    // which leaves the squash at its base size.
    targetLocalPos = ToParent(ray.origin + ray.direction * targetZ);
}

void HitHandController::ResetAllVariables() {
    isTap = 0;
    punchBuffer = 0;
    isPunching = false;
    isReteurn = false;
    shouldScale = false;
    // Both tweens are kept so that Release can kill them before a punch starts writing the same
    // transform.
    moveTween = Tweens::LocalMove(&transform(), iniPos, kResetSeconds);
    rotTween = Tweens::LocalRotateQuaternion(&transform(), iniRot, kResetSeconds);
}

void HitHandController::GenImpluse() {
    if (ImpulseSource* source = GetComponent<ImpulseSource>()) source->GenerateImpulseWithForce(0.85f);
}

void HitHandController::GenHitEffect(Vector3 /*hitPos*/) {
    if (genEffectBuffer != 0) return;
    if (std::shared_ptr<Prefab> effect = Resources::Load<Prefab>("HitEffect"))
        gameObject()->engine().Instantiate(*effect, transform().position(), Quaternion::Identity());
    // The cooldown starts even when the effect could not be loaded.
    genEffectBuffer = 1;
}

// Runs a short wait, the thrust, the shake, a hold and the return, in that order. The thrust's two
// end points are fixed in world space at the start, so a parent that moves during it does not bend
// the path.
Routine HitHandController::PunchAnimation(Vector3 localTarget) {
    isPunching = true;
    Vector3 worldTarget = ToWorld(localTarget);
    const Vector3 worldStart = ToWorld(iniPos);
    // The fist stops 0.02 short of the target: with 3 units to go it travels 2.98.
    worldTarget -= UnitOrZero(worldTarget - worldStart) * kBackOff;
    const float distance = Vector3::Distance(worldStart, worldTarget);

    co_await WaitForSeconds{kStartWait};

    // An aimed punch squashes more the further it reaches, by up to a quarter. A distance of 2.75
    // is half of 5.5, so s is 1.125 and the first curve peaks at 2.8125.
    const float s = shouldScale ? 1 + 0.25f * Mathf::Clamp01(distance / maxPunchDistance) : 1.0f;
    if (squashAndStretchOne) squashAndStretchOne->curve = AnimationCurve{{0, 0}, {0.25f, 2.5f * s}, {1, 0}};
    if (squashAndStretchTwo) squashAndStretchTwo->curve = AnimationCurve{{0, 0}, {0.25f, -0.734f * s}, {1, 0}};

    const Quaternion startRot = ParentRotation() * iniRot;
    // The fist's forward points back along the thrust, tilted up; the hit sensors push against it.
    Quaternion targetRot = LookAlong(UnitOrZero(worldTarget - worldStart)) * Quaternion::Euler(-10, 180, 0);

    float elapsed = 0;
    const float triggerRatio = 0.1f;
    bool effectPlayed = false;
    while (elapsed < punchDuration) {
        const float t = elapsed / punchDuration;
        transform().set_position(worldStart + (worldTarget - worldStart) * Mathf::Clamp01(t));
        // The rotation is done within the first tenth of the thrust: t = 0.05 is half way, and
        // from t = 0.1 on the clamp holds it at the target.
        transform().set_rotation(Quaternion::Slerp(startRot, targetRot, Mathf::Clamp01(10 * t)));
        // The flag lets the feedback play once, in the first frame where a tenth of the thrust has
        // passed.
        if (!effectPlayed && t >= triggerRatio) {
            if (FeedbackPlayer* player = feedbacks.get()) player->PlayFeedback(0, transform().position(), 1);
            effectPlayed = true;
        }
        elapsed += Time::deltaTime();
        co_await NextFrame{};
    }

    // The loop ends once the time is up without a step at t = 1, so the exact end point is set
    // here.
    transform().set_position(worldTarget);
    targetRot = targetRot * Quaternion::Euler(30, -10, 0);
    transform().set_rotation(targetRot);
    // This turns off the hit reactions of OnCollisionEnter, while isPunching stays true until the
    // hold is over.
    isReteurn = true;

    // Waiting for the shake keeps two writers off the transform, and the hold then begins from the
    // pose the shake puts back.
    co_await StartCoroutine(ShakeHand(0.1f, 0.05f));
    co_await WaitForSeconds{kHoldSeconds};

    isPunching = false;
    elapsed = 0;
    while (elapsed < returnDuration) {
        const float t = Mathf::Clamp01(elapsed / returnDuration);
        // The rest pose is read every frame, so a parent that moves meanwhile is followed.
        const Vector3 restPos = ToWorld(iniPos);
        const Quaternion restRot = ParentRotation() * iniRot;
        const Vector3 current = transform().position();
        // Each step covers the share t of the gap still left, not of the whole way, so the return
        // starts gently and closes in quickly.
        transform().set_position(current + (restPos - current) * t);
        transform().set_rotation(Quaternion::Slerp(transform().rotation(), restRot, t));
        elapsed += Time::deltaTime();
        co_await NextFrame{};
    }
    // Sets the exact rest pose, since the steps above can leave a small remainder.
    transform().SetLocalPositionAndRotation(iniPos, iniRot);
    isReteurn = false;
}

Routine HitHandController::ShakeHand(float duration, float strength) {
    float elapsed = 0;
    const Vector3 startPos = transform().localPosition();
    const Quaternion startRot = transform().localRotation();
    while (elapsed < duration) {
        const float a = Random::Float(-1, 1);
        const float b = Random::Float(-1, 1);
        const float c = Random::Float(-1, 1);
        // The offset is added to the stored start pose, not to the last frame's, so the shake
        // cannot drift. A strength of 0.05 keeps each axis within 0.05 of the start.
        transform().set_localPosition(startPos + Vector3(a, b, c) * strength);
        const float x = Random::Float(-5, 5);
        const float y = Random::Float(-5, 5);
        const float z = Random::Float(-5, 5);
        transform().set_localRotation(startRot * Quaternion::Euler(x, y, z));
        // Unscaled time makes the shake last the same real time whatever the time scale is.
        elapsed += Time::unscaledDeltaTime();
        co_await NextFrame{};
    }
    transform().SetLocalPositionAndRotation(startPos, startRot);
}

void HitHandController::CreateDebugCube(Vector3 position, Color color) {
    Engine& engine = gameObject()->engine();
    GameObject* cube = engine.CreatePrimitiveCube("DebugCube");
    if (!cube) return;
    cube->transform().set_position(position);
    cube->transform().set_localScale(Vector3::One() * 0.1f);
    if (auto* renderer = cube->GetComponent<MeshRenderer>())
        if (auto material = renderer->material()) material->color = color;
    engine.Destroy(cube, 2);
}

// ---------------------------------------------------------------- helpers

void HitHandController::Press(const Touch& touch) {
    // The reset has to come before the aim, because it clears shouldScale and isTap, which
    // PunchDetection sets.
    ResetAllVariables();
    PunchDetection(touch);
    isTap = 1;
}

void HitHandController::Release() {
    // An earlier punch may still be running; it has to stop before a new one starts, or both would
    // write the fist's position in the same frames.
    if (punchCoroutine.valid()) {
        MoveBodyToRest();
        StopCoroutine(punchCoroutine);
    }
    // The tweens started by the press take 0.1 s, and a quick tap is released sooner, so they are
    // ended here before they can pull against the thrust.
    if (moveTween) moveTween->Kill();
    if (rotTween) rotTween->Kill();
    MoveBodyToRest();
    // The target was stored at the press in the parent's space, so it is carried along if the
    // parent has moved since.
    punchCoroutine = StartCoroutine(PunchAnimation(targetLocalPos));
    isTap = 0;
    punchBuffer = 0;
}

void HitHandController::CountEffectCooldown() {
    // After an effect the counter runs from 1 up to 9 and then drops to 0, so nine LateUpdate
    // calls pass before the next effect is allowed. At 0 it stays there.
    if (genEffectBuffer >= 1) genEffectBuffer = genEffectBuffer >= kEffectCooldown ? 0 : genEffectBuffer + 1;
}

void HitHandController::MoveBodyToRest() {
    if (!rb) return;
    // The body takes world values, so the local rest pose goes through the parent first.
    rb->MovePosition(ToWorld(iniPos));
    rb->MoveRotation(ParentRotation() * iniRot);
}

bool HitHandController::IsAimable(const GameObject& object) const {
    const HitTagManager* tags = hitTagManager.get();
    // Without a manager, or with an empty tag list, nothing is aimable, body parts included.
    if (!tags) return false;
    for (const std::string& tag : tags->hitTagList)
        if (object.CompareTag(tag) || object.layer() == kBodyPartLayer) return true;
    return false;
}

void HitHandController::TaggedHit(GameObject& struck, const Collision& collision) {
    if (soundManager) soundManager->HitSound();
    GameObject* previous = slowObject.get();
    // PunchDetection empties slowObject at each press, so a different object here means a second
    // one was struck since then.
    if (previous && previous != &struck) {
        if (struck.layer() == kBodyPartLayer) Log::Info("FIST");
        Log::Info("Hit Tag: " + struck.tag());
        // Only props are carried onto the next target; a ragdoll part stays with its body.
        if (IsProp(*previous)) {
            // A collision without a transform falls back to the struck object's own.
            Transform* node = collision.transform ? collision.transform : &struck.transform();
            previous->transform().set_position(node->position());
        }
    }
    slowObject = &struck;
    GenImpluse();
    GenHitEffect(collision.contacts.empty() ? transform().position() : collision.contacts[0].point);
}

void HitHandController::BodyPartHit(GameObject& struck, const Collision& collision) {
    if (cameraManager) cameraManager->FOVShallow();
    GenImpluse();
    GenHitEffect(collision.contacts.empty() ? transform().position() : collision.contacts[0].point);
    // Remembered so that a later tagged hit sees this part as the previous object; IsProp then
    // keeps it from being moved.
    slowObject = &struck;
}

Vector3 HitHandController::ToWorld(Vector3 local) const {
    // Without a parent, local and world coordinates are the same, so the value passes through.
    Transform* parent = transform().parent();
    return parent ? parent->TransformPoint(local) : local;
}

Vector3 HitHandController::ToParent(Vector3 world) const {
    // This undoes ToWorld: a point converted here and back is unchanged as long as the parent has
    // not moved in between.
    Transform* parent = transform().parent();
    return parent ? parent->InverseTransformPoint(world) : world;
}

Quaternion HitHandController::ParentRotation() const {
    Transform* parent = transform().parent();
    return parent ? parent->rotation() : Quaternion::Identity();
}

}  // namespace game
