#pragma once
// A RectTransform field that scenes, tweens and game code write directly. It reads as the plain
// value; every write that changes it bumps one counter shared by all such fields and keeps the
// count it reached, so a layout pass can tell which elements were written since the last one.
#include "platform/core/FieldReader.h"
#include "platform/core/Math.h"

namespace platform {

class LayoutFieldWrites {
public:
    static unsigned long long count() { return count_; }

protected:
    static unsigned long long note() { return ++count_; }

private:
    static inline unsigned long long count_ = 0;
};

class LayoutField : LayoutFieldWrites {
public:
    LayoutField() = default;
    LayoutField(Vector2 v) : v_(v) {}
    LayoutField(const LayoutField& o) : v_(o.v_) {}
    LayoutField& operator=(Vector2 v) {
        // The canvas root writes the same size every pass: only a change counts.
        if (v.x != v_.x || v.y != v_.y) written_ = note();
        v_ = v;
        return *this;
    }
    LayoutField& operator=(const LayoutField& o) { return *this = o.v_; }
    operator Vector2() const { return v_; }
    Vector2 value() const { return v_; }
    const Vector2* operator->() const { return &v_; }  // size->x
    bool operator==(Vector2 o) const { return v_ == o; }
    // The shared count right after this field's last change (0: never changed).
    unsigned long long written() const { return written_; }

private:
    Vector2 v_;
    unsigned long long written_ = 0;
};

inline void ReadField(FieldReader& r, LayoutField& f) {
    Vector2 v = f.value();
    ReadField(r, v);
    f = v;
}

}  // namespace platform
