/*
 * Runs a state machine over animation clips and writes the result to the transforms below the
 * object. Each evaluation moves playback time, collecting events and root motion on the way, then
 * looks for a transition, poses the bones, moves the root, turns the head and only then calls
 * event receivers. Playback and parameter values are indexes into the controller's lists, so they
 * mean something only for the controller they were built from; entry points that change them first
 * rebuild them if the controller differs.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/anim/AnimAssets.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

#if __has_include("platform/physics/CharacterController.h")
#include "platform/physics/CharacterController.h"
#define RAGTAP_HAS_CHARACTER_CONTROLLER 1
#endif

namespace platform {

RAGTAP_COMPONENT(Animator, r) { Animator::Describe(r); }

void Animator::Describe(Reflector<Animator>& r) {
    AnimAssets::EnsureLoaders();  // the controller field is read right after this
    r.Field("runtimeAnimatorController", &Animator::controller_);
    r.Field("applyRootMotion", &Animator::applyRootMotion);
    // Loaded into a separate flag, which Awake turns into the component's real enabled state.
    r.Field("enabled", &Animator::enabledOnLoad_);
    r.Field("speed", &Animator::speed);
    r.Field("headBone", &Animator::headBone);
}

namespace {

bool isHeadName(const std::string& n) {
    if (n.size() != 4) return false;
    std::string lower = n;
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    // "Head" and "HEAD" match; "Forehead" already failed the length test.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower == "head";
}

// Walks up from t and puts each parent's name in front, leaving out root itself, which gives paths
// such as "hips/spine/head" in the form clips use for their bones.
std::string pathBelow(const Transform& root, const Transform& t) {
    std::string path;
    for (const Transform* at = &t; at && at != &root; at = at->parent())
        path = path.empty() ? at->gameObject()->name() : at->gameObject()->name() + "/" + path;
    return path;
}

}  // namespace

void Animator::Awake() {
    AnimAssets::EnsureLoaders();
    resetState();
    if (!enabledOnLoad_) set_enabled(false);
}

void Animator::OnEnable() { gameObject()->engine().GetOrAddSystem<AnimatorSystem>().Add(this); }

void Animator::OnDisable() {
    // Looks the system up without creating it, since with no system there is nothing to leave.
    if (auto* s = gameObject()->engine().system<AnimatorSystem>()) s->Remove(this);
}

void Animator::set_runtimeAnimatorController(std::shared_ptr<AnimatorController> c) {
    if (c == controller_) return;
    controller_ = std::move(c);
    resetState();
}

// Restarts playback and rebuilds the parameters from the controller's defaults. Values are pushed
// in the controller's order, so one index serves both lists. Bone bindings and look-at state are
// kept, because they depend on the object's hierarchy and not on the controller.
void Animator::resetState() {
    stateFor_ = controller_.get();
    params_.clear();
    current_ = {};
    next_ = {};
    inTransition_ = false;
    transitionElapsed_ = transitionDuration_ = 0;
    prevNormalized_ = 0;
    pendingEvents_.clear();
    if (!controller_) return;
    for (const AnimatorParameter& p : controller_->parameters) params_.push_back({p.defaultBool, p.defaultFloat});
    if (!controller_->states.empty())
        current_.state = std::clamp(controller_->defaultState, 0, static_cast<int>(controller_->states.size()) - 1);
}

// The controller can also be set through its reflected field, which bypasses the setter; comparing
// pointers here catches that before stale indexes are used.
void Animator::ensureState() {
    if (stateFor_ != controller_.get()) resetState();
}

// ---------------------------------------------------------------- parameters

void Animator::SetBool(const std::string& name, bool v) {
    ensureState();
    int i = controller_ ? controller_->FindParameter(name) : -1;
    // Refuses only float parameters, so a trigger can be set or cleared through here as well.
    if (i < 0 || controller_->parameters[static_cast<size_t>(i)].type == AnimatorParameterType::Float) return;
    params_[static_cast<size_t>(i)].b = v;
}

bool Animator::GetBool(const std::string& name) const {
    // Being const, the getters can't rebuild the values. Until a setter, Play or an evaluation
    // does, they answer false or 0 instead of reading values that belong to another controller.
    int i = controller_ && stateFor_ == controller_.get() ? controller_->FindParameter(name) : -1;
    return i >= 0 && params_[static_cast<size_t>(i)].b;
}

void Animator::SetFloat(const std::string& name, float v) {
    ensureState();
    int i = controller_ ? controller_->FindParameter(name) : -1;
    if (i < 0 || controller_->parameters[static_cast<size_t>(i)].type != AnimatorParameterType::Float) return;
    params_[static_cast<size_t>(i)].f = v;
}

float Animator::GetFloat(const std::string& name) const {
    int i = controller_ && stateFor_ == controller_.get() ? controller_->FindParameter(name) : -1;
    return i >= 0 ? params_[static_cast<size_t>(i)].f : 0.0f;
}

void Animator::SetTrigger(const std::string& name) {
    ensureState();
    int i = controller_ ? controller_->FindParameter(name) : -1;
    if (i < 0 || controller_->parameters[static_cast<size_t>(i)].type != AnimatorParameterType::Trigger) return;
    params_[static_cast<size_t>(i)].b = true;
}

void Animator::ResetTrigger(const std::string& name) {
    ensureState();
    int i = controller_ ? controller_->FindParameter(name) : -1;
    if (i < 0 || controller_->parameters[static_cast<size_t>(i)].type != AnimatorParameterType::Trigger) return;
    params_[static_cast<size_t>(i)].b = false;
}

bool Animator::HasParameter(const std::string& name) const { return controller_ && controller_->FindParameter(name) >= 0; }

// ---------------------------------------------------------------- state queries

const AnimatorState* Animator::stateOf(const Playback& p) const {
    if (!controller_ || stateFor_ != controller_.get() || p.state < 0 ||
        p.state >= static_cast<int>(controller_->states.size()))
        return nullptr;
    return &controller_->states[static_cast<size_t>(p.state)];
}

// Whole loops stay in the result: 5 seconds into a 2 second state gives 2.5, meaning two full
// cycles and a half. With no positive length, the raw time is returned.
float Animator::normalizedTime(const Playback& p) const {
    const AnimatorState* s = stateOf(p);
    float len = s ? s->length() : 1.0f;
    return static_cast<float>(len > 0 ? p.time / len : p.time);
}

AnimatorStateInfo Animator::infoOf(const Playback& p) const {
    const AnimatorState* s = stateOf(p);
    if (!s) return {};
    return {s->name, s->length(), normalizedTime(p), s->speed * speed, s->loop};
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const { return layer == 0 ? infoOf(current_) : AnimatorStateInfo{}; }

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    return layer == 0 && inTransition_ ? infoOf(next_) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const { return layer == 0 && inTransition_; }

// Cancels a running transition but leaves parameters alone. The bones keep their pose until the
// next evaluation.
bool Animator::Play(const std::string& stateName, float nt) {
    ensureState();
    int i = controller_ ? controller_->FindState(stateName) : -1;
    if (i < 0) return false;
    current_ = {i, static_cast<double>(nt) * controller_->states[static_cast<size_t>(i)].length()};
    // Keeps the next transition check from comparing loop counts with the state that was left.
    prevNormalized_ = nt;
    inTransition_ = false;
    return true;
}

// ---------------------------------------------------------------- transitions

bool Animator::conditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const AnimatorParameter& param = controller_->parameters[static_cast<size_t>(c.parameter)];
        const ParamValue& v = params_[static_cast<size_t>(c.parameter)];
        float x = param.type == AnimatorParameterType::Float ? v.f : (v.b ? 1.0f : 0.0f);
        bool ok = false;
        switch (c.op) {
            case ConditionOp::Equals: ok = x == c.threshold; break;
            case ConditionOp::NotEquals: ok = x != c.threshold; break;
            case ConditionOp::Greater: ok = x > c.threshold; break;
            case ConditionOp::Less: ok = x < c.threshold; break;
            case ConditionOp::Trigger: ok = v.b; break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::tryStartTransition() {
    const AnimatorState* s = stateOf(current_);
    if (!s) return false;
    double nt = normalizedTime(current_);
    auto exitReached = [&](const AnimatorTransition& t) {
        // With exitTime 0.8 on a looping state, a step from 0.7 to 1.1 passes: the fraction 0.1 is
        // below 0.8, but the loop count rose from 0 to 1. At 1.3, reached from 1.2, it fails and
        // has to wait for 1.8.
        if (nt < t.exitTime) return false;
        if (t.exitTime >= 1 || !s->loop) return true;
        // A looping source leaves at its exit point in every loop, also when a step jumps past it.
        return nt - std::floor(nt) >= t.exitTime || std::floor(nt) > std::floor(prevNormalized_);
    };
    // The first pass takes only any-state transitions, so they win over those of the current
    // state. Within a pass the first match in the controller's order is taken.
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimatorTransition& t : controller_->transitions) {
            bool any = t.from == AnimatorTransition::AnyState;
            if (pass == 0 ? !any : any) continue;
            if (!any && t.from != current_.state) continue;
            if (any && t.to == current_.state && !t.canTransitionToSelf) continue;
            if (t.hasExitTime && !exitReached(t)) continue;
            if (!conditionsHold(t)) continue;
            startTransition(t);
            return true;
        }
    }
    return false;
}

void Animator::startTransition(const AnimatorTransition& t) {
    // Only the triggers this transition tested are cleared; others stay set for later transitions.
    for (const AnimatorCondition& c : t.conditions)
        if (c.op == ConditionOp::Trigger) params_[static_cast<size_t>(c.parameter)].b = false;
    next_ = {t.to, 0};
    inTransition_ = true;
    transitionElapsed_ = 0;
    transitionDuration_ = t.duration;
}

void Animator::finishTransition() {
    current_ = next_;
    // The previous time must now describe the new state. Left at the old state's value, say 3.2
    // against 0.4, it would spoil the loop comparison in the next transition check.
    prevNormalized_ = normalizedTime(current_);
    next_ = {};
    inTransition_ = false;
}

// ---------------------------------------------------------------- evaluation

RootMotionDelta Animator::advance(Playback& p, float step) {
    const AnimatorState* s = stateOf(p);
    if (!s) return {};
    double from = p.time;
    // Negative speeds hold the state still, because time never runs backwards. Time isn't wrapped
    // or capped here, so later code can tell how many loops have passed.
    double to = from + std::max(0.0f, step * s->speed);
    p.time = to;
    if (!s->clip || to <= from) return {};
    // A range normally excludes its start, as the previous step already covered it. At time 0
    // there was no such step, so events keyed at 0 need the start included.
    if (!s->clip->events.empty()) collectEvents(*s->clip, from, to, s->loop, from == 0);
    return s->clip->RootMotionBetween(from, to, s->loop);
}

void Animator::collectEvents(const AnimationClip& clip, double from, double to, bool loop, bool inclusiveStart) {
    double L = clip.length;
    auto segment = [&](double a, double b, bool inclusive) {
        for (const AnimationEvent& e : clip.events)
            if ((e.time > a || (inclusive && e.time >= a)) && e.time <= b) pendingEvents_.push_back(e);
    };
    if (!loop) {
        // Both ends are capped at the clip's length, so once playback is past the end the range is
        // empty and an event on the last moment doesn't fire again.
        double a = std::min(from, L), b = std::min(to, L);
        if (b > a || (inclusiveStart && from == 0)) segment(a, b, inclusiveStart);
        return;
    }
    long long c0 = static_cast<long long>(std::floor(from / L)), c1 = static_cast<long long>(std::floor(to / L));
    // Splits the range by cycle. For a 1 second clip, 0.8 to 2.2 gives 0.8 to 1, 0 to 1 and 0 to
    // 0.2, so an event at 0.1 fires twice. At most 64 cycles are handled per step, which bounds
    // the work after a huge jump.
    for (long long c = c0; c <= c1 && c - c0 < 64; ++c) {
        double a = c == c0 ? from - static_cast<double>(c) * L : 0.0;
        double b = c == c1 ? to - static_cast<double>(c) * L : L;
        segment(a, b, c > c0 || inclusiveStart);
    }
}

void Animator::Evaluate(float dt) {
    ensureState();
    if (!controller_ || current_.state < 0) return;
    // Only the animator's speed is applied here; advance multiplies in each state's own.
    // Transition progress therefore doesn't depend on how fast either state plays.
    float step = dt * speed;
    prevNormalized_ = normalizedTime(current_);
    RootMotionDelta motion = advance(current_, step);
    if (inTransition_) {
        RootMotionDelta nextMotion = advance(next_, step);
        transitionElapsed_ += step;
        // Root motion is mixed by progress after this step: 0.1 seconds into a 0.25 second
        // transition takes 40 percent from the target state. On the finishing step the target
        // supplies all of it.
        float w = transitionDuration_ > 0 ? Mathf::Clamp01(transitionElapsed_ / transitionDuration_) : 1.0f;
        motion.position = Vector3::LerpUnclamped(motion.position, nextMotion.position, w);
        motion.yaw += (nextMotion.yaw - motion.yaw) * w;
        if (transitionElapsed_ >= transitionDuration_) finishTransition();
    }
    // Runs after a finish as well, so the state just entered may start its own transition in the
    // same step. A zero duration is completed at once, which also keeps the division below from
    // seeing it.
    if (!inTransition_ && tryStartTransition() && transitionDuration_ <= 0) finishTransition();

    applyPose(inTransition_ ? Mathf::Clamp01(transitionElapsed_ / transitionDuration_) : 0.0f);
    if (applyRootMotion) moveRoot(motion);
    applyLookAt();
    firePendingEvents();
}

// Looks a path up once and remembers the outcome, even a miss, so a bone added later under that
// path isn't picked up. The bind pose is whatever the bone holds at this first lookup, which is
// why binding has to come before the first write to it. An empty path means the animator's own
// transform.
Animator::Binding* Animator::bind(const std::string& path) {
    Binding& b = bindings_[path];
    if (!b.resolved) {
        b.resolved = true;
        Transform* t = path.empty() ? &transform() : transform().Find(path);
        if (t) {
            b.bone = t;
            b.bindPosition = t->localPosition();
            b.bindRotation = t->localRotation();
            b.bindScale = t->localScale();
        }
    }
    return b.bone ? &b : nullptr;
}

Transform* Animator::Bone(const std::string& path) {
    Binding* b = bind(path);
    return b ? b->bone.get() : nullptr;
}

void Animator::applyPose(float w) {
    const AnimatorState* a = stateOf(current_);
    const AnimatorState* b = inTransition_ ? stateOf(next_) : nullptr;
    const AnimationClip* ca = a ? a->clip.get() : nullptr;
    const AnimationClip* cb = b ? b->clip.get() : nullptr;
    float ta = ca ? ca->ClipTime(current_.time, a->loop) : 0;
    float tb = cb ? cb->ClipTime(next_.time, b->loop) : 0;
    bool blending = b != nullptr;

    // A property animated by only one side blends against the bone's bind pose.
    auto pose = [&](const BoneTrack* x, const BoneTrack* y) {
        Binding* bnd = bind(x ? x->path : y->path);
        if (!bnd) return;
        Transform* t = bnd->bone.get();
        BonePose pa = x ? x->Sample(ta) : BonePose{};
        BonePose pb = y ? y->Sample(tb) : BonePose{};
        // A property that neither clip animates is left untouched, so other code can drive it.
        if (pa.position || pb.position) {
            Vector3 va = pa.position.value_or(bnd->bindPosition);
            t->set_localPosition(blending ? Vector3::LerpUnclamped(va, pb.position.value_or(bnd->bindPosition), w) : va);
        }
        if (pa.rotation || pb.rotation) {
            Quaternion qa = pa.rotation.value_or(bnd->bindRotation);
            t->set_localRotation(blending ? Quaternion::Slerp(qa, pb.rotation.value_or(bnd->bindRotation), w) : qa);
        }
        if (pa.scale || pb.scale) {
            Vector3 sa = pa.scale.value_or(bnd->bindScale);
            t->set_localScale(blending ? Vector3::LerpUnclamped(sa, pb.scale.value_or(bnd->bindScale), w) : sa);
        }
    };
    // Source bones are paired with the target's matching tracks first; the second loop adds only
    // those the source lacks. Without that check, shared bones would be overwritten by a blend
    // from the bind pose.
    if (ca)
        for (const BoneTrack& x : ca->bones) pose(&x, cb ? cb->FindBone(x.path) : nullptr);
    if (cb)
        for (const BoneTrack& y : cb->bones)
            if (!ca || !ca->FindBone(y.path)) pose(nullptr, &y);
}

void Animator::moveRoot(RootMotionDelta d) {
    if (d.position.sqrMagnitude() == 0 && d.yaw == 0) return;
    Transform& t = transform();
    // The displacement is relative to the root, so it is turned into world space with the rotation
    // from before this step's yaw is added.
    Vector3 world = t.rotation() * d.position;
#ifdef RAGTAP_HAS_CHARACTER_CONTROLLER
    if (auto* cc = GetComponent<CharacterController>()) cc->Move(world);
    else t.set_position(t.position() + world);
#else
    t.set_position(t.position() + world);
#endif
    if (d.yaw != 0) t.set_rotation(t.rotation() * Quaternion::AngleAxis(d.yaw, Vector3::Up()));
}

Transform* Animator::findHead() {
    if (!headSearched_) {
        // Set before searching, so a failed search isn't repeated on every evaluation.
        headSearched_ = true;
        Transform* found = nullptr;
        if (!headBone.empty()) {
            found = transform().Find(headBone);
        } else {
            transform().Walk([&](Transform& t) {
                if (!found && &t != &transform() && isHeadName(t.gameObject()->name())) found = &t;
            });
        }
        head_ = found;
        if (found) headPath_ = pathBelow(transform(), *found);
    }
    return head_.get();
}

// During a transition either clip may be turning the head, so both sides are checked.
bool Animator::headAnimated() const {
    for (const Playback* p : {&current_, inTransition_ ? &next_ : nullptr}) {
        const AnimatorState* s = p ? stateOf(*p) : nullptr;
        const BoneTrack* b = s && s->clip ? s->clip->FindBone(headPath_) : nullptr;
        if (b && b->animatesRotation()) return true;
    }
    return false;
}

void Animator::applyLookAt() {
    // Still runs once after the weight drops to 0, so that a head no clip animates gets its own
    // rotation back.
    if (lookAtWeight_ <= 0 && !lookAtApplied_) return;
    Transform* head = findHead();
    if (!head) return;
    bool animated = headAnimated();
    // Without a clip rewriting the head every step, start each look from the head's own pose.
    if (!animated) {
        // Without this the turn would be added on top of the previous step's result and the look
        // would build up.
        if (lookAtApplied_) head->set_localRotation(headBase_);
        else headBase_ = head->localRotation();
    }
    lookAtApplied_ = lookAtWeight_ > 0;
    if (!lookAtApplied_) return;
    Vector3 dir = lookAtPosition_ - head->position();
    if (dir.sqrMagnitude() < 1e-8f) return;
    Quaternion from = Quaternion::LookRotation(head->forward());
    Quaternion to = Quaternion::LookRotation(dir);
    Quaternion turn = to * Quaternion::Inverse(from);
    // The turn is a world-space rotation, hence multiplied on the left. Weight 0.5 covers half the
    // angle between the head's current forward and the target.
    head->set_rotation(Quaternion::Slerp(Quaternion::Identity(), turn, lookAtWeight_) * head->rotation());
}

void Animator::firePendingEvents() {
    if (pendingEvents_.empty()) return;
    // Moved to a local list first because a receiver may install another controller, which clears
    // the member while this loop is running.
    std::vector<AnimationEvent> events = std::move(pendingEvents_);
    pendingEvents_.clear();
    Ref<Animator> self(this);
    for (const AnimationEvent& e : events) {
        // A receiver may also destroy this animator, so that is checked before each further call.
        if (!self || destroying()) return;
        callEvent(e);
    }
}

void Animator::callEvent(const AnimationEvent& e) {
    // Receivers are gathered before any is called, since a called method may add or remove
    // components and disturb the loop over them.
    std::vector<Ref<Component>> receivers;
    for (auto& c : gameObject()->components()) {
        const TypeInfo* info = c->typeInfo();
        if (info && info->method(e.function) && !c->destroying()) receivers.emplace_back(c.get());
    }
    if (receivers.empty()) {
        // Warns once per function name, as a looping clip would otherwise repeat the message every
        // cycle.
        if (std::find(warnedEvents_.begin(), warnedEvents_.end(), e.function) == warnedEvents_.end()) {
            warnedEvents_.push_back(e.function);
            Log::Warning("animation event \"" + e.function + "\" on \"" + name() + "\" has no receiver");
        }
        return;
    }
    for (auto& r : receivers)
        if (Component* c = r.get()) Engine::CallMethod(*c, e.function, e.argument);
}

}  // namespace platform
