/*
 * Gives each render test its own engine, with rendering installed in the constructor before the
 * test can create objects. The helpers return raw pointers into that engine, so they must not be
 * used after the fixture is gone. SmallScreen just fills in a config, which also serves tests that
 * build their engine themselves.
 */
#pragma once
// A fresh headless engine with the render kind installed, and shortcuts to build objects.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Core.h"
#include "platform/render/Render.h"

namespace rendertest {

inline platform::EngineConfig SmallScreen(int w, int h) {
    platform::EngineConfig c;
    c.screenWidth = w;
    c.screenHeight = h;
    return c;
}

class RenderFixture : public ::testing::Test {
protected:
    explicit RenderFixture(platform::EngineConfig config = {}) : engine(config) { platform::render::Install(engine); }

    platform::GameObject* Make(const std::string& name, platform::Vector3 position = {}) {
        platform::GameObject* g = engine.CreateGameObject(name);
        g->transform().set_position(position);
        return g;
    }
    platform::Camera* MakeCamera(platform::Vector3 position, platform::Quaternion rotation = {}) {
        platform::GameObject* g = Make("Main Camera", position);
        g->set_tag("MainCamera");
        g->transform().set_rotation(rotation);
        return g->AddComponent<platform::Camera>();
    }

    platform::Engine engine;
};

}  // namespace rendertest
