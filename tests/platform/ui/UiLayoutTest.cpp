// Rect layout: anchors, pivot, position and size to screen rectangles; scale, rotation, canvas
// scaling, the two-way link with the Transform, and world-space canvases.
#include <cmath>

#include "UiTestScene.h"

using namespace platform;
using uitest::ScreenRect;

namespace {

class UILayout : public uitest::UiScene {};

void ExpectRect(const Rect& got, const Rect& want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.width, want.width, 1e-3f);
    EXPECT_NEAR(got.height, want.height, 1e-3f);
}

TEST_F(UILayout, AnchorsPivotPositionAndSizeGiveTheScreenRect) {
    struct Case { const char* what; Vector2 aMin, aMax, pivot, pos, size; Rect want; };
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {220, 455, 100, 50}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {430, 890, 100, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -60}, {20, 30, 500, 900}},
        {"bottom strip", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 100}, {200, 80}, {170, 100, 200, 80}},
        {"stretched width, pivot off centre", {0, 0.5f}, {1, 0.5f}, {0, 1}, {5, 0}, {-10, 40}, {5, 440, 530, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* go;
        RectTransform& rt = Element(go, c.what, c.aMin, c.aMax, c.pivot, c.pos, c.size);
        ExpectRect(ScreenRect(rt), c.want);
    }
}

TEST_F(UILayout, ChildrenFollowTheirParentsScaleAndRotation) {
    GameObject *parent, *child;
    RectTransform& p = Element(parent, "panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
    parent->transform().set_localScale({2, 2, 1});
    RectTransform& c = Element(child, "corner", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {20, 10}, parent);
    // The child's top-right sits on the parent's top-right: (270 + 200, 480 + 100).
    ExpectRect(ScreenRect(p), {70, 380, 400, 200});
    ExpectRect(ScreenRect(c), {430, 560, 40, 20});

    parent->transform().set_localEulerAngles({0, 0, 90});  // counter-clockwise quarter turn
    // The parent's top-right corner now lies at its top-left after the turn: (270 - 100, 480 + 200).
    Vector2 corners[4];
    ASSERT_TRUE(c.GetScreenCorners(corners));
    EXPECT_NEAR(corners[2].x, 170, 1e-3f);
    EXPECT_NEAR(corners[2].y, 680, 1e-3f);
}

TEST_F(UILayout, ReferenceResolutionScalesTheCanvas) {
    canvas->referenceResolution = {1080, 1920};
    canvas->matchWidthOrHeight = 0.5f;
    EXPECT_NEAR(canvas->scaleFactor(), 0.5f, 1e-6f);
    GameObject* go;
    RectTransform& rt = Element(go, "button", {0, 0}, {0, 0}, {0, 0}, {100, 200}, {300, 100});
    ExpectRect(ScreenRect(rt), {50, 100, 150, 50});
    // The canvas itself still spans the whole screen.
    ExpectRect(ScreenRect(canvas->rectTransform()), {0, 0, 540, 960});
}

TEST_F(UILayout, AnchoredPositionAndTransformStayInStepBothWays) {
    GameObject* go;
    RectTransform& rt = Element(go, "label", {0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100}, {50, 50});
    EXPECT_EQ(rt.get_anchoredPosition(), Vector2(100, 100));

    go->transform().set_position({300, 400, 0});  // a world write (the canvas is screen pixels)
    EXPECT_EQ(rt.get_anchoredPosition(), Vector2(300, 400));

    rt.set_anchoredPosition({10, 20});
    EXPECT_EQ(go->transform().position(), Vector3(10, 20, 0));

    rt.anchoredPosition = {30, 40};  // a plain field write, as a tween does
    ExpectRect(ScreenRect(rt), {5, 15, 50, 50});
}

TEST_F(UILayout, FramePassesFollowEachLayoutInputAfterQuietFrames) {
    // Passes leave elements whose inputs are unchanged alone: each input must still bring a change through.
    struct Case {
        const char* what;
        void (*write)(RectTransform& panel, RectTransform& tag);
        Vector2 local, anchored;  // the tag's local position and anchored position after the next frame
    };
    const Case cases[] = {
        {"parent size", [](RectTransform& p, RectTransform&) { p.sizeDelta = {300, 100}; }, {150, 50}, {0, 0}},
        {"anchors", [](RectTransform&, RectTransform& t) { t.anchorMin = t.anchorMax = {0, 0}; }, {-100, -50}, {0, 0}},
        {"anchored position", [](RectTransform&, RectTransform& t) { t.anchoredPosition = {5, 5}; }, {105, 55}, {5, 5}},
        {"transform", [](RectTransform&, RectTransform& t) { t.transform().set_localPosition({7, 8, 0}); }, {7, 8},
         {-93, -42}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject *panel, *tag;
        RectTransform& p = Element(panel, "panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
        RectTransform& t = Element(tag, "tag", {1, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {10, 10}, panel);
        engine.RunFrames(3);
        ASSERT_EQ(tag->transform().localPosition(), Vector3(100, 50, 0));
        c.write(p, t);
        engine.RunFrame();
        EXPECT_EQ(tag->transform().localPosition(), Vector3(c.local.x, c.local.y, 0));
        EXPECT_EQ(t.anchoredPosition, c.anchored);
        Destroy(panel);
        engine.RunFrame();
    }
}

TEST_F(UILayout, ASizeChangeReachesEveryLevelBelowAfterQuietFrames) {
    // Only the top element is written (or only the screen changes): the levels below must follow
    // through their parents' rectangles alone. Read without a sync, as the frame passes left them.
    GameObject *panel, *tag, *leaf;
    RectTransform& p = Element(panel, "panel", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Element(tag, "tag", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, panel);
    Element(leaf, "leaf", {1, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {10, 10}, tag);
    engine.RunFrames(3);
    ASSERT_EQ(leaf->transform().localPosition(), Vector3(260, 470, 0));

    engine.SetScreenSize(600, 1000);
    engine.RunFrame();
    EXPECT_EQ(leaf->transform().localPosition(), Vector3(290, 490, 0));

    engine.RunFrames(2);
    p.sizeDelta = {-100, -100};
    engine.RunFrame();
    EXPECT_EQ(leaf->transform().localPosition(), Vector3(240, 440, 0));
}

TEST_F(UILayout, ACanvasIsARootOnlyWhileNoCanvasIsAboveIt) {
    auto roots = [this] { return UISystem::Of(engine).canvases(); };
    GameObject* holder = engine.CreateGameObject("Holder");
    GameObject* popup = engine.CreateGameObject("Popup", &holder->transform());
    Canvas* inner = popup->AddComponent<Canvas>();
    engine.RunFrame();
    ASSERT_EQ(roots(), (std::vector<Canvas*>{canvas, inner}));

    Canvas* above = holder->AddComponent<Canvas>();  // a canvas appears above it
    EXPECT_EQ(roots(), (std::vector<Canvas*>{canvas, above}));
    Destroy(above);  // and goes again
    EXPECT_EQ(roots(), (std::vector<Canvas*>{canvas, inner}));
    engine.RunFrame();
    ASSERT_EQ(roots(), (std::vector<Canvas*>{canvas, inner}));
    popup->transform().SetParent(&root->transform());  // moved under the screen canvas
    EXPECT_EQ(roots(), (std::vector<Canvas*>{canvas}));
}

TEST_F(UILayout, ScreenPointToLocalPointIsExactUnderRotationAndScale) {
    GameObject* go;
    RectTransform& rt = Element(go, "dial", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    go->transform().set_localEulerAngles({0, 0, 30});
    go->transform().set_localScale({1.5f, 1.5f, 1});
    rt.Sync();
    Vector3 world = go->transform().TransformPoint({20, -10, 0});
    Vector2 local;
    ASSERT_TRUE(rt.ScreenPointToLocalPoint({world.x, world.y}, local));
    EXPECT_NEAR(local.x, 20, 1e-3f);
    EXPECT_NEAR(local.y, -10, 1e-3f);
}

TEST_F(UILayout, WorldSpaceCanvasIsSeenThroughTheProjection) {
    // A simple perspective: the camera at z = -10 looking along +z, 100 px per unit at z = 0.
    UISystem::Of(engine).SetWorldToScreen([](Vector3 w, Vector2& s) {
        float depth = w.z + 10;
        if (depth <= 0) return false;
        s = {270 + w.x * 1000 / depth, 480 + w.y * 1000 / depth};
        return true;
    });
    GameObject* world = engine.CreateGameObject("Bar");
    auto* wc = world->AddComponent<Canvas>();
    wc->renderMode = RenderMode::WorldSpace;
    world->transform().set_position({1, 0, 0});
    world->transform().set_localScale({0.01f, 0.01f, 0.01f});
    wc->rectTransform().sizeDelta = {100, 50};
    ExpectRect(ScreenRect(wc->rectTransform()), {320, 455, 100, 50});

    // Farther away it looks smaller, around the same projected centre line.
    world->transform().set_position({1, 0, 10});
    ExpectRect(ScreenRect(wc->rectTransform()), {295, 467.5f, 50, 25});

    // Behind the camera nothing can be hit.
    world->transform().set_position({1, 0, -20});
    Vector2 c[4];
    EXPECT_FALSE(wc->rectTransform().GetScreenCorners(c));
}

}  // namespace
