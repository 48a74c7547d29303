#pragma once
// Base of everything that lives in a scene. Liveness is shared with weak references, so a reference
// to a destroyed object reads as missing instead of dangling.
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

using ObjectId = uint64_t;

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId GetInstanceID() const { return id_; }
    // The id the next object made will take: ids only grow.
    static ObjectId NextInstanceId();
    // False once the object is really gone (end of the frame it was destroyed in).
    bool alive() const { return *life_; }
    // True from the Destroy call on, before the object is actually removed.
    bool destroying() const { return destroying_; }

    const std::shared_ptr<bool>& lifeToken() const { return life_; }
    // Bumped whenever any object anywhere starts being destroyed.
    static unsigned long long destroyStamp() { return destroyStamp_; }

protected:
    void markDestroying() {
        destroying_ = true;
        ++destroyStamp_;
    }
    void markDead() { *life_ = false; }
    friend class Engine;
    friend class GameObject;

private:
    ObjectId id_;
    std::shared_ptr<bool> life_;
    bool destroying_ = false;
    static inline unsigned long long destroyStamp_ = 0;
};

// A weak reference to a live object of type T (a GameObject or a component).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { reset(p); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : ptr_(o.raw()), life_(o.lifeToken()) {}

    void reset(T* p = nullptr) {
        ptr_ = p;
        if (p) life_ = static_cast<const Object*>(p)->lifeToken(); else life_.reset();
    }
    T* get() const { return (ptr_ && life_ && *life_) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }
    template <class U>
    bool operator==(const Ref<U>& o) const { return get() == o.get(); }

    // The pointer whatever its liveness; for identity only, never dereference.
    T* raw() const { return ptr_; }
    const std::shared_ptr<bool>& lifeToken() const { return life_; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<bool> life_;
};

}  // namespace platform
