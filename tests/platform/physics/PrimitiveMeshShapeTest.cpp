// Convex colliders on primitive meshes collide as Bullet's primitives, with the hull's outer surface.
#include <gtest/gtest.h>

#include <btBulletCollisionCommon.h>

#include "platform/core/Mesh.h"
#include "platform/physics/PrimitiveMeshShape.h"

using namespace platform;

namespace {

constexpr float kMargin = 0.01f;

struct PrimitiveCase {
    const char* mesh;
    int shapeType;
    btVector3 scale;
    btVector3 halfExtent;  // the scaled mesh's, plus the margin
};

class PrimitiveMeshShapes : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitiveMeshShapes, ReachTheScaledMeshPlusTheMarginAlongEveryAxis) {
    const PrimitiveCase c = GetParam();
    auto shape = PrimitiveMeshShape::For(*Mesh::Primitive(c.mesh), kMargin);
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->getShapeType(), c.shapeType);
    // As a collider rescales a box: margin off, scale, then a margin fitted to the size.
    shape->setMargin(0);
    shape->setLocalScaling(c.scale);
    shape->setMargin(0.04f);
    const auto& convex = static_cast<const btConvexShape&>(*shape);
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {1.0f, -1.0f}) {
            btVector3 dir(0, 0, 0);
            dir[axis] = sign;
            EXPECT_NEAR(convex.localGetSupportingVertex(dir).dot(dir), c.halfExtent[axis], 1e-5f)
                << c.mesh << " axis " << axis << " sign " << sign;
        }
}

INSTANTIATE_TEST_SUITE_P(
    Physics, PrimitiveMeshShapes,
    ::testing::Values(PrimitiveCase{"Cube", CUSTOM_POLYHEDRAL_SHAPE_TYPE, {0.32f, 0.2f, 0.2f}, {0.17f, 0.11f, 0.11f}},
                      PrimitiveCase{"Sphere", SPHERE_SHAPE_PROXYTYPE, {0.26f, 0.26f, 0.26f}, {0.14f, 0.14f, 0.14f}},
                      // unevenly scaled spheres take the largest axis, as sphere colliders do
                      PrimitiveCase{"Sphere", SPHERE_SHAPE_PROXYTYPE, {0.1f, 0.3f, 0.2f}, {0.16f, 0.16f, 0.16f}},
                      // the ends stay where the stretched mesh's are, the radius follows the cross scale
                      PrimitiveCase{"Capsule", CAPSULE_SHAPE_PROXYTYPE, {0.1f, 0.14f, 0.1f}, {0.06f, 0.15f, 0.06f}},
                      PrimitiveCase{"Capsule", CAPSULE_SHAPE_PROXYTYPE, {0.14f, 0.05f, 0.14f}, {0.08f, 0.08f, 0.08f}}),
    [](const ::testing::TestParamInfo<PrimitiveCase>& i) { return std::string(i.param.mesh) + std::to_string(i.index); });

TEST(PrimitiveMeshShape, OtherAndEditedMeshesKeepTheirHull) {
    EXPECT_EQ(PrimitiveMeshShape::For(*Mesh::Primitive("Cylinder"), kMargin), nullptr);
    auto edited = Mesh::Primitive("Cube");
    edited->vertices[0].x += 0.25f;
    edited->MarkChanged();
    EXPECT_EQ(PrimitiveMeshShape::For(*edited, kMargin), nullptr);
    auto renamed = Mesh::Primitive("Sphere");
    renamed->name = "Ball";
    EXPECT_EQ(PrimitiveMeshShape::For(*renamed, kMargin), nullptr);
}

}  // namespace
