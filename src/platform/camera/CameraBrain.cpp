/*
 * Chooses the live virtual camera each frame and copies its pose, shaken by the running impulses,
 * to the main camera. Virtual cameras enter and leave cameras_ through Enabled and Disabled, and
 * impulses_ grows through AddImpulse. OnLateUpdate drops finished impulses, updates the chosen
 * camera, then records the output and writes it to the main camera.
 */
#include "platform/camera/CameraBrain.h"

#include <algorithm>

#include "platform/camera/VirtualCamera.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineTree.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

namespace platform {

// Enabling a camera twice leaves a single entry.
void CameraBrain::Enabled(VirtualCamera& vc) {
    for (auto& c : cameras_)
        if (c.raw() == &vc) return;
    cameras_.emplace_back(&vc);
}

void CameraBrain::Disabled(VirtualCamera& vc) {
    // Also sweeps out references whose camera no longer exists.
    std::erase_if(cameras_, [&vc](const Ref<VirtualCamera>& c) { return c.raw() == &vc || !c; });
}

VirtualCamera* CameraBrain::LiveCamera() const {
    // From the enabled ones; a tie at the top goes to the first in hierarchy order.
    VirtualCamera* best = nullptr;
    bool tie = false;
    for (auto& ref : cameras_) {
        VirtualCamera* vc = ref.get();
        // Being listed is not enough: the camera must also be enabled, on a runnable object and
        // not about to be destroyed.
        if (!vc || vc->destroying() || !vc->enabled() || !engine_tree::runnable(vc->gameObject())) continue;
        if (!best || vc->priority > best->priority) {
            best = vc;
            // A higher priority cancels a tie below it: 10, 10, 20 ends with no tie, while 10, 20,
            // 20 ends with one.
            tie = false;
        } else if (vc->priority == best->priority) {
            tie = true;
        }
    }
    if (!tie) return best;
    best = nullptr;
    // cameras_ is in order of enabling, so a tie is settled by a search through the engine's
    // objects. The strict comparison keeps the first one found.
    for (VirtualCamera* vc : Engine::current().FindObjectsOfType<VirtualCamera>())
        if (!vc->destroying() && (!best || vc->priority > best->priority)) best = vc;
    return best;
}

Vector3 CameraBrain::ImpulseDisplacement(Vector3 listener) const {
    Engine& e = Engine::current();
    Vector3 sum;
    // Each impulse is timed on the clock it was started on, real or scaled; the wrong one would
    // give a false age.
    for (const CameraImpulse& imp : impulses_) sum += imp.Displacement(imp.realTime ? e.unscaledTime() : e.time(), listener);
    return sum * impulseGain;
}

GameObject* CameraBrain::mainCamera() const {
    if (Camera* c = Camera::main()) return c->gameObject();
    return Engine::current().FindWithTag("MainCamera");
}

void CameraBrain::OnLateUpdate() {
    Engine& e = Engine::current();
    std::erase_if(impulses_, [&e](const CameraImpulse& imp) { return imp.Over(imp.realTime ? e.unscaledTime() : e.time()); });
    VirtualCamera* vc = LiveCamera();
    if (!vc) return;
    // Must run before the pose is read, or the output would lag a frame behind.
    vc->UpdatePose(e.deltaTime());
    Transform& pose = vc->transform();
    outputRotation_ = pose.rotation();
    outputPosition_ = pose.position() + ImpulseDisplacement(pose.position());
    outputFov_ = vc->fieldOfView;
    GameObject* cam = mainCamera();
    // A virtual camera sitting on the main camera's own object is left alone, as writing back
    // would add the shake to its own pose. The output values are recorded even so.
    if (!cam || cam == vc->gameObject()) return;
    cam->transform().SetPositionAndRotation(outputPosition_, outputRotation_);
    if (Camera* c = cam->GetComponent<Camera>()) c->fieldOfView = outputFov_;
}

}  // namespace platform
