// Primitive meshes and normals: counts, bounds, unit normals and front faces winding clockwise.
#include <gtest/gtest.h>

#include "platform/core/Mesh.h"

using namespace platform;

namespace {

// One expected primitive: min and max are opposite corners of its bounding box, and Plane and Quad
// are flat along one axis.
struct Case {
    const char* kind;
    int triangles;  // -1: not fixed
    Vector3 min, max;
};

// Front faces wind clockwise seen from the front, so Cross(b - a, c - a) points outward.
void expectWindingFollowsNormals(const Mesh& m, const char* kind) {
    for (size_t t = 0; t < m.triangles.size(); t += 3) {
        int a = m.triangles[t], b = m.triangles[t + 1], c = m.triangles[t + 2];
        // Left unnormalised, since just the sign of the dot product counts. Its length is twice
        // the triangle's area, so the strict comparison also rejects triangles without area.
        Vector3 face = Vector3::Cross(m.vertices[b] - m.vertices[a], m.vertices[c] - m.vertices[a]);
        // On curved shapes the corner normals differ, and their sum stands for the general
        // direction of the face.
        Vector3 n = m.normals[a] + m.normals[b] + m.normals[c];
        ASSERT_GT(Vector3::Dot(face, n), 0) << kind << " triangle " << t / 3;
    }
}

TEST(RenderMesh, PrimitivesAreClosedSaneShapes) {
    const Case cases[] = {
        {"Cube", 12, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {"Sphere", -1, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {"Capsule", -1, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
        {"Cylinder", -1, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
        {"Plane", 200, {-5, 0, -5}, {5, 0, 5}},
        {"Quad", 2, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}},
    };
    for (const Case& c : cases) {
        auto m = Mesh::Primitive(c.kind);
        ASSERT_TRUE(m) << c.kind;
        EXPECT_EQ(m->name, c.kind);
        // Checked before the winding helper runs, because that reads indices in threes with no
        // bounds test.
        ASSERT_EQ(m->triangles.size() % 3, 0u);
        if (c.triangles >= 0) EXPECT_EQ(static_cast<int>(m->triangles.size() / 3), c.triangles) << c.kind;
        ASSERT_EQ(m->normals.size(), m->vertices.size());
        ASSERT_EQ(m->uv.size(), m->vertices.size());
        // ASSERT ends the test at the first bad index, so the helper below never reads outside the
        // vertices. The normals have the same count, so they are covered as well.
        for (int i : m->triangles) {
            ASSERT_TRUE(i >= 0 && i < static_cast<int>(m->vertices.size())) << c.kind;
        }
        for (Vector3 n : m->normals) {
            ASSERT_NEAR(n.magnitude(), 1, 1e-4f) << c.kind;
        }
        Vector3 lo = m->boundsMin(), hi = m->boundsMax();
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(lo[k], c.min[k], 1e-4f) << c.kind << " axis " << k;
            EXPECT_NEAR(hi[k], c.max[k], 1e-4f) << c.kind << " axis " << k;
        }
        expectWindingFollowsNormals(*m, c.kind);
    }
}

TEST(RenderMesh, EachCallGetsAPrimitiveOfItsOwn) {
    std::shared_ptr<Mesh> first = Mesh::Primitive("Sphere");
    // A copy by value, taken before vertex 0 is altered. If both calls shared one mesh, the second
    // would show (9, 9, 9) and differ from it.
    const std::vector<Vector3> shape = first->vertices;
    first->vertices[0] = {9, 9, 9};
    first->MarkChanged();
    std::shared_ptr<Mesh> second = Mesh::Primitive("Sphere");
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(second->vertices, shape);
}

TEST(RenderMesh, QuadFacesBackAndPlaneFacesUp) {
    EXPECT_EQ(Mesh::Primitive("Quad")->normals[0], Vector3::Back());
    EXPECT_EQ(Mesh::Primitive("Plane")->normals[0], Vector3::Up());
    // An unknown name gives a null pointer, not an exception, so callers have to test the result.
    EXPECT_EQ(Mesh::Primitive("Teapot"), nullptr);
}

TEST(RenderMesh, RecalculateNormalsOfAGroundGridPointUp) {
    // A 2 x 1 grid wound (v, v + w + 1, v + 1), (v + 1, v + w + 1, v + w + 2).
    Mesh m;
    // Rows of three, so the vertex at (x, z) has index z * 3 + x and vertex 4 is (1, 0, 1). For
    // triangle 0, 3, 1 the cross product is (0,0,1) x (1,0,0) = (0,1,0), which is up.
    for (int z = 0; z <= 1; ++z)
        for (int x = 0; x <= 2; ++x) m.vertices.push_back({static_cast<float>(x), 0, static_cast<float>(z)});
    m.triangles = {0, 3, 1, 1, 3, 4, 1, 4, 2, 2, 4, 5};
    unsigned before = m.version;
    m.RecalculateNormals();
    // The version must change with the normals, so that a holder of the old number can tell the
    // mesh is different.
    EXPECT_NE(m.version, before);
    ASSERT_EQ(m.normals.size(), 6u);
    for (Vector3 n : m.normals) EXPECT_EQ(n, Vector3::Up());
}

TEST(RenderMesh, RecalculateNormalsWeightsByAreaAndSurvivesBadInput) {
    Mesh m;
    // A big triangle facing -z and a small one facing +x share vertex 0.
    m.vertices = {{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {0, 0, 1}, {0, 1, 1}};
    // The unnormalised cross products are (0, 0, -100) for the big face and (1, 0, 0) for the
    // small one. Their sum at vertex 0 has a z of about -0.9999 once normalised, where equal
    // weights would give -0.71. The third triangle names vertex 99 of five, and must neither crash
    // nor disturb that result.
    m.triangles = {0, 1, 2, 0, 4, 3, 0, 1, 99};
    m.RecalculateNormals();
    EXPECT_LT(m.normals[0].z, -0.9f);  // the big face dominates
    EXPECT_NEAR(m.normals[0].magnitude(), 1, 1e-5f);
    // A mesh without vertices has no extent, and its bounds fall back to zero.
    EXPECT_EQ(Mesh().boundsMin(), Vector3::Zero());
}

}  // namespace
