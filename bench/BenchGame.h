#pragma once
// How every game benchmark starts the shipped game: the same seed, warnings kept off the terminal,
// and the boot run until the game scene is up.
#include <string>

#include "app/Game.h"
#include "platform/core/Engine.h"

namespace bench {

inline app::GameSetup BenchSetup(const std::string& dataDir, const std::string& assetsDir) {
    app::GameSetup setup;
    setup.dataDir = dataDir;
    setup.assetsDir = assetsDir;
    setup.seed = 7;
    setup.warningsToStderr = false;
    return setup;
}

inline platform::Engine& BootToGameScene(app::Game& game) {
    game.Start("Boot");
    platform::Engine& engine = game.engine();
    for (int i = 0; i < 600 && engine.activeSceneName() != "HandPhysics"; ++i) engine.RunFrame();
    return engine;
}

}  // namespace bench
