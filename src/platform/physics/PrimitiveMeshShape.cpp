#include "platform/physics/PrimitiveMeshShape.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

// btBoxShape's inline getPlane trips GCC's uninitialised-use check once a subclass instantiates it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include "platform/physics/BulletConvert.h"
#pragma GCC diagnostic pop

namespace platform {

namespace {

enum class Kind { None, Box, Sphere, Capsule };

Kind kindOf(const Mesh& mesh) {
    Kind kind = Kind::None;
    if (mesh.name == "Cube") kind = Kind::Box;
    else if (mesh.name == "Sphere") kind = Kind::Sphere;
    else if (mesh.name == "Capsule") kind = Kind::Capsule;
    if (kind == Kind::None) return Kind::None;
    // A primitive whose vertices were since changed is an ordinary mesh.
    static std::map<std::string, std::shared_ptr<Mesh>> reference;
    auto& ref = reference[mesh.name];
    if (!ref) ref = Mesh::Primitive(mesh.name);
    if (ref->vertices.size() != mesh.vertices.size() ||
        std::memcmp(ref->vertices.data(), mesh.vertices.data(), mesh.vertices.size() * sizeof(Vector3)) != 0)
        return Kind::None;
    return kind;
}

// The unit cube scaled, rounded by `margin` outside its faces: the hull's shape exactly, at a
// box's cost. It meets other boxes through the general convex routine, as the hull did: Bullet's
// box-box routine gives a foot on a box floor its whole face at once and changes how a ragdoll stands.
class MeshBox : public btBoxShape {
public:
    explicit MeshBox(float margin) : btBoxShape(btVector3(0.5f, 0.5f, 0.5f)), margin_(margin) {
        m_shapeType = CUSTOM_POLYHEDRAL_SHAPE_TYPE;
        apply();
    }
    void setLocalScaling(const btVector3& s) override {
        m_localScaling = s.absolute();
        apply();
    }
    void setMargin(btScalar) override {}  // the margin is the hull's, outside the faces

private:
    void apply() {
        m_implicitShapeDimensions = m_localScaling * 0.5f;
        m_collisionMargin = margin_;
    }
    float margin_;
};

// The unit sphere mesh (diameter 1) scaled by the largest axis, as sphere colliders scale, plus the margin.
class MeshSphere : public btSphereShape {
public:
    explicit MeshSphere(float margin) : btSphereShape(0.5f + margin), margin_(margin) {}
    void setLocalScaling(const btVector3& s) override {
        btScalar u = s.absolute()[s.absolute().maxAxis()];
        setUnscaledRadius(0.5f * u + margin_);
        m_localScaling.setValue(1, 1, 1);
    }
    void setMargin(btScalar) override {}

private:
    float margin_;
};

// The unit capsule mesh (height 2, diameter 1, along y) scaled: the radius follows the larger
// cross scale, as capsule colliders scale, and the ends stay where the mesh's are.
class MeshCapsule : public btCapsuleShape {
public:
    explicit MeshCapsule(float margin) : btCapsuleShape(0.5f + margin, 1.0f), margin_(margin) { scale(btVector3(1, 1, 1)); }
    void setLocalScaling(const btVector3& s) override { scale(s.absolute()); }

private:
    void scale(const btVector3& s) {
        btConvexInternalShape::setLocalScaling(s);
        btScalar radius = 0.5f * std::max(s.x(), s.z()) + margin_;
        btScalar half = std::max(s.y() + margin_ - radius, btScalar(0));
        m_implicitShapeDimensions.setValue(radius, half, radius);
        m_collisionMargin = radius;
    }
    float margin_;
};

}  // namespace

std::unique_ptr<btCollisionShape> PrimitiveMeshShape::For(const Mesh& mesh, float margin) {
    switch (kindOf(mesh)) {
        case Kind::Box: return std::make_unique<MeshBox>(margin);
        case Kind::Sphere: return std::make_unique<MeshSphere>(margin);
        case Kind::Capsule: return std::make_unique<MeshCapsule>(margin);
        case Kind::None: break;
    }
    return nullptr;
}

}  // namespace platform
