#pragma once
// Plays an AnimatorController on the bones below its object. Evaluated by AnimatorSystem in every
// physics step before the components' FixedUpdate, so physics code reads current poses.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorStateInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace platform {

class Animator : public Component {
public:
    // Editor-set.
    bool applyRootMotion = false;
    float speed = 1;
    std::string headBone;  // path of the look-at bone; empty: the first descendant named "head"

    // Scene fields: runtimeAnimatorController, applyRootMotion, enabled, speed, headBone.
    static void Describe(Reflector<Animator>& r);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Installing the controller already in use changes nothing; another one resets state and parameters.
    const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const { return controller_; }
    void set_runtimeAnimatorController(std::shared_ptr<AnimatorController> c);

    // Parameters the controller lacks are ignored: sets do nothing, gets give false / 0.
    void SetBool(const std::string& name, bool v);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float v);
    float GetFloat(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool HasParameter(const std::string& name) const;

    // Layer 0 only; other layers read as empty. During a transition the current state is its source.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    // Jumps to a state (no blend); false when there is no such state.
    bool Play(const std::string& stateName, float normalizedTime = 0);

    // Head look-at, applied at the next evaluation. Weight 0..1.
    void SetLookAtWeight(float weight) { lookAtWeight_ = Mathf::Clamp01(weight); }
    void SetLookAtPosition(Vector3 p) { lookAtPosition_ = p; }
    float lookAtWeight() const { return lookAtWeight_; }

    // One evaluation: advance time, take transitions, pose the bones, move the root, fire events.
    void Evaluate(float dt);

    // The bone a clip path names, or nullptr.
    Transform* Bone(const std::string& path);

private:
    struct Playback {
        int state = -1;
        double time = 0;  // playback seconds, speed applied
    };
    struct Binding {
        Ref<Transform> bone;
        Vector3 bindPosition;
        Quaternion bindRotation;
        Vector3 bindScale;
        bool resolved = false;
    };
    struct ParamValue {
        bool b = false;
        float f = 0;
    };

    void resetState();
    void ensureState();
    const AnimatorState* stateOf(const Playback& p) const;
    AnimatorStateInfo infoOf(const Playback& p) const;
    float normalizedTime(const Playback& p) const;
    bool conditionsHold(const AnimatorTransition& t) const;
    bool tryStartTransition();
    void startTransition(const AnimatorTransition& t);
    void finishTransition();
    RootMotionDelta advance(Playback& p, float dt);
    void callEvent(const AnimationEvent& e);
    void firePendingEvents();
    void applyPose(float weight);
    void moveRoot(RootMotionDelta d);
    bool headAnimated() const;
    void collectEvents(const AnimationClip& clip, double from, double to, bool loop, bool inclusiveStart);
    void applyLookAt();
    Binding* bind(const std::string& path);
    Transform* findHead();

    std::shared_ptr<AnimatorController> controller_;
    bool enabledOnLoad_ = true;
    std::vector<ParamValue> params_;
    Playback current_;
    Playback next_;
    bool inTransition_ = false;
    float transitionElapsed_ = 0;
    float transitionDuration_ = 0;
    std::unordered_map<std::string, Binding> bindings_;
    float lookAtWeight_ = 0;
    Vector3 lookAtPosition_;
    bool lookAtApplied_ = false;
    Quaternion headBase_;  // the head's own rotation when no clip turns it
    Ref<Transform> head_;
    std::string headPath_;
    bool headSearched_ = false;
    const AnimatorController* stateFor_ = nullptr;  // the controller params_ and states belong to
    double prevNormalized_ = 0;
    std::vector<AnimationEvent> pendingEvents_;
    std::vector<std::string> warnedEvents_;
};

}  // namespace platform
