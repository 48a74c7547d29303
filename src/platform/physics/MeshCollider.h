#pragma once
// A collider from a mesh's vertices: a convex hull, or for a static collider that is not marked
// convex, the triangle mesh itself.
#include <functional>
#include <memory>

#include "platform/core/Mesh.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsField.h"

namespace platform {

class MeshCollider : public Collider {
public:
    PhysicsField<std::shared_ptr<Mesh>> sharedMesh;
    PhysicsField<bool> convex = false;

    // Finds the mesh an object shows when a mesh collider is added without one (set by the renderer).
    static std::function<std::shared_ptr<Mesh>(GameObject&)>& defaultMeshProvider();

    void Awake() override;

protected:
    std::unique_ptr<btCollisionShape> buildShape(bool staticHost) const override;
    ShapeKey shapeKey() const override;
    const Mesh* shapeMesh() const override { return sharedMesh.value().get(); }
};

}  // namespace platform
