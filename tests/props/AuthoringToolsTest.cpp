// The texture down-sampler and the ground mesh tool.
#include <gtest/gtest.h>

#include "platform/render/Render.h"
#include "props/GroundGenerator.h"
#include "props/TexturePixelator.h"
#include "support/GameHarness.h"

namespace {

using namespace platform;
using game::GroundGenerator;
using game::TexturePixelator;

// Left half red, right half blue.
std::shared_ptr<Texture2D> TwoTone(int size) {
    auto t = std::make_shared<Texture2D>(size, size);
    // At size 512 the seam lies between column 255 (red) and column 256 (blue), and every row is
    // the same, so a test can sample at any height.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) t->SetPixel(x, y, x < size / 2 ? Color(1, 0, 0, 1) : Color(0, 0, 1, 1));
    t->Apply();
    return t;
}

// Members are built in declaration order, so the harness must stand before the object it creates.
// The raw pointers belong to the engine and dangle once the object is destroyed; source is shared
// with the material.
struct PixelScene {
    support::GameHarness h;
    GameObject* object = h.Create("Sign");
    MeshRenderer* renderer = nullptr;
    std::shared_ptr<Texture2D> source = TwoTone(512);
    TexturePixelator* pixelator = nullptr;
    explicit PixelScene(int width = 128) {
        object->AddComponent<MeshFilter>()->primitive = "Quad";
        renderer = object->AddComponent<MeshRenderer>();
        auto textured = std::make_shared<Material>();
        textured->mainTexture = source;
        // Slot 0 has a picture and slot 1 has none, so one object shows both the copying and the
        // warning.
        renderer->sharedMaterials = {textured, std::make_shared<Material>()};
        pixelator = object->AddComponent<TexturePixelator>();
        // Set before the step, because the component does its first resizing there. The height
        // keeps its default, which the first test expects to be 128.
        pixelator->textureWidth = width;
        h.Step();
    }
    // Casting an empty pointer gives an empty pointer, so an untextured slot returns nullptr
    // instead of failing.
    std::shared_ptr<Texture2D> shown(int slot) {
        return std::dynamic_pointer_cast<Texture2D>(renderer->materials()[static_cast<size_t>(slot)]->mainTexture);
    }
};

TEST(TexturePixelator, TexturedSlotsGetASmallCopyAndTheOthersAWarning) {
    PixelScene s;
    auto small = s.shown(0);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->width(), 128);
    EXPECT_EQ(small->height(), 128);
    EXPECT_EQ(small->format(), TextureFormat::RGB24);
    // Going from 512 to 128 is four to one: column 10 stems from about source column 40 (red) and
    // column 118 from about 472 (blue). Both lie well away from the seam at 64, where scaling may
    // mix the colours.
    EXPECT_GT(small->GetPixel(10, 64).r, 0.9f);  // the picture survives the scaling
    EXPECT_GT(small->GetPixel(118, 64).b, 0.9f);
    EXPECT_EQ(s.shown(1), nullptr);
    EXPECT_EQ(s.h.log().Count("マテリアル 1 "), 1);
    EXPECT_EQ(s.h.log().Count("マテリアル 0 "), 0);
    EXPECT_EQ(s.source->width(), 512);  // the authored texture is copied, never touched
    EXPECT_NE(s.pixelator->originalTextures[0], s.source);
}

TEST(TexturePixelator, ANonPositiveSizeLogsTheErrorAndLeavesTheSlotUntextured) {
    PixelScene s(0);
    EXPECT_TRUE(s.h.log().Contains(LogLevel::Error, "テクスチャの幅と高さは1以上である必要があります。"));
    EXPECT_EQ(s.renderer->materials()[0]->mainTexture, nullptr);
    // The original is kept even when no small texture could be made; only the slot ends up empty.
    EXPECT_TRUE(s.pixelator->originalTextures[0]);
    EXPECT_FALSE(s.pixelator->GenerateLowResolutionTexture(nullptr));
}

TEST(TexturePixelator, ValidationRebuildsAtTheNewSizeAndFreesTheReplacedTexture) {
    PixelScene s;
    // Holding a shared pointer keeps the C++ object alive after the component drops it, so
    // destroyed() can still be asked. It reports the engine's destruction, not the loss of the
    // last reference.
    auto first = s.shown(0);
    s.pixelator->textureWidth = 32;
    s.pixelator->textureHeight = 16;
    ASSERT_TRUE(Engine::CallMethod(*s.pixelator, "OnValidate"));
    auto second = s.shown(0);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->width(), 32);
    EXPECT_EQ(second->height(), 16);
    EXPECT_TRUE(first->destroyed());
    // Taken before Destroy, because the component must not be read once its object is gone.
    auto original = s.pixelator->originalTextures[0];
    s.h.engine().Destroy(s.object);
    s.h.Step();
    EXPECT_TRUE(second->destroyed());
    EXPECT_TRUE(original->destroyed());
    EXPECT_FALSE(s.source->destroyed());
}

TEST(TexturePixelator, ValidationBeforeTheFirstRunDoesNothing) {
    support::GameHarness h;
    GameObject* o = h.Create("Sign");
    o->AddComponent<MeshRenderer>();
    auto* p = o->AddComponent<TexturePixelator>();
    p->OnValidate();
    EXPECT_TRUE(p->resizedTextures.empty());
}

TEST(GroundGenerator, TheGridIsRowByRowAndEachQuadTwoClockwiseTriangles) {
    support::GameHarness h;
    GameObject* g = h.Create("Ground");
    auto* filter = g->AddComponent<MeshFilter>();
    auto* ground = g->AddComponent<GroundGenerator>();
    ground->width = 2;
    ground->height = 1;
    ASSERT_TRUE(Engine::CallMethod(*ground, "生成"));
    ASSERT_EQ(ground->vertices.size(), 6u);
    // The grid has (2 + 1) * (1 + 1) = 6 vertices, and column x of row z has index x + 3 * z. The
    // first quad has corners 0, 1, 3 and 4, split into 0-3-1 and 1-3-4; reversing that order would
    // turn the face downwards.
    EXPECT_EQ(ground->triangles, (std::vector<int>{0, 3, 1, 1, 3, 4, 1, 4, 2, 2, 4, 5}));
    EXPECT_EQ(ground->vertices[4].x, 1);
    EXPECT_EQ(ground->vertices[4].z, 1);
    EXPECT_EQ(filter->currentMesh(), ground->mesh);
    EXPECT_EQ(ground->mesh->vertices.size(), 6u);
    EXPECT_EQ(ground->mesh->normals.size(), 6u);
    EXPECT_GT(ground->mesh->normals[0].y, 0);  // the front faces up
    EXPECT_TRUE(Engine::CallMethod(*ground, "保存"));
}

TEST(GroundGenerator, AWholeNumberNoiseStepIsFlatAFractionalOneGivesRelief) {
    support::GameHarness h;
    GameObject* g = h.Create("Ground");
    g->AddComponent<MeshFilter>();
    auto* ground = g->AddComponent<GroundGenerator>();
    ground->GenerateMesh();
    // The default grid is 10 by 10 quads: 11 * 11 = 121 vertices and 100 * 2 * 3 = 600 indices.
    ASSERT_EQ(ground->vertices.size(), 121u);
    EXPECT_EQ(ground->triangles.size(), 600u);
    // Reads the component's current vertices at each call, so the same lambda measures the grid
    // before and after the rebuild.
    auto spread = [&] {
        float lo = 1e9f, hi = -1e9f;
        for (const Vector3& v : ground->vertices) lo = std::min(lo, v.y), hi = std::max(hi, v.y);
        return hi - lo;
    };
    EXPECT_LT(spread(), 1e-4f);
    // Kept aside because the next GenerateMesh overwrites ground->mesh.
    const auto first = ground->mesh;
    ground->noiseScale = 0.23f;
    ground->GenerateMesh();
    EXPECT_GT(spread(), 0.3f);
    EXPECT_NE(ground->mesh, first);  // a new build replaces the mesh
    for (const Vector3& v : ground->vertices) {
        EXPECT_GE(v.y, 0);
        EXPECT_LE(v.y, 2);
    }
}

}  // namespace
