/*
 * Drives one game instance from test code. Booting builds it on the temporary folder, the step
 * functions advance it through the engine's RunFrame, and the readers parse the files in that
 * folder afresh on every call. A relaunch replaces the game but keeps the folder and the log
 * capture.
 */
#include "support/GameHarness.h"

#include <cmath>
#include <fstream>
#include <stdexcept>

#include "app/Options.h"

namespace support {

std::string SourceAssets() { return app::DefaultAssetsDir(); }

HarnessOptions ShippedAssets(uint64_t seed) {
    HarnessOptions o;
    o.assetsDir = SourceAssets();
    o.seed = seed;
    return o;
}

GameHarness::GameHarness(HarnessOptions options)
    : options_(std::move(options)), capture_(std::make_unique<platform::LogCapture>()) {
    // The log capture already exists here, so it is in place before the game starts.
    boot();
}

GameHarness::~GameHarness() {
    // The game goes first, while the capture and the folder still exist; the folder is deleted
    // afterwards, when the member dir_ is destroyed.
    game_.reset();
    capture_.reset();
}

void GameHarness::boot() {
    app::GameSetup s;
    s.dataDir = dir_.path();
    s.assetsDir = options_.assetsDir;
    s.inputFile = options_.inputFile;
    s.seed = options_.seed;
    s.screenWidth = options_.screenWidth;
    s.screenHeight = options_.screenHeight;
    s.warningsToStderr = false;
    game_ = std::make_unique<app::Game>(s);
}

void GameHarness::Relaunch() {
    // Without this reset, boot() would construct the new game while the old one still lived on the
    // same data folder.
    game_.reset();
    boot();
}

void GameHarness::LoadScene(const std::string& name) { game_->Start(name); }

void GameHarness::LoadStageWithEveryEnemy(int stage) {
    LoadScene("Boot");
    Step(3);
    // Both preferences are written after Boot has run and before the next scene loads, so they are
    // in place when that scene is built.
    prefs().SetString("StageChange", "Off");
    prefs().SetInt("stageLevel", stage);
    LoadScene("HandPhysics");
    Step(3);
}

platform::GameObject* GameHarness::Create(const std::string& name, platform::Transform* parent) {
    return engine().CreateGameObject(name, parent);
}

void GameHarness::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine().RunFrame();
}

void GameHarness::StepPhysics(int steps) {
    // The target is relative to the current count, and the loop watches physics steps because
    // frames need not match them one to one.
    const long long target = engine().fixedStepCount() + steps;
    for (int guard = 0; engine().fixedStepCount() < target; ++guard) {
        // The guard counts the frames of this call, so a stopped clock ends in an exception
        // instead of an endless loop.
        if (guard > 100000) throw std::runtime_error("StepPhysics: the physics clock is not moving (time scale 0?)");
        engine().RunFrame();
    }
}

void GameHarness::StepSeconds(double realSeconds) {
    const double dt = engine().config().frameDelta;
    // Rounds up to whole frames. The small subtraction absorbs floating-point error: at 1/60 s, 20
    // s stays 1200 frames even if the division gives slightly more.
    Step(static_cast<int>(std::ceil(realSeconds / dt - 1e-6)));
}

void GameHarness::Touch(int fingerId, platform::TouchPhase phase, float x, float y) {
    game_->input().FeedTouch(fingerId, phase, x, y);
}

void GameHarness::Tap(float x, float y, int fingerId) {
    Touch(fingerId, platform::TouchPhase::Began, x, y);
    // A frame runs between the two phases so that press and release arrive in different frames.
    Step();
    Touch(fingerId, platform::TouchPhase::Ended, x, y);
    Step();
}

std::vector<AnalyticsLine> GameHarness::Analytics() const { return AnalyticsLine::ReadFile(dir_ / "analytics.jsonl"); }

std::vector<AnalyticsLine> GameHarness::Events(const std::string& name) const {
    std::vector<AnalyticsLine> out;
    for (auto& l : Analytics())
        if (l.event == name) out.push_back(l);
    return out;
}

std::vector<nlohmann::json> GameHarness::AttributionRecords() const {
    std::vector<nlohmann::json> out;
    std::ifstream in(dir_ / "attribution.jsonl");
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) out.push_back(nlohmann::json::parse(line));
    return out;
}

std::string GameHarness::LogFileText() const { return ReadText(dir_ / "ragtap.log"); }

}  // namespace support
