#pragma once
// The fist ("hand"). A short tap aims it at the tapped point and, on release, thrusts it there and
// back; while `isPunching` holds, the enemies' hit sensors count its contacts as punches.
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Core.h"
#include "platform/effects/Effects.h"
#include "platform/effects/FeedbackPlayer.h"
#include "platform/input/Touch.h"
#include "platform/physics/Physics.h"
#include "platform/tween/Tween.h"

namespace game {

class CameraManager;
class HitHandDummyController;
class HitTagManager;
class PlayerController;
class SlowManager;
class SoundManager;

class HitHandController : public platform::Component {
public:
    std::vector<platform::Ref<platform::Transform>> fingers;
    platform::Ref<HitHandDummyController> hitHandDummyController;
    platform::Vector3 iniPos;
    platform::Quaternion iniRot;
    float targetZ = 3;
    float punchDuration = 0.09f;
    float returnDuration = 0.14f;
    int isTap = 0;  // 0 idle, 1 pressed, 2 released (the punch starts in this frame's LateUpdate)
    platform::Vector3 targetLocalPos;
    platform::Ref<platform::FeedbackPlayer> feedbacks;
    platform::Ref<platform::Rigidbody> rb;
    int punchBuffer = 0;

private:
    platform::RoutineHandle punchCoroutine;
    platform::TweenPtr moveTween;
    platform::TweenPtr rotTween;

public:
    bool isPunching = false;
    platform::Ref<HitTagManager> hitTagManager;
    float maxPunchDistance = 5.5f;
    int playerLayer = 0;
    int mask = 0;
    float farOffset = 1.000025f;
    platform::Ref<SlowManager> slowManager;
    bool isReteurn = false;
    platform::Ref<platform::GameObject> slowObject;
    std::shared_ptr<platform::SquashAndStretchFeedback> squashAndStretchOne;
    std::shared_ptr<platform::SquashAndStretchFeedback> squashAndStretchTwo;

private:
    bool shouldScale = false;

public:
    platform::Ref<CameraManager> cameraManager;
    int genEffectBuffer = 0;
    platform::Ref<PlayerController> pc;
    platform::Ref<SoundManager> soundManager;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnCollisionEnter(const platform::Collision& collision) override;
    void OnCollisionStay(const platform::Collision& collision) override;

    // The aim: where a press at the touch (or, without one, the mouse) sends the fist.
    void PunchDetection(std::optional<platform::Touch> touch);
    // Clears the punch flags and eases the fist back to its rest pose in 0.1 s.
    void ResetAllVariables();
    // The camera kick of a hit.
    void GenImpluse();
    // Spawns the hit effect at the fist, at most once per cooldown; `hitPos` is not used.
    void GenHitEffect(platform::Vector3 hitPos);

private:
    platform::Routine PunchAnimation(platform::Vector3 localTarget);
    platform::Routine ShakeHand(float duration, float strength);
    void CreateDebugCube(platform::Vector3 position, platform::Color color);

    void Press(const platform::Touch& touch);
    void Release();
    void CountEffectCooldown();
    void MoveBodyToRest();
    bool IsAimable(const platform::GameObject& object) const;
    bool IsTagged(const platform::GameObject& object) const;
    void TaggedHit(platform::GameObject& struck, const platform::Collision& collision);
    void BodyPartHit(platform::GameObject& struck, const platform::Collision& collision);
    platform::Vector3 ToWorld(platform::Vector3 local) const;
    platform::Vector3 ToParent(platform::Vector3 world) const;
    platform::Quaternion ParentRotation() const;
};

}  // namespace game
