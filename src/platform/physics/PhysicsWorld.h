#pragma once
// The physics kind's system: owns the Bullet world, steps it once per engine physics step, keeps
// bodies and transforms in sync and delivers contact and trigger calls after each step.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/physics/ContactTracker.h"

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btCollisionObject;
class btConstraintSolver;
class btDiscreteDynamicsWorld;
struct btOverlapFilterCallback;

namespace platform {

class CharacterController;
class Collider;
class Engine;
class Joint;
class Mesh;
class Rigidbody;
class Transform;

class PhysicsWorld : public EngineSystem {
public:
    // How a collision object moves, as the pair filter and the contact rules see it.
    enum Kind { Static = 0, Moving = 1, Dynamic = 2 };  // Moving: kinematic, character, trigger on a moving object

    PhysicsWorld();
    ~PhysicsWorld() override;
    static PhysicsWorld& Of(Engine& engine);

    void OnFixedStep(float dt) override;
    void OnSceneLoading(const std::string& name) override;

    // ---- settings
    Vector3 gravity() const { return gravity_; }
    void set_gravity(Vector3 g);
    bool queriesHitTriggers = true;
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const;
    int collisionMask(int layer) const;
    int solverIterations() const;
    void set_solverIterations(int n);
    long long stepCount() const { return steps_; }
    float lastStep() const { return lastDt_; }

    // Applies pending transform writes, moves and field changes to Bullet (done before every step;
    // queries call it too, so they see this frame's writes).
    void SyncTransforms();

    // ---- Bullet
    btDiscreteDynamicsWorld& dynamics() const { return *world_; }
    Collider* colliderOf(const btCollisionObject* o, int childIndex) const;
    Kind kindOf(const Collider& c) const;
    const std::vector<Collider*>& colliders() const { return colliders_; }

    // ---- registration, called by the components
    void addBody(Rigidbody& rb);
    void removeBody(Rigidbody& rb);
    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    void addJoint(Joint& j);
    void removeJoint(Joint& j);
    void noteMove(Rigidbody& rb);  // a pending MovePosition or MoveRotation
    // (Re)inserts an object with its layer filter; removing first drops every cached pair.
    void insert(btCollisionObject& o, int layer, Kind kind, bool trigger);
    void extract(btCollisionObject& o);
    // Colliders at and below `root` look for their nearest body again.
    void rehomeBelow(Transform& root);

private:
    void rehome(Collider& c, bool rebuildShape);
    void syncAll(bool withMoves);
    void syncEverything(bool withMoves);  // looks at every body and collider
    void syncChanged(bool withMoves);     // only at those whose transforms moved, while no setting changed
    template <class T>
    static void inListOrder(std::vector<T*>& dirty, const std::vector<T*>& all, std::vector<unsigned char>& marks);
    void reindex();
    void refreshCollider(Collider& c);
    static bool bodySettled(const Rigidbody& rb);      // applySettings would do nothing
    bool colliderSettled(const Collider& c) const;     // refreshCollider would do nothing
    static bool childSettled(const Collider& c);       // its host's refreshChild would do nothing
    void noteRecheck(Collider& c);
    void writeBack();
    void projectJoints();  // after the bodies moved, inside the step
    void refilterAll();
    static Rigidbody* nearestBody(const Collider& c);
    Rigidbody* cachedNearestBody(Collider& c) const;  // nearestBody until the hierarchy or the bodies change

    std::unique_ptr<btCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btConstraintSolver> solver_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    ContactTracker contacts_;

    std::vector<Rigidbody*> bodies_;      // registration order (deterministic)
    std::vector<Collider*> colliders_;
    std::vector<Joint*> joints_;
    unsigned long long jointsVersion_ = 1;  // bumped when a joint joins or leaves
    std::vector<Joint*> projectOrder_;      // joints_ by depth in the hierarchy
    unsigned long long projectOrderJoints_ = 0, projectOrderStructure_ = 0;
    unsigned long long bodiesVersion_ = 1;    // bumped when a body joins or leaves
    unsigned long long collidersRemoved_ = 0;
    std::vector<Rigidbody*> scratchBodies_;    // syncAll's copies of the lists
    std::vector<Collider*> scratchColliders_;
    // What a sync reads besides transforms: while none of it changes, everything but the moved
    // transforms' bodies and colliders is as the last sync left it.
    struct Versions {
        unsigned long long fields, layers, structure, bodies, colliders, destroys;
        bool operator==(const Versions&) const = default;
    };
    Versions versions() const;
    // Meshes that mesh colliders' shapes are built from: an edit shows only in their version and size.
    struct WatchedMesh {
        const Mesh* mesh;
        unsigned version;
        size_t vertices;
    };
    std::vector<WatchedMesh> watchedMeshes_;  // each held by a collider while listed
    bool meshesUnchanged() const;
    Versions synced_{};
    bool syncedOnce_ = false;
    unsigned long long collidersVersion_ = 1;  // bumped when a collider joins or leaves
    unsigned long long indexedBodies_ = 0, indexedColliders_ = 0;
    Transform::ChangeQueue changed_;          // watched: every body's and collider's transform
    std::vector<Rigidbody*> moving_;          // bodies with a pending move
    std::vector<Rigidbody*> recheckBodies_;   // not settled by their last sync: looked at every time
    std::vector<Collider*> recheckColliders_;
    std::vector<Rigidbody*> dirtyBodies_;
    std::vector<Collider*> dirtyColliders_;
    std::vector<unsigned char> bodyMarks_, colliderMarks_;  // inListOrder's, all clear between calls
    std::vector<Rigidbody*> writeOrder_;  // bodies_ by depth in the hierarchy
    unsigned long long writeOrderBodies_ = 0, writeOrderStructure_ = 0;
    std::array<int, 32> matrix_{};        // row per layer: the layers it collides with
    Vector3 gravity_{0, -9.81f, 0};
    long long steps_ = 0;
    float lastDt_ = 0.02f;
    bool inStep_ = false;
};

}  // namespace platform
