#pragma once
// A headless 540x960 engine with one screen-space canvas, and helpers to add elements and touch.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Core.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/UI.h"

namespace uitest {

using namespace platform;

inline EngineConfig screen540x960() {
    EngineConfig c;
    c.screenWidth = 540;
    c.screenHeight = 960;
    c.headless = true;
    return c;
}

class UiScene : public ::testing::Test {
protected:
    Engine engine{screen540x960()};
    GameObject* root = nullptr;
    Canvas* canvas = nullptr;

    void SetUp() override {
        root = engine.CreateGameObject("Canvas");
        canvas = root->AddComponent<Canvas>();
    }

    // An element with the given layout under `parent` (the canvas when null).
    RectTransform& Element(GameObject*& out, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
                           Vector2 pivot, Vector2 pos, Vector2 size, GameObject* parent = nullptr) {
        out = engine.CreateGameObject(name, &(parent ? parent : root)->transform());
        auto* rt = out->AddComponent<RectTransform>();
        rt->anchorMin = anchorMin;
        rt->anchorMax = anchorMax;
        rt->pivot = pivot;
        rt->anchoredPosition = pos;
        rt->sizeDelta = size;
        return *rt;
    }
    // A centred raycast-target image at a screen-space centre (canvas scale 1).
    Image* ImageAt(const std::string& name, Vector2 centre, Vector2 size, GameObject* parent = nullptr) {
        GameObject* go;
        Element(go, name, {0, 0}, {0, 0}, {0.5f, 0.5f}, centre, size, parent);
        return go->AddComponent<Image>();
    }

    void Touch(int id, TouchPhase phase, float x, float y) {
        InputSystem::Of(engine).FeedTouch(id, phase, x, y);
        engine.RunFrame();
    }
    void Tap(float x, float y, int id = 0) {
        Touch(id, TouchPhase::Began, x, y);
        Touch(id, TouchPhase::Ended, x, y);
    }
};

// The screen-space bounding box of an element.
inline Rect ScreenRect(const RectTransform& rt) {
    Vector2 c[4];
    EXPECT_TRUE(rt.GetScreenCorners(c));
    float x0 = c[0].x, y0 = c[0].y, x1 = c[0].x, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace uitest
