/*
 * Moves a virtual camera's own transform towards its follow target and turns it to its look-at
 * target. Enabling and disabling tell the CameraBrain which cameras exist. hasPose_ decides
 * whether an update damps from the current position or snaps.
 */
#include "platform/camera/VirtualCamera.h"

#include <cmath>

#include "platform/camera/CameraBrain.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"

namespace platform {

RAGTAP_COMPONENT(VirtualCamera, r) {
    r.Field("follow", &VirtualCamera::follow);
    r.Field("lookAt", &VirtualCamera::lookAt);
    r.Field("body", &VirtualCamera::body);
    r.Field("fieldOfView", &VirtualCamera::fieldOfView);
    r.Field("priority", &VirtualCamera::priority);
}

namespace {
// Fraction of the remaining distance covered in dt when `time` reaches 99 % of it.
float dampFraction(float time, float dt) {
    if (time <= 0 || dt <= 0) return time <= 0 ? 1.0f : 0.0f;
    // Exponential decay keeps the result independent of frame rate: with time 1 and dt 1/60 about
    // 7.4 % of the rest is covered per frame.
    return 1.0f - std::exp(-4.605170f * dt / time);
}
}  // namespace

void VirtualCamera::OnEnable() { gameObject()->engine().GetOrAddSystem<CameraBrain>().Enabled(*this); }

void VirtualCamera::OnDisable() {
    hasPose_ = false;
    // Only looks the brain up, so disabling never creates one.
    if (auto* brain = gameObject()->engine().system<CameraBrain>()) brain->Disabled(*this);
}

Vector3 VirtualCamera::wantedPosition() const {
    Transform* target = follow.get();
    if (!target) return transform().position();
    Quaternion frame = Quaternion::Identity();
    if (body.binding == FollowBinding::Target) {
        frame = target->rotation();
    } else if (body.binding == FollowBinding::TargetYaw) {
        Vector3 fwd = target->forward();
        fwd.y = 0;
        // A target facing straight up or down has no heading; the offset then stays in world axes.
        if (fwd.sqrMagnitude() > 1e-8f) frame = Quaternion::LookRotation(fwd);
    }
    return target->position() + frame * body.followOffset;
}

void VirtualCamera::UpdatePose(float dt) {
    Transform& t = transform();
    if (follow) {
        Vector3 want = wantedPosition();
        Vector3 pos = want;
        if (hasPose_) {
            Vector3 cur = t.position();
            for (int i = 0; i < 3; ++i) pos[i] = cur[i] + (want[i] - cur[i]) * dampFraction(body.damping[i], dt);
        }
        t.set_position(pos);
    }
    // Aims after the move, so the direction starts from this frame's position.
    if (Transform* aim = lookAt.get()) {
        Vector3 dir = aim->position() - t.position();
        if (dir.sqrMagnitude() > 1e-10f) t.set_rotation(Quaternion::LookRotation(dir));
    }
    hasPose_ = true;
}

}  // namespace platform
