/*
 * Moves the rig after its target in fixed steps, position first and then rotation. The one speed
 * value sets both the distance per step and the rate of turning.
 */
#include "player/ChaserController.h"

#include <cmath>

#include "platform/prefs/PlayerPrefs.h"
#include "stage/StageManager.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(ChaserController, r) {
    r.Field("target", &ChaserController::target)
        .Field("speed", &ChaserController::speed)
        .Field("sm", &ChaserController::sm)
        .Field("CameraUpDown", &ChaserController::CameraUpDown);
    r.Method("ChangePosition", &ChaserController::ChangePosition);
}

namespace {

// The signed shorter way from one angle to another, in degrees: -180..180.
float ShortestDelta(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    // fmod keeps the sign of its input, so negatives are lifted into 0 to 360 first. From 350 to
    // 10 gives -340, then 20; from 10 to 350 gives 340, then -20.
    if (d < 0) d += 360;
    return d > 180 ? d - 360 : d;
}

}  // namespace

void ChaserController::Awake() {
    Application::set_targetFrameRate(60);
    speed = 0.2f;
    CameraUpDown = PlayerPrefs::GetString("CameraUpDown");
}

void ChaserController::FixedUpdate() {
    GameObject* t = target.get();
    if (!t) return;
    Transform& rig = transform();
    const Vector3 p = rig.position();
    const Vector3 goal = t->transform().position();
    const float gap = Vector3::Distance(p, goal);
    // Landing on the goal when it is within one step prevents overshoot, and also avoids dividing
    // by a zero gap.
    rig.set_position(p == goal || gap <= speed ? goal : p + (goal - p) / gap * speed);

    const Vector3 want = t->transform().eulerAngles();
    const Vector3 have = rig.eulerAngles();
    const float dt = Time::fixedDeltaTime();
    auto ease = [&](float from, float to) {
        const float d = ShortestDelta(from, to);
        // The turn factor is floored at 30, which a difference of at most 180 degrees never lifts.
        const float k = Mathf::Clamp(std::abs(d) / 90, 30.0f, 100.0f);
        // With speed 0.2, k 30 and a step of 0.02 s, each step covers 0.12 of the remaining angle.
        // The clamp to 1 stops it from turning past the target.
        return from + d * Mathf::Clamp01(dt * speed * k);
    };
    const float yaw = ease(have.y, want.y);
    const float pitch = CameraUpDown == "On" ? ease(have.x, want.x) : have.x;
    rig.set_rotation(Quaternion::Euler(pitch, yaw, have.z));
}

void ChaserController::ChangePosition() {
    if (GameObject* t = target.get()) transform().SetPositionAndRotation(t->transform().position(), t->transform().rotation());
}

}  // namespace game
