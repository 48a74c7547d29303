#pragma once
// After LateUpdate, puts the main camera at the live virtual camera's pose plus the sum of the
// running impulses, and gives it the virtual camera's field of view. The main camera is
// Camera::main(), else any object tagged "MainCamera".
#include <vector>

#include "platform/camera/CameraImpulse.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform {

class GameObject;
class VirtualCamera;

class CameraBrain : public EngineSystem {
public:
    float impulseGain = 1;  // the listener's gain; 0 mutes shakes

    void OnLateUpdate() override;
    void AddImpulse(const CameraImpulse& impulse) { impulses_.push_back(impulse); }
    // Virtual cameras tell the brain when they are enabled and disabled.
    void Enabled(VirtualCamera& vc);
    void Disabled(VirtualCamera& vc);

    // The enabled virtual camera of highest priority (first found on ties), or nullptr.
    VirtualCamera* LiveCamera() const;
    // The shake now, felt at `listener`.
    Vector3 ImpulseDisplacement(Vector3 listener) const;
    int activeImpulses() const { return static_cast<int>(impulses_.size()); }

    // What the main camera was last given.
    Vector3 outputPosition() const { return outputPosition_; }
    Quaternion outputRotation() const { return outputRotation_; }
    float outputFieldOfView() const { return outputFov_; }

private:
    GameObject* mainCamera() const;
    std::vector<CameraImpulse> impulses_;
    std::vector<Ref<VirtualCamera>> cameras_;
    Vector3 outputPosition_;
    Quaternion outputRotation_;
    float outputFov_ = 60;
};

}  // namespace platform
