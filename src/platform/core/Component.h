#pragma once
// A behaviour attached to a scene object. The engine calls the virtual lifecycle methods in the
// frame order fixed by Engine; a component overrides only those it answers.
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/ComponentKind.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {

class GameObject;
class Transform;
class Collision;          // physics
class Collider;           // physics
struct PointerEventData;  // ui
struct TypeInfo;

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform& transform() const;  // defined with GameObject
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& t) const;

    bool enabled() const { return enabled_; }
    void set_enabled(bool on);
    bool isActiveAndEnabled() const;

    // Lifecycle. Awake/OnEnable run when the object first becomes live and active; Start before the
    // component's first Update or FixedUpdate.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Contacts and triggers, delivered after the physics step that produced them.
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider*) {}
    virtual void OnTriggerStay(Collider*) {}
    virtual void OnTriggerExit(Collider*) {}

    // UI pointer events routed to the topmost element under the pointer.
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}

    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationQuit() {}
    virtual void OnValidate() {}

    // Routines owned by this component; they end when it is destroyed or its object deactivated.
    RoutineHandle StartCoroutine(Routine routine);
    RoutineHandle StartCoroutine(const std::string& name, Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopCoroutine(const std::string& name);  // unknown names are ignored
    void StopAllCoroutines();

    // Delayed calls of a registered method by name, on game time.
    void Invoke(const std::string& method, float delaySeconds);
    void CancelInvoke();
    void CancelInvoke(const std::string& method);
    bool IsInvoking(const std::string& method) const;

    // Calls a registered zero-argument (or defaulted one-argument) method by name; false if unknown.
    bool SendMessage(const std::string& method);

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // This component as a T (its class or one it derives from), or null. Answered from a table per
    // concrete class after the first cast: lookups run every frame.
    template <class T> T* As();
    // Whether this component's class answers any of these calls (ComponentKind::Calls): the engine
    // skips the others when it dispatches.
    bool answersAny(uint8_t calls) {
        if (!kind_) kind_ = &ComponentKind::Of(typeid(*this));
        return (kind_->calls() & calls) != 0;
    }

    // The registered type, or nullptr for a component type that was never registered.
    const TypeInfo* typeInfo() const;
    // Registered type name, or the C++ name if unregistered.
    std::string typeName() const;

private:
    friend class GameObject;
    friend class Engine;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
    bool wantsStart_ = false;
    uint64_t serial_ = 0;            // creation order among registered components; 0: not registered
    ComponentKind* kind_ = nullptr;  // of the concrete class, found on first use
};

// The per-step calls T overrides. A member T does not declare itself has Component's member
// pointer type; one it cannot even name (a private override) counts as overridden.
template <class T> uint8_t OverriddenCalls() {
    uint8_t calls = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>; })
        calls |= ComponentKind::FixedUpdateCall;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; })
        calls |= ComponentKind::UpdateCall;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>; })
        calls |= ComponentKind::LateUpdateCall;
    using OnCollision = void (Component::*)(const Collision&);
    if constexpr (!requires {
                      requires std::is_same_v<decltype(&T::OnCollisionEnter), OnCollision> &&
                                   std::is_same_v<decltype(&T::OnCollisionStay), OnCollision> &&
                                   std::is_same_v<decltype(&T::OnCollisionExit), OnCollision>;
                  })
        calls |= ComponentKind::CollisionCall;
    using OnTrigger = void (Component::*)(Collider*);
    if constexpr (!requires {
                      requires std::is_same_v<decltype(&T::OnTriggerEnter), OnTrigger> &&
                                   std::is_same_v<decltype(&T::OnTriggerStay), OnTrigger> &&
                                   std::is_same_v<decltype(&T::OnTriggerExit), OnTrigger>;
                  })
        calls |= ComponentKind::TriggerCall;
    return calls;
}

// Once per class: every component made of it asks.
template <class T> void DescribeComponentKind() {
    static const bool described = (ComponentKind::Of(typeid(T)).setCalls(OverriddenCalls<T>()), true);
    (void)described;
}

template <class T> T* Component::As() {
    if constexpr (std::is_same_v<T, Component>) {
        return this;
    } else {
        if (!kind_) kind_ = &ComponentKind::Of(typeid(*this));
        const TypeId target = TypeIdOf<T>();
        int is = kind_->answer(target);
        if (is < 0) {
            is = dynamic_cast<T*>(this) != nullptr;
            kind_->learn(target, is);
        }
        if (!is) return nullptr;
        if constexpr (requires(Component* c) { static_cast<T*>(c); })
            return static_cast<T*>(this);
        else
            return dynamic_cast<T*>(this);
    }
}

}  // namespace platform
