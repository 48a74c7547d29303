// Blend shapes as morph targets, and per-renderer material instances.
#include "RenderFixture.h"

using namespace platform;

namespace {

class RenderRenderers : public rendertest::RenderFixture {
protected:
    // One triangle with two shapes, each a list of offsets per vertex. "mouthOpen" moves just the
    // first vertex, while "fat" moves all three, so the two overlap on vertex 0.
    std::shared_ptr<Mesh> Face() {
        auto m = std::make_shared<Mesh>();
        m->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
        m->normals = {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}};
        m->triangles = {0, 2, 1};
        m->blendShapes.push_back({"mouthOpen", {{0, -1, 0}, {0, 0, 0}, {0, 0, 0}}, {}});
        m->blendShapes.push_back({"fat", {{-1, 0, 0}, {1, 0, 0}, {0, 2, 0}}, {}});
        return m;
    }
};

TEST_F(RenderRenderers, BlendShapeWeightsMoveVerticesByWeightOverHundred) {
    auto* skin = Make("Face")->AddComponent<SkinnedMeshRenderer>();
    auto face = Face();
    skin->sharedMesh = face;
    EXPECT_EQ(skin->blendShapeCount(), 2);
    EXPECT_EQ(skin->drawMesh(), face);  // no weights yet: draws the mesh as it is

    skin->SetBlendShapeWeight(0, 50);
    skin->SetBlendShapeWeight(1, 100);
    EXPECT_FLOAT_EQ(skin->GetBlendShapeWeight(0), 50);
    std::shared_ptr<Mesh> drawn = skin->drawMesh();
    ASSERT_NE(drawn, face);
    // Offsets from both shapes add up: half of (0, -1, 0) plus all of (-1, 0, 0). The other two
    // vertices are moved by "fat" alone, from 1 to 2 in x and from 1 to 3 in y.
    EXPECT_EQ(drawn->vertices[0], Vector3(-1, -0.5f, 0));
    EXPECT_EQ(drawn->vertices[1], Vector3(2, 0, 0));
    EXPECT_EQ(drawn->vertices[2], Vector3(0, 3, 0));
    EXPECT_EQ(face->vertices[0], Vector3(0, 0, 0));  // the source is untouched

    // The first shape stays at 50 but does not touch vertex 1. That vertex must be back at its
    // source position, so weights are applied to the source and not on top of the last result.
    skin->SetBlendShapeWeight(1, 0);
    EXPECT_EQ(skin->drawMesh()->vertices[1], Vector3(1, 0, 0));  // a changed weight re-applies
}

TEST_F(RenderRenderers, BlendShapeIndexOutOfRangeIsIgnored) {
    LogCapture log;
    auto* skin = Make("Face")->AddComponent<SkinnedMeshRenderer>();
    skin->sharedMesh = Face();
    // With two shapes the valid indices are 0 and 1. One past the end and one below zero are both
    // logged and ignored, and reading such an index gives 0.
    skin->SetBlendShapeWeight(2, 100);
    skin->SetBlendShapeWeight(-1, 100);
    EXPECT_EQ(log.Count("out of range"), 2);
    EXPECT_FLOAT_EQ(skin->GetBlendShapeWeight(2), 0);
}

TEST_F(RenderRenderers, SkinnedRendererFallsBackToTheMeshFilter) {
    GameObject* g = Make("Face");
    // The skinned renderer gets no mesh of its own, so the count of 2 can come only from the
    // filter.
    g->AddComponent<MeshFilter>()->sharedMesh = Face();
    auto* skin = g->AddComponent<SkinnedMeshRenderer>();
    EXPECT_EQ(skin->blendShapeCount(), 2);
}

TEST_F(RenderRenderers, MaterialInstancesAreIndependentOfTheSharedOne) {
    auto shared = std::make_shared<Material>();
    shared->color = Color::White();
    auto* a = Make("A")->AddComponent<MeshRenderer>();
    auto* b = Make("B")->AddComponent<MeshRenderer>();
    a->set_sharedMaterial(shared);
    b->set_sharedMaterial(shared);

    // The first call makes the copy and puts it in the renderer's slot; later calls return that
    // same copy. The other renderer keeps the shared material.
    std::shared_ptr<Material> mine = a->material();
    ASSERT_NE(mine, shared);
    EXPECT_EQ(a->material(), mine);        // made once
    EXPECT_EQ(a->sharedMaterial(), mine);  // the renderer now uses its copy
    mine->color = Color::Red();
    EXPECT_EQ(shared->color, Color::White());
    EXPECT_EQ(b->sharedMaterial(), shared);

    a->set_sharedMaterial(shared);  // back to the shared one: the next material() copies again
    EXPECT_NE(a->material(), mine);
}

TEST_F(RenderRenderers, MaterialsCopiesEverySlot) {
    auto one = std::make_shared<Material>(), two = std::make_shared<Material>();
    auto* r = Make("R")->AddComponent<MeshRenderer>();
    r->sharedMaterials = {one, two};
    auto copies = r->materials();
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_NE(copies[0], one);
    EXPECT_NE(copies[1], two);
    // The vectors hold shared pointers, so equality means the same material objects: a second call
    // must not copy again.
    EXPECT_EQ(r->materials(), copies);
}

TEST_F(RenderRenderers, MeshFilterMakesPrimitivesAndOwnCopies) {
    GameObject* g = Make("Box");
    auto* f = g->AddComponent<MeshFilter>();
    f->primitive = "Cube";
    std::shared_ptr<Mesh> shared = f->currentMesh();
    ASSERT_TRUE(shared);
    // Six faces of two triangles, with three indices each.
    EXPECT_EQ(shared->triangles.size(), 36u);
    std::shared_ptr<Mesh> own = f->mesh();
    EXPECT_NE(own, shared);
    EXPECT_EQ(f->mesh(), own);
    // Writing to the filter's own copy must not reach the shared mesh.
    own->vertices[0] = {9, 9, 9};
    EXPECT_NE(shared->vertices[0], own->vertices[0]);

    LogCapture log;
    auto* bad = Make("Bad")->AddComponent<MeshFilter>();
    bad->primitive = "Teapot";
    // An unknown primitive name gives no mesh and an error that quotes the name, so callers must
    // be ready for null.
    EXPECT_EQ(bad->currentMesh(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"Teapot\""));
}

}  // namespace
