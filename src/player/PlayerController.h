#pragma once
// The player root: walks along the camera's flat forward with the floating joystick, turns with
// its horizontal axis, locks on to the nearest live enemy in the spot light's cone, falls, and
// takes the enemies' pushes and blows.
#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/Core.h"
#include "platform/physics/Physics.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"

namespace game {

class AnalyticsManager;
class DetectionCube;
class FloatingJoystick;
class HandController;
class PlayerHPController;
class SettingsManager;
class SoundManager;
class StageManager;

class PlayerController : public platform::Component {
public:
    platform::Ref<FloatingJoystick> fj;
    platform::Ref<FloatingJoystick> rfj;
    platform::Ref<FloatingJoystick> lfj;
    platform::Vector3 movementInput;
    platform::Ref<platform::CharacterController> cc;
    platform::Ref<platform::Animator> animCon;

private:
    platform::Vector3 velocity;
    platform::Vector3 gravityEffect;  // fall velocity; only y changes

public:
    float speed = 0;
    float inertia = 0;

private:
    float gravity = 0;
    bool isGrounded = false;

public:
    float rotationSpeed = 0;
    float targetRotationSpeed = 0;
    platform::Ref<platform::Transform> cameraTransform;

private:
    platform::Vector3 targetDirection;

public:
    platform::Ref<DetectionCube> dc;
    platform::Ref<HandController> hc;
    platform::Ref<HandController> rhc;
    platform::Ref<HandController> lhc;
    platform::Ref<HandController> nlhc;
    int detectedBuffer = 0;
    platform::Vector3 iniForward;
    std::string isLockOn;
    std::string HandStartPosition;
    platform::Ref<AnalyticsManager> analyticsManager;
    std::string HandType;
    platform::Vector3 iniPos;
    std::string CameraUpDown;
    std::string DoubleHand;
    int direction = 0;
    platform::Vector3 rawInput;

private:
    platform::Vector3 iniPosR;

public:
    platform::Ref<platform::GameObject> rightHandParent;
    platform::Ref<platform::GameObject> leftHandParent;
    platform::Vector3 offsetRight;
    platform::Vector3 offsetLeft;

private:
    platform::Quaternion offsetRotationRight;
    platform::Quaternion offsetRotationLeft;
    platform::Vector3 iniPosL;

public:
    int stageNum = 0;
    platform::Ref<SettingsManager> sm;
    platform::Ref<HandController> prehc;
    int isNewLeftHand = 0;
    int deadBuffer = 0;
    platform::Ref<StageManager> stageManager;
    int isBattle = 0;
    int isBabble = 0;
    platform::Ref<platform::ParticleSystem> ps;
    int babbleBuffer = 0;
    float waterRegist = 0;
    int toForwardOnly = 0;
    std::string PlayerMoveFast;
    float walkSpeed = 0;
    platform::Ref<SoundManager> soundManager;
    std::string AddSE;
    std::string NewMove;
    platform::Ref<platform::GameObject> autoTargetEnemy;
    bool isAutoMoving = false;
    platform::Ref<FloatingJoystick> joystick;
    platform::Vector3 input;
    platform::Vector3 preInput;
    int buffer = 0;
    float autoTargetDistanceThreshold = 0;

private:
    platform::Ref<platform::Transform> nearestEnemyTarget;

public:
    int changeBuffer = 0;
    int isForceMove = 0;

private:
    platform::Vector3 smoothedInput;  // the walking vector the physics step moves by

public:
    float inertiaLerpSpeed = 0;
    platform::Ref<PlayerHPController> phc;
    int isDead = 0;
    platform::Ref<platform::Light> spotlight;
    float maxLockOnDistance = 0.5f;

private:
    platform::Ref<platform::Transform> lockOnTarget;
    platform::Ref<platform::GameObject> lockOnEnemy;
    float lockOnDeadTimer = -1;

public:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    // Moves the player at once by 1.05 x `forceDir` (an enemy's push).
    void MoveForceJust(platform::Vector3 forceDir);
    // Steps the player towards a world point and blocks its own moves for four physics steps.
    void MoveToEnemyForce(platform::Vector3 targetDir);
    // An enemy blow or bullet: shakes the camera, costs health, and at zero defeats the player.
    void DamageAnim(float damage);

    // Read-outs for the sensor-like readers (and tests).
    platform::GameObject* LockedEnemy() const { return lockOnEnemy.get(); }
    platform::Vector3 WalkingVector() const { return smoothedInput; }

private:
    platform::Vector3 CameraRelativeInput(platform::Vector3 v) const;
    void CheckSpotlightLockOn();
    void FollowLockedEnemy();
    void ReleaseLockOn(const char* why);
    void FindNearestEnemy();
    void ApplyGravity();
    void Walk();
    void TurnTowards(platform::Vector3 flatDirection);
    bool BlockedFromSpot(platform::Vector3 point, bool logBlock) const;
    platform::Vector3 FlatCameraForward() const;
    platform::Vector3 FlatCameraRight() const;
};

}  // namespace game
