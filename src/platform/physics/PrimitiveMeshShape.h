#pragma once
// The shape Bullet has for a primitive mesh (a box for the cube, a sphere, a capsule), so a
// convex collider on one costs what a primitive costs. Sized to the hull it replaces: the mesh's
// surface with the hull's margin outside it.
#include <memory>

#include "platform/core/Mesh.h"

class btCollisionShape;

namespace platform {

class PrimitiveMeshShape {
public:
    // The shape at unit scale (it takes the collider's scaling like the hull did), or null when
    // `mesh` is not an unchanged cube, sphere or capsule primitive.
    static std::unique_ptr<btCollisionShape> For(const Mesh& mesh, float margin);
};

}  // namespace platform
