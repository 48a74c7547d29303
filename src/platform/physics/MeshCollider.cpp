/*
 * Turns a mesh into a Bullet collision shape and computes the key that identifies the mesh state
 * behind it. Awake fills in a missing mesh through a provider that other code can install.
 * buildShape then tries, in order, the exact triangles, a matching primitive and a convex hull,
 * and gives no shape when there is no mesh or it has no vertices.
 */
#include "platform/physics/MeshCollider.h"

#include <cstdint>

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/ConvexHullCache.h"
#include "platform/physics/PrimitiveMeshShape.h"

namespace platform {

RAGTAP_COMPONENT(MeshCollider, r) {
    r.Field("isTrigger", &MeshCollider::isTrigger);
    r.Field("sharedMesh", &MeshCollider::sharedMesh);
    r.Field("convex", &MeshCollider::convex);
}

namespace {
constexpr float kHullMargin = 0.01f;

std::unique_ptr<btCollisionShape> triangleShape(const Mesh& mesh) {
    auto data = std::make_unique<btTriangleMesh>();
    const auto& v = mesh.vertices;
    // Steps in whole triples, so leftover indices are dropped: 7 indices give 2 triangles. Indices
    // are not checked here, so trianglesValid must have passed first.
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        auto at = [&](size_t k) { return bt::ToBt(v[static_cast<size_t>(mesh.triangles[k])]); };
        data->addTriangle(at(i), at(i + 1), at(i + 2));
    }
    // Bullet's triangle shape only points at its triangles; this keeps them alive with it.
    struct Owning : btBvhTriangleMeshShape {
        // Bases are initialized before members, so the shape gets d.get() while d still owns the
        // triangles; only then do they move into data.
        explicit Owning(std::unique_ptr<btTriangleMesh> d) : btBvhTriangleMeshShape(d.get(), true), data(std::move(d)) {}
        std::unique_ptr<btTriangleMesh> data;
    };
    return std::make_unique<Owning>(std::move(data));
}

bool trianglesValid(const Mesh& mesh) {
    if (mesh.triangles.size() < 3) return false;
    for (int i : mesh.triangles)
        if (i < 0 || static_cast<size_t>(i) >= mesh.vertices.size()) return false;
    return true;
}
}  // namespace

std::function<std::shared_ptr<Mesh>(GameObject&)>& MeshCollider::defaultMeshProvider() {
    // Empty until something assigns it through the returned reference, which is why Awake tests it
    // before calling.
    static std::function<std::shared_ptr<Mesh>(GameObject&)> provider;
    return provider;
}

void MeshCollider::Awake() {
    if (!sharedMesh.value() && defaultMeshProvider()) sharedMesh = defaultMeshProvider()(*gameObject());
}

Collider::ShapeKey MeshCollider::shapeKey() const {
    const Mesh* mesh = sharedMesh.value().get();
    auto id = static_cast<double>(reinterpret_cast<std::uintptr_t>(mesh));
    // For the same mesh object with the same vertex count, an edit to its vertices or triangles
    // changes the key only through version.
    return {id, mesh ? static_cast<double>(mesh->version) : 0.0, mesh ? static_cast<double>(mesh->vertices.size()) : 0.0,
            convex ? 1.0 : 0.0, 0, 0};
}

std::unique_ptr<btCollisionShape> MeshCollider::buildShape(bool staticHost) const {
    const Mesh* mesh = sharedMesh.value().get();
    if (!mesh || mesh->vertices.empty()) return nullptr;
    // A moving body can only carry a convex shape; a static one may keep the exact triangles.
    if (!convex && staticHost && trianglesValid(*mesh)) return triangleShape(*mesh);
    // Convex colliders, moving hosts and static hosts with invalid triangles all come here, so bad
    // indices do not by themselves leave a collider without a shape.
    if (auto primitive = PrimitiveMeshShape::For(*mesh, kHullMargin)) return primitive;
    const std::vector<btVector3>& points = ConvexHullCache::PointsFor(mesh->vertices);
    // The stride is a whole btVector3, whose fourth float is padding. The hull copies the points,
    // so it does not rely on the cache afterwards.
    auto hull = std::make_unique<btConvexHullShape>(reinterpret_cast<const btScalar*>(points.data()),
                                                    static_cast<int>(points.size()), static_cast<int>(sizeof(btVector3)));
    hull->setMargin(kHullMargin);
    return hull;
}

}  // namespace platform
