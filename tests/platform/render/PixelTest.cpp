// What the GL renderer draws, read back from pixels. Needs a display (the test script runs under
// xvfb-run); without one these tests are skipped.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "RenderFixture.h"
#include "platform/render/GlContext.h"
#include "platform/render/RoundMeshLod.h"

using namespace platform;

namespace {

// Draws into a hidden window and compares single pixels. Each test starts with a camera at z = -3
// looking along +z, a blue background and one directional light. A test builds its objects, runs a
// frame and reads the screen back. The GL context is open before the renderer is installed and
// outlives the engine.
class RenderPixels : public ::testing::Test {
protected:
    // Taller than wide, so the view is two thirds as wide as it is high. The tests' pixel
    // positions and the sizes in their comments follow from these numbers.
    static constexpr int W = 64, H = 96;

    void SetUp() override {
        std::string error;
        render::GlContextOptions o;
        o.width = W;
        o.height = H;
        o.hidden = true;
        o.vsync = false;
        gl = render::GlContext::Open(o, &error);
        // Skipping returns from here and the test body does not run, but TearDown still does. It
        // must therefore cope with an engine and a context that were never made.
        if (!gl) GTEST_SKIP() << "no display for GL: " << error;
        engine = std::make_unique<Engine>(rendertest::SmallScreen(W, H));
        renderer = &render::Install(*engine);
        GameObject* c = engine->CreateGameObject("Main Camera");
        c->set_tag("MainCamera");
        c->transform().set_position({0, 0, -3});
        camera = c->AddComponent<Camera>();
        camera->clearFlags = static_cast<int>(CameraClearFlags::SolidColor);
        camera->backgroundColor = Color::Blue();
        GameObject* sun = engine->CreateGameObject("Directional Light");
        sun->transform().set_rotation(Quaternion::Euler(0, 0, 0));  // shines along +z, onto faces looking at the camera
        sun->AddComponent<Light>();
        // These settings are static, so they outlive an engine. They are reset here and again in
        // TearDown, so that fog or a sky set by one test does not tint the next.
        RenderSettings::Reset();
    }
    void TearDown() override {
        // The pointer refers to a renderer installed on the engine, so it is dropped first. The
        // engine then goes while its GL context is still open.
        renderer = nullptr;
        engine.reset();
        RenderSettings::Reset();
        gl.reset();
    }

    // The size scales all three axes about the centre, so the face towards the camera lies at at.z
    // - size / 2: a unit cube at the origin has it at z = -0.5, 2.5 units from the camera.
    GameObject* Cube(Vector3 at, Color colour, float size = 1) {
        GameObject* g = engine->CreateGameObject("Cube");
        g->transform().set_position(at);
        g->transform().set_localScale({size, size, size});
        render::AddPrimitiveVisual(*g, "Cube");
        g->GetComponent<MeshRenderer>()->sharedMaterial()->color = colour;
        return g;
    }
    // The screen as it was last drawn.
    Color ScreenPixel(int x, int y) {
        // With no render texture active the read comes from the screen. x counts from the left and
        // y from the bottom. The target is a single pixel, so each call copies just that one.
        Texture2D t(1, 1, TextureFormat::RGB24);
        t.ReadPixels(Rect(static_cast<float>(x), static_cast<float>(y), 1, 1), 0, 0);
        return t.GetPixel(0, 0);
    }

    // Declared before the engine on purpose of order: members are destroyed in reverse, so the
    // context would go last even without TearDown.
    std::unique_ptr<render::GlContext> gl;
    std::unique_ptr<Engine> engine;
    Renderer* renderer = nullptr;
    Camera* camera = nullptr;
};

TEST_F(RenderPixels, RedCubeColoursTheCentre) {
    Cube({0, 0, 0}, Color::Red());
    engine->RunFrame();
    ASSERT_EQ(renderer->lastError(), "");
    Color centre = ScreenPixel(W / 2, H / 2);
    // Shading may leave the red a little under 1, so the lit face is checked against bounds. The
    // background is not shaded and can be compared exactly. The front face is about 33 pixels wide
    // around the centre, far from pixel (1, 1).
    EXPECT_GT(centre.r, 0.8f);
    EXPECT_LT(centre.g, 0.1f);
    EXPECT_LT(centre.b, 0.1f);
    EXPECT_EQ(ScreenPixel(1, 1), Color::Blue());  // the clear colour around it
}

TEST_F(RenderPixels, FogChangesADistantPixel) {
    // The near face is at z = 30, 33 units from the camera. With a density of 0.03, density times
    // distance is about 1, enough for the fog to change the colour clearly.
    Cube({0, 0, 40}, Color::White(), 20);
    engine->RunFrame();
    Color clearAir = ScreenPixel(W / 2, H / 2);
    RenderSettings::fog = true;
    RenderSettings::fogColor = Color::Green();
    RenderSettings::fogDensity = 0.03f;
    engine->RunFrame();
    Color foggy = ScreenPixel(W / 2, H / 2);
    EXPECT_GT(clearAir.r, 0.8f);
    // White has as much red as green. Mixing in green fog takes red away and leaves green, so red
    // must drop and end up below green.
    EXPECT_LT(foggy.r, clearAir.r - 0.3f);
    EXPECT_GT(foggy.g, foggy.r);
}

TEST_F(RenderPixels, RenderTextureReadBackEqualsTheScreen) {
    Cube({0.3f, -0.2f, 0}, Color(1, 0.5f, 0.2f));
    Cube({-1, 1, 2}, Color::Green());
    engine->RunFrame();
    Texture2D screen(W, H, TextureFormat::RGB24);
    screen.ReadPixels(Rect(0, 0, W, H), 0, 0);

    // The same size as the screen, so the camera keeps its aspect and both pictures can be
    // compared pixel by pixel.
    auto rt = std::make_shared<RenderTexture>(W, H, 16);
    camera->targetTexture = rt;
    camera->Render();
    // Cleared again so that the camera no longer draws into the texture. Reading is a separate
    // matter: the active render texture decides where ReadPixels takes its pixels from.
    camera->targetTexture = nullptr;
    RenderTexture::set_active(rt.get());
    Texture2D photo(W, H, TextureFormat::RGB24);
    photo.ReadPixels(Rect(0, 0, W, H), 0, 0);
    // The active texture is a static setting held by raw pointer here. It must be cleared before
    // rt goes, or a later screen read would still be directed at it.
    RenderTexture::set_active(nullptr);

    int differing = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) differing += screen.GetPixel(x, y) != photo.GetPixel(x, y);
    EXPECT_EQ(differing, 0);
    // Two empty pictures would be equal too. The first cube's front face runs from -0.2 to 0.8 in
    // x and from -0.7 to 0.3 in y, so it covers the centre, which must not be background.
    EXPECT_NE(photo.GetPixel(W / 2, H / 2), Color::Blue());
}

TEST_F(RenderPixels, SpriteDrawsItsPixels) {
    // A 4 x 2 texture: the sprite is its right half, red below and green above.
    auto tex = std::make_shared<Texture2D>(4, 2);
    // Point filtering keeps texels from blending, so the pixels can be compared with exact
    // colours, even near the white half that is not part of the sprite.
    tex->filterMode = FilterMode::Point;
    for (int x = 0; x < 4; ++x) {
        tex->SetPixel(x, 0, x < 2 ? Color::White() : Color::Red());
        tex->SetPixel(x, 1, x < 2 ? Color::White() : Color::Green());
    }
    tex->Apply();
    auto sprite = Sprite::Create(tex, Rect(2, 0, 2, 2));
    // Each of the sprite's texels covers 20 x 20 pixels: red from y = 10 to 30, green from 30 to
    // 50. The callback uses the local sprite by reference, so frames may be run with it only while
    // this test's locals exist.
    renderer->SetOverlay([&](int, int) { renderer->DrawSprite(*sprite, Rect(10, 10, 40, 40)); });
    engine->RunFrame();
    EXPECT_EQ(ScreenPixel(20, 20), Color::Red());
    EXPECT_EQ(ScreenPixel(40, 20), Color::Red());
    EXPECT_EQ(ScreenPixel(20, 45), Color::Green());
    EXPECT_EQ(ScreenPixel(5, 5), Color::Blue());  // outside the sprite
}

TEST_F(RenderPixels, MainTextureAndItsOffsetPickTheTexels) {
    // Left half red, right half green, on a quad filling the view.
    auto tex = std::make_shared<Texture2D>(2, 1);
    tex->filterMode = FilterMode::Point;
    tex->SetPixel(0, 0, Color::Red());
    tex->SetPixel(1, 0, Color::Green());
    tex->Apply();
    GameObject* quad = engine->CreateGameObject("Quad");
    // At a distance of 3 the view is about 2.3 units wide and 3.5 high, so the 4 x 4 quad
    // overfills it. The screen shows u from about 0.21 to 0.79, with the change from red to green
    // at the middle.
    quad->transform().set_localScale({4, 4, 1});
    render::AddPrimitiveVisual(*quad, "Quad");
    std::shared_ptr<Material> m = quad->GetComponent<MeshRenderer>()->material();
    // Unlit, so that the texel colours reach the screen unshaded and can be compared exactly.
    m->shader = "Unlit";
    m->mainTexture = tex;
    engine->RunFrame();
    EXPECT_EQ(ScreenPixel(W / 4, H / 2), Color::Red());
    EXPECT_EQ(ScreenPixel(3 * W / 4, H / 2), Color::Green());
    // Half a texture to the right: the left sample moves from u of about 0.36 to 0.86, out of the
    // red texel and into the green one.
    m->mainTextureOffset = {0.5f, 0};
    engine->RunFrame();
    EXPECT_EQ(ScreenPixel(W / 4, H / 2), Color::Green());
}

TEST_F(RenderPixels, SkyMaterialFillsTheBackground) {
    camera->clearFlags = static_cast<int>(CameraClearFlags::Skybox);
    auto sky = std::make_shared<Material>();
    sky->SetColor("_SkyColor", Color::Red());
    // Both colours are red, so the result does not depend on how the sky blends from one to the
    // other at the sampled height.
    sky->SetColor("_HorizonColor", Color::Red());
    RenderSettings::skybox = sky;
    engine->RunFrame();
    // Close to the top edge, well above the horizon of a level camera.
    EXPECT_EQ(ScreenPixel(W / 2, H - 2), Color::Red());
}

TEST_F(RenderPixels, OutlineFramesTheCubeWhileEnabled) {
    GameObject* cube = Cube({0, 0, 0}, Color::Red());
    auto* outline = cube->AddComponent<Outline>();
    outline->color = Color::Green();
    outline->width = 15;  // 6 pixels on this 96-pixel-high screen
    // Just right of the cube's front face edge.
    int x = static_cast<int>(camera->WorldToScreenPoint({0.5f, 0, -0.5f}).x) + 2;
    engine->RunFrame();
    EXPECT_EQ(ScreenPixel(x, H / 2), Color::Green());
    outline->set_enabled(false);
    engine->RunFrame();
    EXPECT_EQ(ScreenPixel(x, H / 2), Color::Blue());
    outline->set_enabled(true);
    // Turning the outline back on and changing its mode in one go also checks that the centre
    // still shows the cube's red, not the outline's colour.
    outline->set_outlineMode(OutlineMode::All);
    engine->RunFrame();
    EXPECT_EQ(ScreenPixel(x, H / 2), Color::Green());
    EXPECT_GT(ScreenPixel(W / 2, H / 2).r, 0.8f);  // the see-through outline leaves the cube itself
}

TEST_F(RenderPixels, OutlineFramesTheRenderersBelowItsObject) {
    GameObject* holder = engine->CreateGameObject("Holder");
    auto* outline = holder->AddComponent<Outline>();
    outline->color = Color::Green();
    outline->width = 15;
    GameObject* middle = engine->CreateGameObject("Middle");
    // Holder and middle have no mesh of their own. The outline on the holder must find the cube
    // two levels down, through an object that draws nothing.
    middle->transform().SetParent(&holder->transform());
    GameObject* cube = Cube({0, 0, 0}, Color::Red());
    cube->transform().SetParent(&middle->transform());
    // Worked out once: no step moves the cube in the world, since all its parents sit at the
    // origin, unrotated and unscaled.
    const int x = static_cast<int>(camera->WorldToScreenPoint({0.5f, 0, -0.5f}).x) + 2;
    struct Step {
        const char* what;
        std::function<void()> act;
        bool framed;
    };
    // The steps build on each other and must stay in this order. Each one undoes or changes what
    // the last one left, and the final one removes the outline for good.
    const Step steps[] = {
        {"a grandchild", [] {}, true},
        {"its renderer disabled", [&] { cube->GetComponent<MeshRenderer>()->set_enabled(false); }, false},
        {"its renderer enabled", [&] { cube->GetComponent<MeshRenderer>()->set_enabled(true); }, true},
        {"the middle deactivated", [&] { middle->SetActive(false); }, false},
        {"the middle activated", [&] { middle->SetActive(true); }, true},
        {"moved out from under it", [&] { cube->transform().SetParent(nullptr); }, false},
        {"put back as a child", [&] { cube->transform().SetParent(&holder->transform()); }, true},
        {"the outline destroyed", [&] { engine->Destroy(outline); }, false},
    };
    // One frame has to be enough for a change to show. In the step that moves the cube out from
    // under the holder, the cube is still drawn and just its ring goes; where the renderer or the
    // middle is off, both go.
    for (const Step& s : steps) {
        s.act();
        engine->RunFrame();
        EXPECT_EQ(ScreenPixel(x, H / 2), s.framed ? Color::Green() : Color::Blue()) << s.what;
    }
}

TEST_F(RenderPixels, WhatDrawsFollowsEnablesAndActivations) {
    GameObject* cube = Cube({0, 0, 0}, Color::Red());
    // Looked up while the light is enabled, and kept, since later steps turn it off and on again
    // through this pointer.
    Light* sun = engine->FindObjectOfType<Light>();
    engine->RunFrame();
    // The reference for the steps below. When everything is back on, the pixel must match it
    // exactly, so nothing may be left over from an earlier state.
    const Color lit = ScreenPixel(W / 2, H / 2);
    ASSERT_GT(lit.r, 0.8f);
    struct Step {
        const char* what;
        std::function<void()> act;
        bool drawn, litBySun;
    };
    // Steps run in order on the same cube, each starting from the state the previous one left.
    // litBySun counts only where the cube is drawn.
    const Step steps[] = {
        {"renderer disabled", [&] { cube->GetComponent<MeshRenderer>()->set_enabled(false); }, false, true},
        {"renderer enabled", [&] { cube->GetComponent<MeshRenderer>()->set_enabled(true); }, true, true},
        {"sun disabled", [&] { sun->set_enabled(false); }, true, false},
        {"sun enabled", [&] { sun->set_enabled(true); }, true, true},
        {"cube deactivated", [&] { cube->SetActive(false); }, false, true},
        {"cube activated", [&] { cube->SetActive(true); }, true, true},
        {"cube under an inactive parent", [&] {
             // The cube's own active flag stays set here; it disappears because of its parent. The
             // next step reaches this parent through the cube's transform, as the pointer is local
             // to this step.
             GameObject* hidden = engine->CreateGameObject("Hidden");
             hidden->SetActive(false);
             cube->transform().SetParent(&hidden->transform());
         }, false, true},
        {"parent activated", [&] { cube->transform().parent()->gameObject()->SetActive(true); }, true, true},
    };
    for (const Step& s : steps) {
        s.act();
        engine->RunFrame();
        const Color c = ScreenPixel(W / 2, H / 2);
        if (!s.drawn) EXPECT_EQ(c, Color::Blue()) << s.what;
        else if (s.litBySun) EXPECT_EQ(c, lit) << s.what;
        else EXPECT_LT(c.r, lit.r - 0.3f) << s.what;
    }
}

// Mirroring turns a mesh's faces round: drawn with the plain winding, a mirrored cube shows its
// inside, unlit, and its outline's hull covers it.
TEST_F(RenderPixels, MirroredObjectsDrawLikeTheirOriginal) {
    GameObject* plain = Cube({0, 0, 0}, Color::Red());
    engine->RunFrame();
    const Color expected = ScreenPixel(W / 2, H / 2);
    ASSERT_GT(expected.r, 0.8f);
    // Removed at once, so that it does not overlap the mirrored cubes and hide a wrong result
    // behind a right one.
    engine->DestroyImmediate(plain);
    auto near = [](Color a, Color b) {
        // Colours come back in steps of 1/255, about 0.004, so 0.01 allows a difference of two
        // steps per channel.
        return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f;
    };
    struct Case {
        const char* what;
        Vector3 scale;
        bool underMirroredParent, outlined;
    };
    // What matters is the sign of the product of the three scales. One or three negative factors
    // turn the faces round; two, as in (-1, -1, 1), cancel out and must keep the plain winding.
    const Case cases[] = {
        {"mirrored in x", {-1, 1, 1}, false, false},
        {"mirrored in y", {1, -1, 1}, false, false},
        {"mirrored in z", {1, 1, -1}, false, false},
        {"mirrored in all three", {-1, -1, -1}, false, false},
        {"mirrored twice: a turn", {-1, -1, 1}, false, false},
        {"under a mirrored parent", {1, 1, 1}, true, false},
        {"mirrored with an outline", {-1, 1, 1}, false, true},
    };
    for (const Case& c : cases) {
        GameObject* cube = Cube({0, 0, 0}, Color::Red());
        cube->transform().set_localScale(c.scale);
        GameObject* root = cube;
        if (c.underMirroredParent) {
            root = engine->CreateGameObject("Mirror");
            root->transform().set_localScale({-1, 1, 1});
            // Passing false keeps the local scale of 1, so the parent's -1 mirrors the cube.
            // Keeping the world pose instead would give the cube a local -1 and cancel the
            // mirroring.
            cube->transform().SetParent(&root->transform(), false);
        }
        if (c.outlined) {
            auto* outline = cube->AddComponent<Outline>();
            outline->color = Color::Green();
            outline->width = 15;
        }
        engine->RunFrame();
        EXPECT_TRUE(near(ScreenPixel(W / 2, H / 2), expected)) << c.what;
        // Destroys the topmost object: the mirror parent with its cube, or the cube itself when it
        // has no parent.
        engine->DestroyImmediate(root);
    }
}

// What lies past the screen's edge is skipped, but never what still reaches into it: a cube
// across the edge, and the outline of a small cube just outside, which is pushed out on screen.
TEST_F(RenderPixels, ThingsAtTheEdgeOfTheViewStillDraw) {
    // Half the view's width 3 units from the camera: 3 x 0.577 x 64 / 96, about 1.155. One pixel
    // is then about 0.036 units. The 30 degrees are half the camera's vertical field of view.
    const float halfWidth = 3 * std::tan(30 * Mathf::Deg2Rad) * W / H;  // at the cube's depth
    const float pixel = 2 * halfWidth / W;
    struct Case {
        const char* what;
        float size, gapPixels;  // the cube's near side this far past the right edge
        float outlineWidth;
        Color seen;
    };
    // The first cube starts 3 pixels inside the edge. The second starts 3 pixels outside and is
    // itself under 2 pixels wide, but its outline, twice as wide as the 15 that gives 6 pixels,
    // reaches 12 pixels and so comes back onto the screen.
    const Case cases[] = {
        {"a cube across the edge", 1, -3, 0, Color::Red()},
        {"the outline of a small cube just outside", 0.05f, 3, 30, Color::Green()},
    };
    for (const Case& c : cases) {
        GameObject* cube = Cube({halfWidth + c.gapPixels * pixel + c.size / 2, 0, 0}, Color::Red(), c.size);
        // The big cube's front face is nearer and falls outside the view; what shows at the edge
        // is its left side. That side faces away from the sun's direct light, so an unlit shader
        // is needed to see plain red.
        cube->GetComponent<MeshRenderer>()->sharedMaterial()->shader = "Unlit";
        if (c.outlineWidth > 0) {
            auto* outline = cube->AddComponent<Outline>();
            outline->color = Color::Green();
            outline->width = c.outlineWidth;
        }
        engine->RunFrame();
        EXPECT_EQ(ScreenPixel(W - 1, H / 2), c.seen) << c.what;
        engine->DestroyImmediate(cube);
    }
}

// An outline's ring covers its object's edge, so an outlined sphere may draw a step coarser: its
// flat sides fall further inside, and fewer pixels are its own.
TEST_F(RenderPixels, OutlinedSpheresDrawCoarserUnderTheirRing) {
    GameObject* ball = Cube({0, 0, 1.2f}, Color::Red());  // about 10 pixels in radius
    // Clearing the cube mesh makes the filter go by its primitive name, so the ball is the
    // built-in sphere, for which a coarser step can be chosen.
    ball->GetComponent<MeshFilter>()->sharedMesh = nullptr;
    ball->GetComponent<MeshFilter>()->primitive = "Sphere";
    ball->GetComponent<MeshRenderer>()->sharedMaterial()->shader = "Unlit";
    // Draws a new frame and counts the pure red pixels. The ball is unlit, so shading does not
    // keep any of its own pixels out of the count.
    auto red = [&] {
        engine->RunFrame();
        Texture2D t(W, H, TextureFormat::RGB24);
        t.ReadPixels(Rect(0, 0, W, H), 0, 0);
        int n = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) n += t.GetPixel(x, y) == Color::Red();
        return n;
    };
    const int plain = red();
    auto* outline = ball->AddComponent<Outline>();
    outline->color = Color::Green();
    outline->width = 15;
    const int ringed = red();
    EXPECT_LT(ringed, plain);
    // Coarser, but still the same ball: it may lose less than a tenth of its pixels.
    EXPECT_GT(ringed, plain * 9 / 10);
    outline->set_enabled(false);
    // The coarser step goes with the ring: once the outline is off, the next frame must be back to
    // the first count.
    EXPECT_EQ(red(), plain);
}

TEST_F(RenderPixels, SmallFarSpheresDrawCoarserAndCoverTheSamePixels) {
    // Draws a frame and returns which pixels are pure red, row by row from the bottom, so two
    // results can be compared pixel by pixel and not just by count.
    auto covered = [&] {
        engine->RunFrame();
        Texture2D t(W, H, TextureFormat::RGB24);
        t.ReadPixels(Rect(0, 0, W, H), 0, 0);
        std::vector<bool> red;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) red.push_back(t.GetPixel(x, y) == Color::Red());
        return red;
    };
    auto count = [](const std::vector<bool>& v) { return static_cast<int>(std::count(v.begin(), v.end(), true)); };
    // What the renderer would draw for it, asked the way the renderer asks.
    auto drawn = [&](GameObject* g) {
        auto* r = g->GetComponent<MeshRenderer>();
        // These arguments have to follow the renderer's own call. If that changes, the checks on
        // the chosen mesh would describe something the screen does not show.
        return render::RoundMeshLod::Pick(r->drawnPrimitive(), r->drawMesh(), g->transform().localToWorldMatrix(),
                                          camera->projectionMatrix() * camera->viewMatrix(), camera->projectionMatrix(), H,
                                          0.5f, r->nested());
    };
    // Counts indices, three to a triangle.
    const size_t fullTriangles = Mesh::Primitive("Sphere")->triangles.size();
    struct Case {
        const char* what;
        float distance;  // from the camera
        bool coarse;
        bool samePixels;  // else a few edge pixels differ: the coarse mesh is what drew
    };
    // A unit sphere at distance d is about 83 / d pixels wide on this screen: 16.6 at 5 and 8.3 at
    // 10. At 0.9 it is close enough that the full mesh has to be used.
    const Case cases[] = {
        {"about 16 pixels wide", 5, true, false},
        {"about 8 pixels wide", 10, true, true},
        {"filling the screen", 0.9f, false, true},
    };
    for (const Case& c : cases) {
        // The camera is at z = -3, so subtracting 3 turns the distance into a position: 5 becomes
        // z = 2.
        GameObject* ball = Cube({0, 0, c.distance - 3}, Color::Red());
        ball->GetComponent<MeshFilter>()->sharedMesh = nullptr;
        ball->GetComponent<MeshFilter>()->primitive = "Sphere";
        ball->GetComponent<MeshRenderer>()->sharedMaterial()->shader = "Unlit";
        std::shared_ptr<Mesh> own = ball->GetComponent<MeshFilter>()->currentMesh();
        // The pick returns the filter's own mesh when no coarser one will do, so a different
        // pointer means that a coarser mesh was chosen.
        EXPECT_EQ(drawn(ball) != own, c.coarse) << c.what;
        EXPECT_LE(drawn(ball)->triangles.size(), fullTriangles) << c.what;
        const std::vector<bool> coarsePixels = covered();
        // Its own mesh stays as made: colliders read it.
        EXPECT_EQ(own->triangles.size(), fullTriangles) << c.what;
        // An own copy is no longer the primitive as made: drawn as it is, the full mesh.
        std::shared_ptr<Mesh> copy = ball->GetComponent<MeshFilter>()->mesh();
        EXPECT_EQ(drawn(ball).get(), copy.get()) << c.what;
        const std::vector<bool> fullPixels = covered();
        EXPECT_GT(count(fullPixels), 0) << c.what;
        // The allowance is 8 percent and one pixel more. For the ball 8 pixels wide, with an area
        // of about 54 pixels, that is about 5 pixels.
        EXPECT_NEAR(count(coarsePixels), count(fullPixels), 0.08 * count(fullPixels) + 1) << c.what;
        // At 16 pixels the two pictures must differ, which shows that a coarser mesh really
        // reached the screen. In the other two cases they must be identical.
        EXPECT_EQ(coarsePixels == fullPixels, c.samePixels) << c.what;
        engine->DestroyImmediate(ball);
    }
    // A shape others sit in (eyes in a head) bears half the sag: at about 14 pixels across it is
    // drawn finer than a lone sphere of its size, yet coarser than its own mesh; close up, its own.
    GameObject* head = Cube({0, 0, 0}, Color::Red());
    head->GetComponent<MeshFilter>()->sharedMesh = nullptr;
    head->GetComponent<MeshFilter>()->primitive = "Sphere";
    GameObject* eye = Cube({0, 0, -0.45f}, Color::White(), 0.2f);
    // Having another shape below it is what makes the head count as nested.
    eye->transform().SetParent(&head->transform());
    auto* headRenderer = head->GetComponent<MeshRenderer>();
    ASSERT_TRUE(headRenderer->nested());
    // The same question for the same head, with just the nested flag turned off, so any difference
    // in the result comes from that flag.
    const size_t lone = render::RoundMeshLod::Pick("Sphere", headRenderer->drawMesh(), head->transform().localToWorldMatrix(),
                                                   camera->projectionMatrix() * camera->viewMatrix(),
                                                   camera->projectionMatrix(), H, 0.5f, false)
                            ->triangles.size();
    EXPECT_GT(drawn(head)->triangles.size(), lone);
    EXPECT_LT(drawn(head)->triangles.size(), fullTriangles);
    // 0.9 from the camera, the same distance as the ball that fills the screen above. The head is
    // still nested, but must now get its full mesh.
    head->transform().set_position({0, 0, -2.1f});
    EXPECT_EQ(drawn(head).get(), head->GetComponent<MeshFilter>()->currentMesh().get());
}

}  // namespace
