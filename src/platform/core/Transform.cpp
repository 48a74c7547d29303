/*
 * Stores each transform's pose relative to its parent and derives the world pose from it on
 * demand. A setter converts its input to local values, drops writes that change nothing, and
 * otherwise calls touchLocal, which marks the subtree dirty, hands out new stamps and queues
 * watched transforms. Readers go through updatePose or updateWorld, which first bring the parents
 * up to date and then cache the result. The dirtySubtree_ mark lets repeated writes skip subtrees
 * already invalidated, so whatever consumes a change, be it a read, a stamp query or a queue
 * clear, has to remove it.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cstring>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace platform {

namespace {
// Shared by all transforms, so a later change gets a larger stamp wherever it happens. The first
// one handed out is 1; 0 means never invalidated.
unsigned long long stampCounter = 0;

// Bit for bit: a write of the value already held changes nothing, so it is not a change (and -0 is not 0).
template <class T> bool sameBits(const T& a, const T& b) { return std::memcmp(&a, &b, sizeof(T)) == 0; }

// Divides per axis and yields 0 where the divisor is 0, so a flattened parent axis puts no
// infinity or NaN into a scale: 6 / 2 is 3, 5 / 0 is 0.
Vector3 divide(Vector3 a, Vector3 b) {
    auto safe = [](float x, float y) { return y == 0 ? 0.0f : x / y; };
    return {safe(a.x, b.x), safe(a.y, b.y), safe(a.z, b.z)};
}
}  // namespace

// The queue holds raw pointers, so a queued transform must take itself out before it dies.
Transform::~Transform() {
    if (queued_) std::erase(queue_->changed, this);
}

void Transform::ChangeQueue::Clear() {
    for (Transform* t : changed) {
        t->queued_ = false;
        // Without this, an ancestor's next write would skip the still marked transform in
        // invalidate, and it would not join the queue again.
        t->leaveDirtySubtree();
    }
    changed.clear();
}

// Starts watching from the next change on; the transform isn't queued for its present pose.
// Dropping the mark makes sure an ancestor's next write reaches it.
void Transform::Watch(ChangeQueue& queue, Component& who, int tag) {
    queue_ = &queue;
    watchers_.push_back({&who, tag});
    leaveDirtySubtree();
}

// Removes every entry of this component, whatever its tag. The transform leaves the queue only
// once its last watcher is gone.
void Transform::Unwatch(Component& who) {
    std::erase_if(watchers_, [&who](const Watcher& w) { return w.who == &who; });
    if (!watchers_.empty()) return;
    if (queued_) std::erase(queue_->changed, this);
    queued_ = false;
    queue_ = nullptr;
}

void Transform::invalidate() {
    poseDirty_ = true;
    worldDirty_ = true;
    inverseDirty_ = true;
    stamp_ = ++stampCounter;
    if (queue_ && !queued_) {
        queued_ = true;
        queue_->changed.push_back(this);
    }
    // A child still wholly dirty from an earlier invalidation, unseen since, is left as it is:
    // writing a chain of bodies parents first would otherwise walk each subtree once per body.
    for (Transform* c : children_)
        if (!c->dirtySubtree_) c->invalidate();
    // Set after the loop, when all children are marked too, which keeps the rule that a marked
    // node has only marked descendants.
    dirtySubtree_ = true;
}

// Can stop at the first unmarked node: since marked nodes have only marked descendants, nothing
// above an unmarked one is marked.
void Transform::leaveDirtySubtree() const {
    for (const Transform* t = this; t && t->dirtySubtree_; t = t->parent_) t->dirtySubtree_ = false;
}

void Transform::touchLocal() {
    // Must come first, because it produces the stamp that is copied here.
    invalidate();
    localStamp_ = stamp_;
}

void Transform::noteStructureChanged() { ++structureCounter_; }
unsigned long long Transform::latestStamp() { return stampCounter; }

// The position goes through the parent's full matrix, so the parent's scale counts: local x 1
// under an unrotated parent at x 10 with scale 2 lands at 12. Rotations combine separately and are
// normalized so that rounding doesn't build up down a deep chain.
void Transform::updatePose() const {
    if (!poseDirty_) return;
    dirtySubtree_ = false;  // the dirty ancestors clean themselves on the way (updateWorld)
    if (parent_) {
        parent_->updateWorld();
        worldRotation_ = (parent_->worldRotation_ * localRotation_).normalized();
        worldPosition_ = parent_->world_.MultiplyPoint(localPosition_);
    } else {
        worldRotation_ = localRotation_;
        worldPosition_ = localPosition_;
    }
    poseDirty_ = false;
}

void Transform::updateWorld() const {
    // The matrix waits until something asks for it: most leaves (a hand, a foot) are only asked where they are.
    if (!worldDirty_) return;
    dirtySubtree_ = false;
    // Pose before matrix, so a clean matrix implies a clean pose. Children depend on this when
    // they read the parent's worldRotation_ right after its updateWorld.
    updatePose();
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    if (parent_) parent_->updateWorld();
    world_ = parent_ ? parent_->world_ * local : local;
    worldDirty_ = false;
}

void Transform::set_localPosition(Vector3 p) {
    if (sameBits(p, localPosition_)) return;
    localPosition_ = p;
    touchLocal();
}

void Transform::set_localRotation(Quaternion q) {
    // Normalized before the comparison, so a scaled copy of the held rotation normally doesn't
    // count as a change.
    q = q.normalized();
    if (sameBits(q, localRotation_)) return;
    localRotation_ = q;
    touchLocal();
}

void Transform::set_localScale(Vector3 s) {
    if (sameBits(s, localScale_)) return;
    // Compared by value, unlike the test above: going from 0 to -0 invalidates the pose but leaves
    // scaleStamp_ alone.
    bool changed = s.x != localScale_.x || s.y != localScale_.y || s.z != localScale_.z;
    localScale_ = s;
    touchLocal();
    if (changed) scaleStamp_ = stamp_;
}

void Transform::SetLocalPositionAndRotation(Vector3 p, Quaternion q) {
    q = q.normalized();
    if (sameBits(p, localPosition_) && sameBits(q, localRotation_)) return;
    localPosition_ = p;
    localRotation_ = q;
    touchLocal();
}

Vector3 Transform::position() const {
    updatePose();
    return worldPosition_;
}

Quaternion Transform::rotation() const {
    updatePose();
    return worldRotation_;
}

// Multiplies the scales up to the root axis by axis and ignores rotations, so it is only
// approximate below a rotated, unevenly scaled parent. Nothing is cached; each call walks the
// chain.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(s, p->localScale_);
    return s;
}

void Transform::set_position(Vector3 p) {
    // The inverse of updatePose: world x 12 under an unrotated parent at x 10 with scale 2 is
    // stored as local x 1.
    const Vector3 local = parent_ ? parent_->InverseTransformPoint(p) : p;
    if (sameBits(local, localPosition_)) return;
    localPosition_ = local;
    touchLocal();
}

void Transform::set_rotation(Quaternion q) {
    q = q.normalized();
    const Quaternion local = parent_ ? (Quaternion::Inverse(parent_->rotation()) * q).normalized() : q;
    if (sameBits(local, localRotation_)) return;
    localRotation_ = local;
    touchLocal();
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    // Both from the parent's pose, which neither write moves: one invalidation of the subtree.
    const Vector3 local = parent_ ? parent_->InverseTransformPoint(p) : p;
    q = q.normalized();
    const Quaternion localRotation = parent_ ? (Quaternion::Inverse(parent_->rotation()) * q).normalized() : q;
    if (sameBits(local, localPosition_) && sameBits(localRotation, localRotation_)) return;
    localPosition_ = local;
    localRotation_ = localRotation;
    touchLocal();
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    updateWorld();
    return world_;
}

Vector3 Transform::TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint(p); }

// The inverse has its own dirty flag, so it is computed only when asked for and then serves
// repeated conversions until the next invalidation.
const Matrix4x4& Transform::worldInverse() const {
    updateWorld();
    if (inverseDirty_) {
        worldInverse_ = world_.inverse();
        inverseDirty_ = false;
    }
    return worldInverse_;
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const { return worldInverse().MultiplyPoint(p); }

// Uses rotation only, so scale and position don't affect the result and the length is kept.
Vector3 Transform::InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }

Vector3 Transform::TransformVector(Vector3 v) const { return localToWorldMatrix().MultiplyVector(v); }

Vector3 Transform::InverseTransformVector(Vector3 v) const { return worldInverse().MultiplyVector(v); }

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
    Vector3 dir = worldPoint - position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it is.
    if (dir.sqrMagnitude() < 1e-12f) return;
    set_rotation(Quaternion::LookRotation(dir, worldUp));
}

// Order decides the axes: multiplying on the right turns about the object's own axes, on the left
// about the world's.
void Transform::Rotate(Vector3 eulers, Space relativeTo) {
    Quaternion q = Quaternion::Euler(eulers);
    if (relativeTo == Space::Self)
        set_localRotation(localRotation_ * q);
    else
        set_rotation(q * rotation());
}

void Transform::Rotate(Vector3 axis, float degrees, Space relativeTo) {
    if (relativeTo == Space::Self)
        set_localRotation(localRotation_ * Quaternion::AngleAxis(degrees, axis));
    else
        set_rotation(Quaternion::AngleAxis(degrees, axis) * rotation());
}

// Swings the position around the point, then turns the object by the same angle: 180 degrees about
// Y around the origin takes (2, 0, 0) to (-2, 0, 0).
void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    set_position(point + q * (position() - point));
    set_rotation(q * rotation());
}

// Self follows the object's rotation but not its scale, so a delta of length 1 moves it 1 world
// unit even when scaled by 2.
void Transform::Translate(Vector3 delta, Space relativeTo) {
    if (relativeTo == Space::Self)
        set_position(position() + TransformDirection(delta));
    else
        set_position(position() + delta);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // IsChildOf is also true for the transform itself, so self-parenting is refused here too. A
    // cycle would make the walks up to the root endless.
    if (parent && parent->IsChildOf(this)) {
        Log::Error("cannot parent \"" + gameObject()->name() + "\" under its own descendant");
        return;
    }
    GameObject* go = gameObject();
    bool wasActive = go->activeInHierarchy();
    // The world values and active state must be read while the old parent is still linked.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();

    if (parent_) {
        std::erase(parent_->children_, this);
    } else if (go->scene_) {
        std::erase(go->scene_->roots_, go);
    }
    parent_ = parent;
    ++structureCounter_;
    // A child joins its parent's scene; a detached object keeps its own, or takes the active scene
    // if it has none. Walk then passes the scene on to the whole subtree.
    Scene* scene = parent ? parent->gameObject()->scene_ : go->scene_;
    if (!parent) {
        if (!scene) scene = &go->engine().activeScene();
        scene->roots_.push_back(go);
    } else {
        parent->children_.push_back(this);
    }
    Walk([scene](Transform& t) { t.gameObject()->scene_ = scene; });

    if (worldPositionStays) {
        if (parent) {
            localPosition_ = parent->InverseTransformPoint(worldPos);
            localRotation_ = (Quaternion::Inverse(parent->rotation()) * worldRot).normalized();
            // World scale 6 under a parent scale of 3 becomes 2; an axis where the parent's scale
            // is 0 becomes 0.
            localScale_ = divide(worldScale, parent->lossyScale());
        } else {
            localPosition_ = worldPos;
            localRotation_ = worldRot;
            localScale_ = worldScale;
        }
    }
    // Needed even if the local values stayed the same, since the new parent can move the world
    // pose. It also marks this subtree again, as a marked parent requires.
    touchLocal();
    scaleStamp_ = stamp_;  // the inherited scale may change

    // Comes last, when links, scene and pose are final, and acts only if the move changed whether
    // the object is active in the hierarchy.
    bool nowActive = go->activeInHierarchy();
    if (wasActive && !nowActive) go->engine().deactivateTree(*go);
    if (!wasActive && nowActive) go->engine().activateTree(*go);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// Descends one name at a time, taking the first match among direct children without backtracking:
// "a/b" looks for a here, then b under it. An empty path or a trailing slash searches for a child
// with an empty name.
Transform* Transform::Find(const std::string& path) const {
    const Transform* at = this;
    size_t start = 0;
    while (at && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (Transform* c : at->children_)
            if (c->gameObject()->name() == part) { next = c; break; }
        at = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(at == this ? nullptr : at);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

// A root is counted among its scene's roots; without a scene the index is 0.
int Transform::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : std::vector<Transform*>{};
    if (parent_) {
        auto it = std::find(list.begin(), list.end(), this);
        return static_cast<int>(it - list.begin());
    }
    if (Scene* s = gameObject()->scene_) {
        auto it = std::find(s->roots_.begin(), s->roots_.end(), gameObject());
        return static_cast<int>(it - s->roots_.begin());
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& list = parent_->children_;
    std::erase(list, this);
    // Clamped after the removal, so the list's size is the last valid place: with three siblings,
    // index 9 becomes 2. Roots have returned earlier, unchanged.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
    ++structureCounter_;
}

// Relies on that clamp to turn a huge index into the end.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void Transform::DetachChildren() {
    // Iterates over a copy because SetParent erases each child from children_.
    auto copy = children_;
    for (Transform* c : copy) c->SetParent(nullptr, true);
}

}  // namespace platform
