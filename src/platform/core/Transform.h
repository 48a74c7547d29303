#pragma once
// Position, rotation and scale of a scene object and its place in the hierarchy. Every object has
// exactly one, always its first component.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

enum class Space { World, Self };

class Transform : public Component {
public:
    ~Transform() override;

    // Local pose, relative to the parent.
    Vector3 localPosition() const { return localPosition_; }
    Quaternion localRotation() const { return localRotation_; }
    Vector3 localScale() const { return localScale_; }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void set_localPosition(Vector3 p);
    void set_localRotation(Quaternion q);  // normalised; a zero quaternion becomes identity
    void set_localScale(Vector3 s);
    void set_localEulerAngles(Vector3 e) { set_localRotation(Quaternion::Euler(e)); }
    void SetLocalPositionAndRotation(Vector3 p, Quaternion q);

    // World pose.
    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    Vector3 lossyScale() const;
    void set_position(Vector3 p);
    void set_rotation(Quaternion q);
    void set_eulerAngles(Vector3 e) { set_rotation(Quaternion::Euler(e)); }
    void SetPositionAndRotation(Vector3 p, Quaternion q);

    Vector3 forward() const { return rotation() * Vector3::Forward(); }
    Vector3 right() const { return rotation() * Vector3::Right(); }
    Vector3 up() const { return rotation() * Vector3::Up(); }
    void set_forward(Vector3 f) { set_rotation(Quaternion::LookRotation(f)); }

    Vector3 TransformPoint(Vector3 p) const;
    Vector3 InverseTransformPoint(Vector3 p) const;
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const;
    Vector3 TransformVector(Vector3 v) const;
    Vector3 InverseTransformVector(Vector3 v) const;
    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return worldInverse(); }

    void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::Up());
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::Up()) { LookAt(target.position(), worldUp); }
    void Rotate(Vector3 eulers, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space relativeTo = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    void Translate(Vector3 delta, Space relativeTo = Space::Self);

    // Hierarchy.
    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    void set_parent(Transform* p) { SetParent(p, true); }
    Transform* root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const { return children_.at(static_cast<size_t>(i)); }
    const std::vector<Transform*>& children() const { return children_; }
    // A child by name, or a path "a/b/c" below this transform; inactive children included.
    Transform* Find(const std::string& path) const;
    bool IsChildOf(const Transform* ancestor) const;  // true for itself too
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void DetachChildren();
    // Pre-order walk of this transform and its descendants, inactive ones included.
    template <class F> void Walk(F&& visit) {
        visit(*this);
        for (size_t i = 0; i < children_.size(); ++i) children_[i]->Walk(visit);
    }

    // Bumped whenever this transform's world pose may have changed (its own or an ancestor's write).
    unsigned long long changeStamp() const {
        if (dirtySubtree_) leaveDirtySubtree();  // seen: the next invalidation must bump it again
        return stamp_;
    }
    // Bumped whenever any transform anywhere changes parent, its place among its siblings or its
    // scene: caches of "the nearest X above" or of hierarchy order hold while it stays the same.
    static unsigned long long structureStamp() { return structureCounter_; }
    // The change stamp of this transform's last own write (of its local pose, scale or parent); an
    // ancestor's write leaves it. The pose relative to an ancestor holds while every transform
    // between them keeps its local stamp and none up to the root changes its scale.
    unsigned long long localStamp() const { return localStamp_; }
    // The change stamp of the last write that changed this transform's local scale (or its parent).
    unsigned long long scaleStamp() const { return scaleStamp_; }
    // The newest change stamp handed out so far.
    static unsigned long long latestStamp();

    // A system's list of the transforms it watches whose world pose changed since it last emptied
    // the list: each joins once (on its first change), so the system visits only those.
    struct ChangeQueue {
        std::vector<Transform*> changed;
        void Clear();  // empties it; each transform joins again on its next change
    };
    // Components of one system that follow this transform (a body and its colliders), each with a
    // tag of the system's own; all of them use the same queue.
    struct Watcher {
        Component* who;
        int tag;
    };
    void Watch(ChangeQueue& queue, Component& who, int tag);
    void Unwatch(Component& who);
    const std::vector<Watcher>& watchers() const { return watchers_; }

private:
    friend class GameObject;
    friend class Engine;
    void invalidate();
    // This transform and everything below it may be out of the "wholly dirty, unseen, queued" state:
    // it and its ancestors lose the mark.
    void leaveDirtySubtree() const;
    static void noteStructureChanged();
    void touchLocal();  // an own write: invalidates and takes the new stamp as the local one
    void updatePose() const;   // world position and rotation
    void updateWorld() const;  // those and the matrix
    const Matrix4x4& worldInverse() const;  // localToWorldMatrix().inverse(), kept until the pose changes

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::One();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    mutable bool poseDirty_ = true;
    mutable bool worldDirty_ = true;
    mutable bool inverseDirty_ = true;
    mutable Matrix4x4 worldInverse_;
    mutable Matrix4x4 world_;
    mutable Vector3 worldPosition_;
    mutable Quaternion worldRotation_;
    mutable unsigned long long stamp_ = 0;
    unsigned long long localStamp_ = 0;
    unsigned long long scaleStamp_ = 0;
    ChangeQueue* queue_ = nullptr;
    std::vector<Watcher> watchers_;
    bool queued_ = false;
    // This transform and all below are dirty, queued where watched, and their stamps unread since
    // their last invalidation. A marked node's descendants are all marked.
    mutable bool dirtySubtree_ = false;
    static inline unsigned long long structureCounter_ = 0;
};

}  // namespace platform
