// Convex hulls for mesh colliders: simplified to a few dozen points, built once per vertex set.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "platform/core/Mesh.h"
#include "platform/physics/ConvexHullCache.h"

using namespace platform;

namespace {

// More than 100 source vertices make the 8 to 42 point range a real reduction. Containment is
// checked against the mesh's bounding box, widened by 1e-5 for rounding, so it catches a point
// pushed past an extent, not one slightly off a curved surface.
TEST(ConvexHullCache, RoundMeshesShrinkToAFewDozenPointsOnTheirSurface) {
    for (const char* kind : {"Sphere", "Capsule", "Cylinder"}) {
        auto mesh = Mesh::Primitive(kind);
        ASSERT_GT(mesh->vertices.size(), 100u) << kind;
        const auto& points = ConvexHullCache::PointsFor(mesh->vertices);
        EXPECT_GE(points.size(), 8u) << kind;
        EXPECT_LE(points.size(), 42u) << kind;
        Vector3 lo = mesh->boundsMin(), hi = mesh->boundsMax();
        for (const btVector3& p : points) {
            EXPECT_TRUE(p.x() >= lo.x - 1e-5f && p.x() <= hi.x + 1e-5f && p.y() >= lo.y - 1e-5f && p.y() <= hi.y + 1e-5f &&
                        p.z() >= lo.z - 1e-5f && p.z() <= hi.z + 1e-5f)
                << kind << " point outside the mesh";
        }
    }
}

TEST(ConvexHullCache, ACubeKeepsItsEightCornersAndEqualMeshesShareOneBuild) {
    auto a = Mesh::Primitive("Cube"), b = Mesh::Primitive("Cube");
    const size_t before = ConvexHullCache::size();
    const auto& first = ConvexHullCache::PointsFor(a->vertices);
    EXPECT_EQ(&ConvexHullCache::PointsFor(b->vertices), &first);  // another mesh, same vertices
    // The cube's points may be cached before this test runs, so growth has an upper bound and no
    // fixed value.
    EXPECT_LE(ConvexHullCache::size(), before + 1);
    // The set drops repeated points, so eight entries with coordinates of plus or minus 0.5 are
    // the eight distinct corners.
    std::set<std::tuple<float, float, float>> corners;
    for (const btVector3& p : first) corners.emplace(p.x(), p.y(), p.z());
    EXPECT_EQ(corners.size(), 8u);
    for (const auto& [x, y, z] : corners) {
        EXPECT_FLOAT_EQ(std::abs(x), 0.5f);
        EXPECT_FLOAT_EQ(std::abs(y), 0.5f);
        EXPECT_FLOAT_EQ(std::abs(z), 0.5f);
    }

    // The edit goes straight into the vertex array with no MarkChanged call, so the lookup has to
    // notice the new contents by itself.
    b->vertices[0].x += 0.25f;  // a changed mesh is a new vertex set
    EXPECT_NE(&ConvexHullCache::PointsFor(b->vertices), &first);
}

}  // namespace
