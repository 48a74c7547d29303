#pragma once
// One run of the game, shared by main() and the tests: the data folder, the log file, the engine,
// preferences, services, input (and its script) and the scene data, set up in that order. The data
// folder is locked first: a second game on it throws AppError before reading or writing anything.
//   app::Game game(options);       // throws AppError for a folder or file it cannot use
//   game.Start("Boot");
//   game.RunHeadless(300);
//   game.Quit();                   // also done by the destructor; saves the preferences
#include <functional>
#include <memory>
#include <string>

#include "app/Options.h"
#include "platform/core/Engine.h"

namespace platform {
class PrefsStore;
class ServiceHub;
class InputSystem;
}  // namespace platform

namespace app {

class DataFolderLock;
class LogFile;

struct GameSetup {
    std::string dataDir;          // required
    std::string assetsDir;        // empty: no scene data installed (fixtures built in code)
    std::string inputFile;        // empty: no input script
    uint64_t seed = 0;
    int screenWidth = 540;
    int screenHeight = 960;
    bool warningsToStderr = true;
    bool headless = true;         // false: rendering and audio will be on (the window loop)

    static GameSetup From(const Options& options);  // a random seed when none was given
};

class Game {
public:
    explicit Game(const GameSetup& setup);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    platform::Engine& engine() { return *engine_; }
    platform::PrefsStore& prefs() { return *prefs_; }
    platform::ServiceHub& services() { return *services_; }
    platform::InputSystem& input() { return *input_; }
    const GameSetup& setup() const { return setup_; }
    std::string logPath() const;

    // Builds a scene now; throws AppError when it cannot be loaded.
    void Start(const std::string& scene);

    // The loop: before each frame `beforeFrame` runs (the window polls events and feeds input there)
    // and may change that frame's real duration (the fixed frame clock by default); it returns false
    // to stop. The loop also stops when the game asks to quit. Returns the frames run.
    using BeforeFrame = std::function<bool(Game&, float& realDelta)>;
    long long RunLoop(const BeforeFrame& beforeFrame);
    // N frames of the fixed clock.
    long long RunHeadless(long long frames);

    // Application-quit calls, then systems' quit (preferences saved). Once.
    void Quit();

private:
    void installSceneData();
    void readCollisionMatrix();

    GameSetup setup_;
    std::unique_ptr<DataFolderLock> lock_;  // first made, last let go
    std::unique_ptr<LogFile> log_;
    std::unique_ptr<platform::Engine> engine_;
    platform::PrefsStore* prefs_ = nullptr;
    platform::ServiceHub* services_ = nullptr;
    platform::InputSystem* input_ = nullptr;
    bool quit_ = false;
};

}  // namespace app
