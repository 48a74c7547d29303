// Material and mesh files: what they give, and errors that name the file and the key.
#include <gtest/gtest.h>

#include "platform/core/Asset.h"
#include "platform/render/AssetLoaders.h"
#include "platform/render/Material.h"

using namespace platform;

namespace {

// The path is only a label passed along with the text; no such file is opened. Only AssetError is
// caught, so an exception of another type escapes and fails the test.
void expectError(const std::string& json, const std::string& fragment, bool mesh = false) {
    try {
        if (mesh) render::MeshFromJson(json, "assets/x.json");
        else Material::FromJson(json, "assets/x.json");
        ADD_FAILURE() << "no error for " << json;
    } catch (const AssetError& e) {
        std::string what = e.what();
        EXPECT_NE(what.find("assets/x.json"), std::string::npos) << what;
        EXPECT_NE(what.find(fragment), std::string::npos) << what;
    }
}

TEST(RenderAssets, MaterialFileGivesColourOffsetAndMode) {
    auto m = Material::FromJson(R"({"color": "#ff8000", "mainTextureOffset": [0.5, 0], "renderMode": "Transparent",
                                    "colors": {"_HorizonColor": [0, 0, 1]}})", "m.json");
    // The green byte 80 in hex is 128, and 128 / 255 is about 0.502, not exactly one half.
    EXPECT_NEAR(m->color.g, 128 / 255.0f, 1e-6f);
    EXPECT_EQ(m->mainTextureOffset, Vector2(0.5f, 0));
    EXPECT_TRUE(m->transparent());
    EXPECT_EQ(m->GetColor("_HorizonColor"), Color::Blue());
    // The name _Color reads the color field, while _HorizonColor came from the colors table.
    EXPECT_EQ(m->GetColor("_Color"), m->color);
}

TEST(RenderAssets, MaterialErrorsNameFileAndKey) {
    expectError("[1]", "one JSON object");
    // The text ends after its single character, so the error lies one past it, at column 2.
    expectError("{", "not valid JSON at line 1, column 2");
    expectError(R"({"colour": [1, 0, 0]})", "\"colour\"");
    expectError(R"({"color": [1, 0]})", "\"color\"");
    // The length is right and just the last digit is wrong, so the digit check has to report it.
    expectError(R"({"color": "#12345g"})", "hex digit");
    expectError(R"({"renderMode": "Glass"})", "\"Glass\"");
    // Needed before the next case, which makes the material load another asset.
    render::RegisterAssetLoaders();
    expectError(R"({"mainTexture": "textures/none-such.png"})", "none-such.png");
}

TEST(RenderAssets, MeshFileWithBlendShapes) {
    auto m = render::MeshFromJson(R"({"vertices": [[0,0,0],[0,1,0],[1,0,0]], "triangles": [0,1,2],
        "blendShapes": [{"name": "smile", "deltaVertices": [[0,0,0],[0,0.1,0],[0,0,0]]}]})", "face.json");
    EXPECT_EQ(m->blendShapeCount(), 1);
    EXPECT_EQ(m->blendShapes[0].name, "smile");
    ASSERT_EQ(m->normals.size(), 3u);  // computed
    // Cross((0,1,0), (1,0,0)) is (0,0,-1), which is Back.
    EXPECT_EQ(m->normals[0], Vector3::Back());
}

TEST(RenderAssets, MeshErrorsNameFileAndProblem) {
    expectError(R"({"triangles": []})", "\"vertices\" is missing", true);
    // The count of three is valid, but with one vertex the only allowed index is 0.
    expectError(R"({"vertices": [[0,0,0]], "triangles": [0, 0, 3]})", "index 3", true);
    expectError(R"({"vertices": [[0,0,0]], "triangles": [0, 0]})", "multiple of 3", true);
    expectError(R"({"vertices": [[0,0,0],[1,1,1]], "triangles": [], "uv": [[0,0]]})", "\"uv\" has 1", true);
}

TEST(RenderAssets, PrimitiveNamesLoadAsMeshes) {
    render::RegisterAssetLoaders();
    auto cube = Assets::Load<Mesh>("Cube");
    ASSERT_TRUE(cube);
    // Six faces of two triangles with three indices each make 36.
    EXPECT_EQ(cube->triangles.size(), 36u);
    // Compares pointers: both loads must return the same object.
    EXPECT_EQ(Assets::Load<Mesh>("primitive:Cube"), Assets::Load<Mesh>("primitive:Cube"));  // cached
}

}  // namespace
