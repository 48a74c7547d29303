#pragma once
// A body or collider field that scenes and game code write directly. It reads as the plain value;
// every write bumps one counter shared by all such fields, so a sync that sees the counter unchanged
// knows no setting changed and looks only at moved transforms.
#include <type_traits>

#include "platform/core/FieldReader.h"
#include "platform/core/Math.h"

namespace platform {

// Exact component equality: Vector3's == forgives small differences, and a sync must see every write.
inline bool SameVector(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

class PhysicsFieldWrites {
public:
    static unsigned long long count() { return count_; }

protected:
    static void note() { ++count_; }

private:
    static inline unsigned long long count_ = 0;
};

template <class T> class PhysicsField : PhysicsFieldWrites {
public:
    PhysicsField() = default;
    PhysicsField(const T& v) : v_(v) {}
    PhysicsField(const PhysicsField& o) : v_(o.v_) {}
    PhysicsField& operator=(const T& v) {
        // Many callers write the same value every frame: only a change counts.
        if (!same(v_, v)) note();
        v_ = v;
        return *this;
    }
    PhysicsField& operator=(const PhysicsField& o) { return *this = o.v_; }
    operator const T&() const { return v_; }
    const T& value() const { return v_; }
    // Members of the value (size->x); a pointer value hands on to what it points at (sharedMesh->version).
    decltype(auto) operator->() const {
        if constexpr (requires { v_.operator->(); }) return (v_);
        else return &v_;
    }

private:
    static bool same(const T& a, const T& b) {
        if constexpr (std::is_same_v<T, Vector3>) return SameVector(a, b);
        else return a == b;
    }
    T v_{};
};

template <class T> void ReadField(FieldReader& r, PhysicsField<T>& f) {
    T v = f.value();
    ReadField(r, v);
    f = v;
}

}  // namespace platform
