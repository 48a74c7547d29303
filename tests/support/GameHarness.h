#pragma once
// Headless game for tests. Boots the same set-up as the ragtap binary (app::Game) on a fresh
// temporary data folder that is removed afterwards.
//
//   support::GameHarness h;                         // no scene data: build fixtures in code
//   auto* probe = h.Add<MyProbe>("Probe");          // an object with a component, in the scene
//   h.Touch(0, platform::TouchPhase::Began, 100, 200);
//   h.Step();                                       // one frame of 1/60 s
//   h.StepPhysics(59);                              // frames until 59 more physics steps ran
//   EXPECT_EQ(h.prefs().GetInt("totalLevel", 1), 2);
//   EXPECT_EQ(h.Events("Stage_Start").size(), 1u);
//   EXPECT_TRUE(h.log().Contains("vibrate 15 ms"));
//
//   support::HarnessOptions o;
//   o.assetsDir = support::SourceAssets();
//   support::GameHarness game(o);
//   game.LoadScene("Boot");                         // scenes from assets/ (needs the data layer)
//   game.Relaunch();                                // quit (prefs saved) and boot again, same data
#include <memory>
#include <string>
#include <vector>

#include "app/Game.h"
#include "platform/core/Core.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/Services.h"
#include "support/AnalyticsLine.h"
#include "support/TempDir.h"

namespace support {

struct HarnessOptions {
    std::string assetsDir;  // empty: no scene data; scenes are built in code
    std::string inputFile;  // an input script to replay
    uint64_t seed = 1;
    int screenWidth = 540;
    int screenHeight = 960;
};

// The source tree's assets folder.
std::string SourceAssets();
// Options for a game on the shipped scenes and templates.
HarnessOptions ShippedAssets(uint64_t seed = 1);

class GameHarness {
public:
    explicit GameHarness(HarnessOptions options = {});
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    app::Game& game() { return *game_; }
    platform::Engine& engine() { return game_->engine(); }
    const std::string& dataDir() const { return dir_.path(); }
    std::string DataFile(const std::string& name) const { return dir_ / name; }

    // ---- scenes and fixtures
    void LoadScene(const std::string& name);  // builds it now
    // The game scene on one stage as authored, every enemy of its template playing ("StageChange" "Off").
    void LoadStageWithEveryEnemy(int stage = 0);
    platform::GameObject* Create(const std::string& name, platform::Transform* parent = nullptr);
    template <class T> T* Add(const std::string& objectName) { return Create(objectName)->AddComponent<T>(); }

    // ---- time
    void Step(int frames = 1);
    void StepPhysics(int steps);         // throws if the physics clock does not move
    void StepSeconds(double realSeconds);  // whole frames covering that much real time

    // ---- input, applied at the next frame's start
    void Touch(int fingerId, platform::TouchPhase phase, float x, float y);
    void Tap(float x, float y, int fingerId = 0);  // Began, one frame, Ended, one frame

    // ---- what the game wrote
    platform::PrefsStore& prefs() { return game_->prefs(); }
    std::vector<AnalyticsLine> Analytics() const;
    std::vector<AnalyticsLine> Events(const std::string& name) const;
    std::vector<nlohmann::json> AttributionRecords() const;
    std::string LogFileText() const;
    const platform::LogCapture& log() const { return *capture_; }
    platform::LogCapture& log() { return *capture_; }
    platform::LocalAdMediation& ads() { return game_->services().localAds(); }

    // Quits this run (preferences saved) and boots a new one on the same data folder.
    void Relaunch();

private:
    void boot();
    HarnessOptions options_;
    TempDir dir_;
    std::unique_ptr<platform::LogCapture> capture_;
    std::unique_ptr<app::Game> game_;
};

}  // namespace support
