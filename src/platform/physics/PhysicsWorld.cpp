/*
 * Registers bodies, colliders and joints with a Bullet world and carries changes both ways around
 * each physics step. A fixed step pushes transform and setting changes into Bullet, simulates
 * once, writes body poses back to the transforms and then updates the contacts. SyncTransforms
 * runs the same push without pending moves or joint refreshes. Version counters and the queue of
 * changed transforms decide whether a sync visits the whole lists or just what moved, so code that
 * adds or removes a body, collider or joint must bump the matching counter. A collider either sits
 * inside the nearest body above it or owns a collision object of its own.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mesh.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactDispatcher.h"
#include "platform/physics/Joint.h"
#include "platform/physics/LayerPairFilter.h"
#include "platform/physics/PhysicsDynamicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/PairDispatch.h"
#include "platform/physics/PhysicsField.h"

namespace platform {

namespace {
// Starting value for a new world; set_solverIterations can replace it later.
constexpr int kSolverIterations = 12;

// The tag is what tells syncChanged which type to cast a watcher's untyped pointer to, so a body
// must be watched with the first and a collider with the second.
constexpr int kBodyWatch = 0, kColliderWatch = 1;  // tags of this world's transform watchers

// Bullet's default pool of 4,096 contact manifolds is 4 MB written through at start-up, a sixth
// of a short run; a 10-enemy stage peaks near 160. Past the pool Bullet allocates from the heap.
btDefaultCollisionConstructionInfo collisionPools() {
    btDefaultCollisionConstructionInfo info;
    // A quarter of the default count, so about 1 MB by the figures above.
    info.m_defaultMaxPersistentManifoldPoolSize = 1024;
    return info;
}
}  // namespace

PhysicsWorld::PhysicsWorld()
    : config_(std::make_unique<btDefaultCollisionConfiguration>(collisionPools())),
      dispatcher_(std::make_unique<ContactDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      filter_(std::make_unique<LayerPairFilter>()) {
    dispatcher_->setNearCallback(PairDispatch::NearCallback);
    // The local keeps the derived type long enough to set afterIntegrate, which the member's base
    // type does not have. The world borrows the dispatcher, broadphase, solver and configuration
    // as raw pointers; they are declared before world_ in the class, so they are destroyed after
    // it.
    auto world = std::make_unique<PhysicsDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
    world->afterIntegrate = [this] { projectJoints(); };
    world_ = std::move(world);
    world_->setGravity(bt::ToBt(gravity_));
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    world_->getSolverInfo().m_numIterations = kSolverIterations;
    // -1 has all 32 bits set: at the start each layer collides with every layer, itself included.
    matrix_.fill(-1);
}

PhysicsWorld::~PhysicsWorld() {
    // Components normally leave first; cut whatever is left loose so their destructors do not call back.
    changed_.Clear();
    for (Rigidbody* rb : bodies_) rb->transform().Unwatch(*rb);
    for (Collider* c : colliders_) c->transform().Unwatch(*c);
    // Joints go first, while the bodies they connect are still in the Bullet world.
    for (Joint* j : joints_) {
        j->release();
        j->world_ = nullptr;
    }
    // Hosted colliders are detached while their host still exists as a registered body; the bodies
    // themselves leave in the loop after this one.
    for (Collider* c : colliders_) {
        if (c->host_) c->host_->detach(*c);
        c->destroyOwnObject();
        c->world_ = nullptr;
    }
    for (Rigidbody* rb : bodies_) {
        if (rb->inWorld_) world_->removeRigidBody(rb->body_.get());
        rb->inWorld_ = false;
        rb->world_ = nullptr;
    }
    contacts_.Clear();
}

PhysicsWorld& PhysicsWorld::Of(Engine& engine) { return engine.GetOrAddSystem<PhysicsWorld>(); }

// ---------------------------------------------------------------- settings

void PhysicsWorld::set_gravity(Vector3 g) {
    gravity_ = g;
    world_->setGravity(bt::ToBt(g));
}

// Keeps the matrix symmetric by editing both rows: ignoring 3 and 5 clears bit 5 of row 3 and bit
// 3 of row 5. Layers outside 0 to 31 are skipped, and a call that changes nothing returns before
// the costly refilter.
void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    bool was = GetIgnoreLayerCollision(a, b);
    if (was == ignore) return;
    auto bit = [](int l) { return static_cast<int>(1u << l); };
    if (ignore) {
        matrix_[a] &= ~bit(b);
        matrix_[b] &= ~bit(a);
    } else {
        matrix_[a] |= bit(b);
        matrix_[b] |= bit(a);
    }
    // Bullet keeps the group and mask given when an object was added, so objects already in the
    // world must be taken out and added again to get the new row.
    refilterAll();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    // With 3 and 5 ignored, row 3 has bit 5 (value 32) clear, so the AND gives 0 and the result is
    // true.
    return (matrix_[a] & static_cast<int>(1u << b)) == 0;
}

int PhysicsWorld::collisionMask(int layer) const { return (layer < 0 || layer > 31) ? 0 : matrix_[layer]; }

int PhysicsWorld::solverIterations() const { return world_->getSolverInfo().m_numIterations; }
// Zero and negative counts become 1.
void PhysicsWorld::set_solverIterations(int n) { world_->getSolverInfo().m_numIterations = std::max(1, n); }

// ---------------------------------------------------------------- broadphase membership

void PhysicsWorld::insert(btCollisionObject& o, int layer, Kind kind, bool trigger) {
    // The kind and the trigger flag travel on the Bullet object itself, so they are renewed at
    // each insertion; a change of kind therefore goes through extract and insert.
    o.setUserIndex2(kind);
    o.setUserIndex3(trigger ? 1 : 0);
    // An out-of-range layer is clamped for the group but gets an empty mask: layer 40 gives group
    // bit 31 and mask 0. The shift is unsigned because layer 31 reaches the sign bit of an int.
    int group = static_cast<int>(1u << std::clamp(layer, 0, 31));
    int mask = collisionMask(layer);
    if (auto* rb = btRigidBody::upcast(&o))
        world_->addRigidBody(rb, group, mask);
    else
        world_->addCollisionObject(&o, group, mask);
}

void PhysicsWorld::extract(btCollisionObject& o) {
    if (auto* rb = btRigidBody::upcast(&o))
        world_->removeRigidBody(rb);
    else
        world_->removeCollisionObject(&o);
}

void PhysicsWorld::refilterAll() {
    // Bodies reinsert themselves, taking their hosted colliders along; the second loop covers
    // colliders that own an object.
    for (Rigidbody* rb : bodies_) rb->reinsert();
    for (Collider* c : colliders_)
        if (c->object_) {
            extract(*c->object_);
            insert(*c->object_, c->gameObject()->layer(), static_cast<Kind>(c->builtKind_), c->builtTrigger_);
        }
}

// ---------------------------------------------------------------- lookups

Collider* PhysicsWorld::colliderOf(const btCollisionObject* o, int childIndex) const {
    if (!o) return nullptr;
    // User index 1 marks an object whose user pointer is a Rigidbody, 2 one whose pointer is a
    // Collider. The casts rely on that pairing. The child index matters just for bodies, where it
    // selects the collider within the compound.
    if (o->getUserIndex() == 1) return static_cast<Rigidbody*>(o->getUserPointer())->colliderAt(childIndex);
    if (o->getUserIndex() == 2) return static_cast<Collider*>(o->getUserPointer());
    return nullptr;
}

// A hosted collider takes its kind from the host. Otherwise the kind of its own object counts, and
// a negative builtKind_ reads as Static.
PhysicsWorld::Kind PhysicsWorld::kindOf(const Collider& c) const {
    if (c.host_) return c.host_->simulatedKinematic() ? Moving : Dynamic;
    return c.builtKind_ < 0 ? Static : static_cast<Kind>(c.builtKind_);
}

Rigidbody* PhysicsWorld::nearestBody(const Collider& c) {
    // The walk starts at the collider's own object, so a body beside the collider wins over one on
    // a parent. Bodies not in the world are passed over.
    for (Transform* t = &c.transform(); t; t = t->parent())
        for (Rigidbody* rb : t->gameObject()->GetComponents<Rigidbody>())
            if (rb->inWorld_) return rb;
    return nullptr;
}

Rigidbody* PhysicsWorld::cachedNearestBody(Collider& c) const {
    // A body that is skipped stays skipped (not in the world: a version bump ends that; being
    // destroyed: for good); the found one may start being destroyed.
    if (c.nearestStructure_ == Transform::structureStamp() && c.nearestBodies_ == bodiesVersion_ &&
        (!c.nearest_ || !c.nearest_->destroying()))
        return c.nearest_;
    // The result is stored with both stamps even when it is null, so colliders without a body skip
    // the walk up the hierarchy too.
    c.nearest_ = nearestBody(c);
    c.nearestStructure_ = Transform::structureStamp();
    c.nearestBodies_ = bodiesVersion_;
    return c.nearest_;
}

// ---------------------------------------------------------------- registration

void PhysicsWorld::addBody(Rigidbody& rb) {
    if (rb.inWorld_) return;
    // Bumped before the rehoming at the end, which would otherwise reuse cached nearest bodies
    // from before this one joined.
    ++bodiesVersion_;
    bodies_.push_back(&rb);
    rb.world_ = this;
    rb.create();
    rb.applySettings();
    insert(*rb.body_, rb.gameObject()->layer(), static_cast<Kind>(rb.filterKind()), false);
    rb.appliedLayer_ = rb.gameObject()->layer();
    // Must be set before rehomeBelow, since nearestBody skips bodies that are not in the world.
    rb.inWorld_ = true;
    rb.transform().Watch(changed_, rb, kBodyWatch);
    // A move requested before the body joined is queued now, so the next step's sync visits it.
    if (rb.movePosition_ || rb.moveRotation_) noteMove(rb);
    rehomeBelow(rb.transform());
}

// Joints on the body are released but stay registered. With inWorld_ cleared and the version
// bumped, the rehoming at the end hands the colliders to the next body up: with bodies on a parent
// and a child, removing the child's moves its colliders to the parent's. Those without another
// body get an object of their own.
void PhysicsWorld::removeBody(Rigidbody& rb) {
    if (!rb.inWorld_) return;
    for (Joint* j : joints_)
        if (j->involves(rb)) j->release();
    extract(*rb.body_);
    rb.inWorld_ = false;
    rb.transform().Unwatch(rb);
    // Both queues hold raw pointers, so the body must leave them before it can be destroyed.
    if (rb.moveNoted_) std::erase(moving_, &rb);
    rb.moveNoted_ = false;
    std::erase(recheckBodies_, &rb);
    ++bodiesVersion_;
    std::erase(bodies_, &rb);
    rehomeBelow(rb.transform());
}

// Adding a collider twice has no effect. The list and watcher are set up first, then rehome finds
// its body and gives it a shape and a place in Bullet.
void PhysicsWorld::addCollider(Collider& c) {
    if (std::find(colliders_.begin(), colliders_.end(), &c) != colliders_.end()) return;
    colliders_.push_back(&c);
    ++collidersVersion_;
    c.world_ = this;
    c.transform().Watch(changed_, c, kColliderWatch);
    rehome(c, false);
}

void PhysicsWorld::removeCollider(Collider& c) {
    auto it = std::find(colliders_.begin(), colliders_.end(), &c);
    if (it == colliders_.end()) return;
    colliders_.erase(it);
    // Lets syncEverything notice that a collider left while it was walking its copy of the list.
    ++collidersRemoved_;
    ++collidersVersion_;
    c.transform().Unwatch(c);
    std::erase(recheckColliders_, &c);
    c.recheck_ = false;
    if (c.host_) c.host_->detach(c);
    c.destroyOwnObject();
    c.attached_.reset();
    // With this cleared, adding the collider again makes rehome take the full path rather than
    // treat it as settled.
    c.homed_ = false;
    c.world_ = nullptr;
}

void PhysicsWorld::addJoint(Joint& j) {
    // Bumped even when the joint is already listed, which costs just one more sorting of
    // projectOrder_.
    ++jointsVersion_;
    if (std::find(joints_.begin(), joints_.end(), &j) == joints_.end()) joints_.push_back(&j);
    j.world_ = this;
    j.tryBuild();
}

void PhysicsWorld::removeJoint(Joint& j) {
    ++jointsVersion_;
    j.release();
    std::erase(joints_, &j);
    j.world_ = nullptr;
}

void PhysicsWorld::rehomeBelow(Transform& root) {
    // The matches are collected before the first rehome, so nothing it does to colliders_ can
    // disturb the walk.
    std::vector<Collider*> below;
    for (Collider* c : colliders_)
        if (c->transform().IsChildOf(&root)) below.push_back(c);
    for (Collider* c : below) rehome(*c, false);
}

// Moves a collider to where it belongs: into the compound of its nearest body, or into an object
// of its own if it is a trigger, insists on its own object or has no body above. attached_ records
// the nearest body in either case, so a trigger under a body has attached_ set but host_ null.
void PhysicsWorld::rehome(Collider& c, bool rebuildShape) {
    Rigidbody* body = cachedNearestBody(c);
    c.attached_ = body;
    Rigidbody* want = (c.isTrigger || c.alwaysOwnsObject()) ? nullptr : body;
    bool settled = c.homed_ && c.builtTrigger_ == c.isTrigger && want == c.host_;
    if (settled && !rebuildShape) {
        // The place is right but the kind may not be, for instance when the body above changed how
        // it moves. Reinsertion uses the built layer, as layer changes are handled in
        // refreshCollider.
        if (c.object_ && c.ownKind() != c.builtKind_) {
            extract(*c.object_);
            c.builtKind_ = c.ownKind();
            insert(*c.object_, c.builtLayer_, static_cast<Kind>(c.builtKind_), c.builtTrigger_);
        }
        return;
    }
    if (c.host_) c.host_->detach(c);
    c.destroyOwnObject();
    // Done after the collider has left its host or its own object, so neither still uses the shape
    // being dropped.
    if (rebuildShape) c.shape_.reset();
    c.builtTrigger_ = c.isTrigger;
    c.homed_ = true;
    if (want) {
        c.ensureShape(false);
        want->attach(c);
    } else {
        c.ensureShape(true);
        c.createOwnObject();
    }
}

void PhysicsWorld::refreshCollider(Collider& c) {
    Rigidbody* body = cachedNearestBody(c);
    Rigidbody* want = (c.isTrigger || c.alwaysOwnsObject()) ? nullptr : body;
    // A shape is stale when its key differs or when it was built for the other role: one built for
    // an object of its own is rebuilt once the collider joins a body, and the reverse.
    bool shapeStale = c.shapeKey() != c.builtKey_ || (want == nullptr) != c.builtForStatic_;
    if (want != c.host_ || c.isTrigger != c.builtTrigger_ || c.attached_.get() != body || shapeStale) {
        rehome(c, shapeStale);
        return;
    }
    if (c.host_) {
        c.host_->refreshChild(c);
        return;
    }
    if (!c.object_) return;
    int layer = c.gameObject()->layer();
    int kind = c.ownKind();
    // The built values are updated along with the reinsertion, so the next comparison finds them
    // equal and the object is not reinserted on every sync.
    if (layer != c.builtLayer_ || kind != c.builtKind_) {
        extract(*c.object_);
        c.builtLayer_ = layer;
        c.builtKind_ = kind;
        insert(*c.object_, layer, static_cast<Kind>(kind), c.builtTrigger_);
    }
    // Scale and pose come from the transform and the centre: both unchanged, nothing to redo.
    const Vector3 center = c.localCenter();
    const bool moved = !SameVector(center, c.refreshedCenter_);
    if (c.refreshedStamp_ == c.transform().changeStamp() && !moved) return;
    bool rescaled = c.applyScale();
    c.syncOwnObject(rescaled || moved);
    // The stamp is read after the scale and pose have been applied, and it is what colliderSettled
    // compares next time.
    c.refreshedStamp_ = c.transform().changeStamp();
    c.refreshedCenter_ = center;
}

// ---------------------------------------------------------------- stepping

void PhysicsWorld::SyncTransforms() { syncAll(false); }

// The checks below are the no-change paths of applySettings, refreshCollider and syncFromTransform,
// kept inline: queries sync many times a step and most objects have nothing to do.

bool PhysicsWorld::bodySettled(const Rigidbody& rb) {
    if (!rb.body_) return true;
    // Mass is compared just for bodies applied as non-kinematic: changing it from 1 to 5 on a
    // kinematic body leaves the body settled. Turning kinematic off then fails the first test, so
    // the settings are applied after all.
    return rb.isKinematic == rb.appliedKinematic_ && (rb.appliedKinematic_ || rb.mass == rb.appliedMass_) &&
           rb.useGravity == rb.appliedGravity_ && rb.constraints == rb.appliedConstraints_ &&
           rb.gameObject()->layer() == rb.appliedLayer_;
}

// Requires a host. Both stamps count, because the place in the compound depends on the collider's
// transform relative to the host's, and either can change alone.
bool PhysicsWorld::childSettled(const Collider& c) {
    const Vector3 center = c.localCenter();
    return c.refreshedStamp_ == c.transform().changeStamp() && c.refreshedHostStamp_ == c.host_->transform().changeStamp() &&
           SameVector(center, c.refreshedCenter_);
}

void PhysicsWorld::noteRecheck(Collider& c) {
    c.recheck_ = true;
    recheckColliders_.push_back(&c);
}

bool PhysicsWorld::colliderSettled(const Collider& c) const {
    // The stamps are tested before nearest_ is dereferenced. A body that left bumped
    // bodiesVersion_, so the short circuit keeps a pointer to a destroyed body from being read.
    if (c.nearestStructure_ != Transform::structureStamp() || c.nearestBodies_ != bodiesVersion_ ||
        (c.nearest_ && c.nearest_->destroying()))
        return false;
    Rigidbody* body = c.nearest_;
    Rigidbody* want = (c.isTrigger || c.alwaysOwnsObject()) ? nullptr : body;
    if (want != c.host_ || c.isTrigger != c.builtTrigger_ || c.attached_.get() != body) return false;
    if ((want == nullptr) != c.builtForStatic_ || c.shapeKey() != c.builtKey_) return false;
    if (c.host_) return childSettled(c);
    if (!c.object_) return true;
    return c.gameObject()->layer() == c.builtLayer_ && c.refreshedStamp_ == c.transform().changeStamp() && c.ownKind() == c.builtKind_ &&
           SameVector(c.localCenter(), c.refreshedCenter_);
}

// Joint changes are absent because both kinds of sync refresh all joints when moves are included.
PhysicsWorld::Versions PhysicsWorld::versions() const {
    return {PhysicsFieldWrites::count(), GameObject::layerStamp(), Transform::structureStamp(), bodiesVersion_,
            collidersVersion_, Object::destroyStamp()};
}

// Called after the versions have compared equal. That order matters: a collider that left has
// changed collidersVersion_, so mesh pointers it kept alive are not read.
bool PhysicsWorld::meshesUnchanged() const {
    for (const WatchedMesh& w : watchedMeshes_)
        if (w.mesh->version != w.version || w.mesh->vertices.size() != w.vertices) return false;
    return true;
}

// The flag keeps a body from being queued twice when several moves are requested before one step.
void PhysicsWorld::noteMove(Rigidbody& rb) {
    if (rb.moveNoted_) return;
    rb.moveNoted_ = true;
    moving_.push_back(&rb);
}

// Gives each item its position in its list, for inListOrder to use as a mark slot and sort key.
// The positions hold until the list's version changes.
void PhysicsWorld::reindex() {
    if (indexedBodies_ != bodiesVersion_) {
        for (size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->index_ = static_cast<int>(i);
        indexedBodies_ = bodiesVersion_;
    }
    if (indexedColliders_ != collidersVersion_) {
        for (size_t i = 0; i < colliders_.size(); ++i) colliders_[i]->index_ = static_cast<int>(i);
        indexedColliders_ = collidersVersion_;
    }
}

void PhysicsWorld::syncAll(bool withMoves) {
    // Queries and character moves sync many times a step, mostly with a few transforms moved and no
    // setting written: those syncs visit only what moved, in the order the whole walk would.
    if (syncedOnce_ && versions() == synced_ && meshesUnchanged()) syncChanged(withMoves);
    else syncEverything(withMoves);
}

// Relies on current indices and on each dirty item being in the whole list, since index_ addresses
// the marks directly.
template <class T>
void PhysicsWorld::inListOrder(std::vector<T*>& dirty, const std::vector<T*>& all, std::vector<unsigned char>& marks) {
    // Each once, in the order of the whole list. Few: sort them; many: pick them out of the list.
    marks.resize(all.size());
    size_t kept = 0;
    for (T* item : dirty)
        if (!marks[static_cast<size_t>(item->index_)]) {
            marks[static_cast<size_t>(item->index_)] = 1;
            dirty[kept++] = item;
        }
    dirty.resize(kept);
    // With 320 items in the list, 19 dirty ones are sorted (304 is below 320), while 20 lead to a
    // walk through the list.
    if (kept * 16 < all.size()) {
        std::sort(dirty.begin(), dirty.end(), [](const T* a, const T* b) { return a->index_ < b->index_; });
    } else {
        dirty.clear();
        for (T* item : all)
            if (marks[static_cast<size_t>(item->index_)]) dirty.push_back(item);
    }
    // Clears just the marks that were set, so a small sync does not pay for the whole array.
    for (T* item : dirty) marks[static_cast<size_t>(item->index_)] = 0;
}

void PhysicsWorld::syncChanged(bool withMoves) {
    reindex();
    dirtyBodies_.clear();
    dirtyColliders_.clear();
    // One transform can carry several watchers, such as a body and two colliders, and each is
    // queued by its tag.
    for (Transform* t : changed_.changed)
        for (const Transform::Watcher& w : t->watchers()) {
            if (w.tag == kBodyWatch) dirtyBodies_.push_back(static_cast<Rigidbody*>(w.who));
            else dirtyColliders_.push_back(static_cast<Collider*>(w.who));
        }
    changed_.Clear();
    dirtyColliders_.insert(dirtyColliders_.end(), recheckColliders_.begin(), recheckColliders_.end());
    dirtyBodies_.insert(dirtyBodies_.end(), recheckBodies_.begin(), recheckBodies_.end());
    // A query's sync leaves pending moves queued for the step, so a requested move does not take
    // effect early.
    if (withMoves) dirtyBodies_.insert(dirtyBodies_.end(), moving_.begin(), moving_.end());
    inListOrder(dirtyColliders_, colliders_, colliderMarks_);
    inListOrder(dirtyBodies_, bodies_, bodyMarks_);

    recheckBodies_.clear();
    for (Rigidbody* rb : dirtyBodies_)
        if (!bodySettled(*rb)) {
            rb->applySettings();
            if (!bodySettled(*rb)) recheckBodies_.push_back(rb);
        }
    for (Collider* c : recheckColliders_) c->recheck_ = false;
    recheckColliders_.clear();
    for (Collider* c : dirtyColliders_) {
        if (c->host_ && !c->recheck_) {
            // Settled by its last sync, and nothing but transforms changed since: only its place in
            // the compound can be out of date.
            c->host_->refreshChild(*c);
            if (!childSettled(*c)) noteRecheck(*c);
            continue;
        }
        if (!colliderSettled(*c)) refreshCollider(*c);
        if (!colliderSettled(*c)) noteRecheck(*c);
    }
    for (Rigidbody* rb : dirtyBodies_) {
        if (rb->transform().changeStamp() == rb->stamp_ && !(withMoves && (rb->movePosition_ || rb->moveRotation_))) {
            rb->moved_ = false;
            continue;
        }
        rb->syncFromTransform(withMoves);
    }
    if (withMoves) {
        for (Rigidbody* rb : moving_) rb->moveNoted_ = false;
        moving_.clear();
        for (Joint* j : joints_) j->refresh();
    }
    if (versions() == synced_) return;
    // A refresh changed what the walk reads (it should not): the next sync looks at everything.
    syncedOnce_ = false;
}

// Applies everything and then rebuilds what syncChanged relies on: the recheck lists, the watched
// meshes and the versions. Without that second half the next sync could not tell what is already
// up to date.
void PhysicsWorld::syncEverything(bool withMoves) {
    // Walks copies, since a call on the way may change the lists (a refilter, a rehome); the copies
    // reuse their storage, as queries and character moves sync many times a step.
    scratchBodies_.assign(bodies_.begin(), bodies_.end());
    for (Rigidbody* rb : scratchBodies_)
        if (!bodySettled(*rb)) rb->applySettings();
    // While this count stands still, the pointers in the copy are known to be registered and the
    // linear search is skipped. After a removal each one is looked up before it is dereferenced.
    const unsigned long long removedBefore = collidersRemoved_;
    scratchColliders_.assign(colliders_.begin(), colliders_.end());
    for (Collider* c : scratchColliders_)
        if (removedBefore == collidersRemoved_ || std::find(colliders_.begin(), colliders_.end(), c) != colliders_.end())
            if (!colliderSettled(*c)) refreshCollider(*c);
    for (Rigidbody* rb : bodies_) {
        if (!rb->body_) continue;
        if (rb->transform().changeStamp() == rb->stamp_ && !(withMoves && (rb->movePosition_ || rb->moveRotation_))) {
            rb->moved_ = false;
            continue;
        }
        rb->syncFromTransform(withMoves);
    }
    // Queries see no constraints: joints wait for the step's own sync.
    if (withMoves)
        for (Joint* j : joints_) j->refresh();

    // From here on the changed transforms say what the next syncs must look at.
    changed_.Clear();
    if (withMoves) {
        for (Rigidbody* rb : moving_) rb->moveNoted_ = false;
        moving_.clear();
    }
    // The queue of changed transforms is empty now, so whatever is still unsettled must be listed
    // here or the next short sync would pass it by.
    recheckBodies_.clear();
    for (Rigidbody* rb : bodies_)
        if (!bodySettled(*rb)) recheckBodies_.push_back(rb);
    for (Collider* c : recheckColliders_) c->recheck_ = false;
    recheckColliders_.clear();
    watchedMeshes_.clear();
    for (Collider* c : colliders_) {
        if (!colliderSettled(*c)) noteRecheck(*c);
        if (const Mesh* m = c->shapeMesh()) watchedMeshes_.push_back({m, m->version, m->vertices.size()});
    }
    // Sorting by address puts entries for a shared mesh side by side for unique: 40 colliders on
    // one mesh leave a single entry to check.
    std::sort(watchedMeshes_.begin(), watchedMeshes_.end(), [](const auto& a, const auto& b) { return a.mesh < b.mesh; });
    watchedMeshes_.erase(std::unique(watchedMeshes_.begin(), watchedMeshes_.end(),
                                     [](const auto& a, const auto& b) { return a.mesh == b.mesh; }),
                         watchedMeshes_.end());
    // Taken last, so counters bumped by this walk itself do not force another full one.
    synced_ = versions();
    syncedOnce_ = true;
}

void PhysicsWorld::OnFixedStep(float dt) {
    lastDt_ = dt;
    ++steps_;
    // Includes the pending moves and refreshes the joints, unlike a query's sync.
    syncAll(true);
    // Read after the sync, so velocities changed by it are included, and before the solver alters
    // them.
    for (Rigidbody* rb : bodies_) rb->preStepVelocity_ = rb->velocity();
    inStep_ = true;
    // With zero substeps Bullet advances once by exactly dt, without accumulating or interpolating
    // time. projectJoints runs inside this call through afterIntegrate.
    world_->stepSimulation(dt, 0, dt);
    inStep_ = false;
    // Poses reach the transforms before the contacts are updated, so contact calls see objects
    // where the step left them.
    writeBack();
    contacts_.Update(*this);
}

void PhysicsWorld::OnSceneLoading(const std::string&) {
    // When everything in the world goes with the old scene, its cached pairs go in one pass here:
    // otherwise each object's removal scans the whole pair cache twice for its own.
    for (Rigidbody* rb : bodies_)
        if (rb->gameObject()->engine().isPersistent(rb->gameObject())) return;
    for (Collider* c : colliders_)
        if (c->gameObject()->engine().isPersistent(c->gameObject())) return;
    // Returning true tells Bullet to remove the pair, so one pass empties the cache. This is
    // reached just when no body or collider belongs to a persistent object, whose pairs would be
    // lost as well.
    struct DropAll : btOverlapCallback {
        bool processOverlap(btBroadphasePair&) override { return true; }
    } drop;
    world_->getPairCache()->processAllOverlappingPairs(&drop, dispatcher_.get());
}

namespace {

// Components sorted by the depth of their objects, parents first; siblings keep their order.
template <class T>
std::vector<T*> ParentsFirst(const std::vector<T*>& items) {
    std::vector<std::pair<int, T*>> order;
    order.reserve(items.size());
    for (T* item : items) {
        int depth = 0;
        for (Transform* t = item->transform().parent(); t; t = t->parent()) ++depth;
        order.emplace_back(depth, item);
    }
    // Stability keeps registration order within a depth: a grandchild registered before roots A
    // and B has depths 2, 0, 0 and comes out as A, B, grandchild.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<T*> out;
    out.reserve(order.size());
    for (auto& [depth, item] : order) out.push_back(item);
    return out;
}

}  // namespace

// The order is cached and sorted again when a joint joins or leaves or the hierarchy changes. The
// stored joint version starts at 0 and the live one at 1, so the first call builds it.
void PhysicsWorld::projectJoints() {
    // Parents before children, so that a child is put back on where its parent has been put.
    if (projectOrderJoints_ != jointsVersion_ || projectOrderStructure_ != Transform::structureStamp()) {
        projectOrder_ = ParentsFirst(joints_);
        projectOrderJoints_ = jointsVersion_;
        projectOrderStructure_ = Transform::structureStamp();
    }
    for (Joint* j : projectOrder_) j->project();
}

void PhysicsWorld::writeBack() {
    // Parents before children; the order holds while the bodies and the hierarchy stay the same.
    if (writeOrderBodies_ != bodiesVersion_ || writeOrderStructure_ != Transform::structureStamp()) {
        writeOrder_ = ParentsFirst(bodies_);
        writeOrderBodies_ = bodiesVersion_;
        writeOrderStructure_ = Transform::structureStamp();
    }
    // Writing a parent's pose carries its children along, so a child body written afterwards still
    // ends at its own simulated pose. The stamp is recorded just for bodies whose writeBack
    // returns true.
    for (Rigidbody* rb : writeOrder_)
        if (rb->writeBack()) rb->recordStamp();
}

}  // namespace platform
