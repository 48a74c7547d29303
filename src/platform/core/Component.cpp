/*
 * The component's side of enabling, routines and delayed calls. Apart from the enabled flag it
 * does little itself: it reaches the engine through its game object and passes itself as owner, so
 * that object must be set before these methods are called.
 */
#include "platform/core/Component.h"

#include <typeinfo>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"

namespace platform {

Component::~Component() = default;

const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(const std::string& t) const { return gameObject_->CompareTag(t); }

void Component::set_enabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    // Comes before the early return because pending Starts are not searched again until this stamp
    // changes.
    gameObject_->engine().noteStartsMayRun();
    // Before Awake, or on an inactive object, only the flag changes; OnEnable waits for
    // activation.
    if (!awoken_ || !gameObject_->activeInHierarchy()) return;
    // enabledCalled_ keeps OnEnable and OnDisable paired, even if a callback toggles the flag
    // again.
    if (on && !enabledCalled_) gameObject_->engine().enableComponent(*this);
    if (!on && enabledCalled_) gameObject_->engine().disableComponent(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

RoutineHandle Component::StartCoroutine(Routine routine) { return StartCoroutine("", std::move(routine)); }

RoutineHandle Component::StartCoroutine(const std::string& name, Routine routine) {
    return gameObject_->engine().StartRoutine(this, name, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle) { gameObject_->engine().StopRoutine(handle); }
void Component::StopCoroutine(const std::string& name) { gameObject_->engine().StopRoutines(this, &name); }
// A null name stands for every routine of this owner.
void Component::StopAllCoroutines() { gameObject_->engine().StopRoutines(this, nullptr); }

void Component::Invoke(const std::string& method, float delaySeconds) {
    gameObject_->engine().Invoke(this, method, delaySeconds);
}
void Component::CancelInvoke() { gameObject_->engine().CancelInvoke(this, nullptr); }
void Component::CancelInvoke(const std::string& method) { gameObject_->engine().CancelInvoke(this, &method); }
bool Component::IsInvoking(const std::string& method) const { return gameObject_->engine().IsInvoking(this, method); }

bool Component::SendMessage(const std::string& method) { return Engine::CallMethod(*this, method); }

// typeid of the dereferenced object gives the concrete class, not Component.
const TypeInfo* Component::typeInfo() const { return TypeRegistry::instance().find(std::type_index(typeid(*this))); }

std::string Component::typeName() const {
    if (const TypeInfo* t = typeInfo()) return t->name;
    return typeid(*this).name();
}

}  // namespace platform
