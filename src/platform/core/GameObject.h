#pragma once
// A node of the scene tree: name, tag, layer, active flag, a transform and components.
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace platform {

class Engine;
class Scene;

class GameObject : public Object {
public:
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void set_name(const std::string& n);
    const std::string& tag() const { return tag_; }
    void set_tag(const std::string& t) { tag_ = t; }
    bool CompareTag(const std::string& t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void set_layer(int l);
    // Bumped whenever any object anywhere changes its layer.
    static unsigned long long layerStamp() { return layerStamp_; }

    bool activeSelf() const { return active_; }
    // Kept until an activation or a move in the hierarchy anywhere.
    bool activeInHierarchy() const;
    // Active in the hierarchy and neither it nor an ancestor being destroyed; kept until an
    // activation, a destroy or a move in the hierarchy anywhere.
    bool runnable() const;
    void SetActive(bool on);

    Transform& transform() const { return *transform_; }
    Scene* scene() const { return scene_; }
    Engine& engine() const { return *engine_; }

    // Components in the order they were added (the transform first).
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    Component* AddComponent(std::unique_ptr<Component> c);
    template <class T, class... A> T* AddComponent(A&&... args) {
        DescribeComponentKind<T>();
        return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<A>(args)...)));
    }
    template <class T> T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = c->template As<T>(); t && !c->destroying()) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = c->template As<T>(); t && !c->destroying()) out.push_back(t);
        return out;
    }
    // Depth-first, this object first; inactive objects only when asked.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        visitDown(includeInactive, [&](const GameObject& g) {
            if (!found) found = g.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        visitDown(includeInactive, [&](const GameObject& g) {
            for (T* t : g.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    // This object, then its parent chain.
    template <class T> T* GetComponentInParent() const {
        for (Transform* t = transform_; t; t = t->parent())
            if (T* c = t->gameObject()->GetComponent<T>()) return c;
        return nullptr;
    }

private:
    friend class Engine;
    friend class Component;
    friend class Transform;
    GameObject(Engine& engine, std::string name);
    template <class F> bool visitDown(bool includeInactive, F&& f) const {
        if (!includeInactive && !activeInHierarchy()) return true;
        if (!f(*this)) return false;
        for (Transform* c : transform_->children())
            if (!c->gameObject()->visitDown(includeInactive, f)) return false;
        return true;
    }

    Engine* engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool active_ = true;
    bool awoken_ = false;      // creation calls have run
    bool deferAwake_ = false;  // being built by a loader; creation waits for Engine::Awaken
    Scene* scene_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    mutable bool activeInHierarchy_ = false;
    mutable uint64_t activeActivation_ = ~0ull;
    mutable unsigned long long activeStructure_ = 0;
    mutable bool runnable_ = false;
    mutable uint64_t runnableActivation_ = 0;
    mutable unsigned long long runnableStructure_ = 0, runnableDestroys_ = ~0ull;
    static inline unsigned long long layerStamp_ = 0;
};

template <class U> Component* FindComponentOn(GameObject& g) { return g.GetComponent<U>(); }

inline Transform& Component::transform() const { return gameObject_->transform(); }
template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool inc) const { return gameObject_->GetComponentInChildren<T>(inc); }
template <class T> T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }
template <class T> std::vector<T*> Component::GetComponents() const { return gameObject_->GetComponents<T>(); }
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool inc) const { return gameObject_->GetComponentsInChildren<T>(inc); }

}  // namespace platform
