/*
 * Brings up one run of the game, drives its frames and shuts it down. The constructor claims the
 * data folder, opens the log, creates the engine and attaches input and scene data to it; Start
 * then loads a scene, and RunLoop runs frames until the callback or the engine ends them. Unusable
 * paths, input scripts, scenes and assets surface as AppError, while other exceptions out of a
 * frame keep their type. Quit takes effect once, whether the caller or the destructor gets there
 * first.
 */
#include "app/Game.h"

#include <filesystem>
#include <random>

#include <nlohmann/json.hpp>

#include "app/AppError.h"
#include "app/DataFolderLock.h"
#include "app/LogFile.h"
#include "platform/core/Asset.h"
#include "platform/core/FileBytes.h"
#include "platform/core/JsonParser.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/prefs/SafeFile.h"
#include "platform/services/ServiceHub.h"
#include "platform/anim/AnimAssets.h"
#include "platform/audio/Audio.h"
#include "platform/data/Data.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Render.h"
#include "platform/ui/UI.h"

namespace app {

namespace fs = std::filesystem;

namespace {

// A path from the command line that is too long, or cannot be looked at, is the user's to fix like
// any other bad option.
void requireExisting(const std::string& path, fs::file_type type, const std::string& what) {
    // The error_code overload reports through ec instead of throwing a filesystem exception. It
    // follows symbolic links, so a link to a folder passes as a folder.
    std::error_code ec;
    fs::file_status st = fs::status(path, ec);
    // A missing path can set ec as well; it is let through here to get the plainer message below.
    if (ec && st.type() != fs::file_type::not_found) throw AppError(what + " " + path + " cannot be used: " + ec.message());
    if (st.type() == fs::file_type::not_found) throw AppError(what + " " + path + " does not exist");
    if (st.type() != type)
        throw AppError(what + " " + path + (type == fs::file_type::directory ? " is not a folder" : " is not a file"));
}

}  // namespace

GameSetup GameSetup::From(const Options& o) {
    GameSetup s;
    s.dataDir = o.dataDir;
    s.assetsDir = o.assetsDir;
    s.inputFile = o.inputFile;
    // One 32-bit draw fills the upper half and a second the lower: draws of 1 and 2 give
    // 0x100000002. A given seed of 0 is kept, since the test is for presence, not value.
    s.seed = o.seed ? *o.seed : (static_cast<uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}();
    s.screenWidth = o.screenWidth;
    s.screenHeight = o.screenHeight;
    s.headless = o.headless;
    return s;
}

// If a step throws, ~Game does not run and so Quit is not called; the members already made are
// released in reverse order, the lock last.
Game::Game(const GameSetup& setup) : setup_(setup) {
    std::string error;
    if (setup_.dataDir.empty()) throw AppError("no data folder given");
    if (!platform::safefile::EnsureFolder(setup_.dataDir, error)) throw AppError(error);
    // The folder has to exist by now, since the lock is a file inside it. The log is opened only
    // after this, so a refused second game leaves the first one's log alone.
    lock_ = std::make_unique<DataFolderLock>(setup_.dataDir);
    if (!setup_.assetsDir.empty()) requireExisting(setup_.assetsDir, fs::file_type::directory, "the assets folder");
    if (!setup_.inputFile.empty()) requireExisting(setup_.inputFile, fs::file_type::regular, "the input script");

    log_ = std::make_unique<LogFile>(logPath(), setup_.warningsToStderr);

    platform::EngineConfig config;
    config.screenWidth = setup_.screenWidth;
    config.screenHeight = setup_.screenHeight;
    config.dataDir = setup_.dataDir;
    config.assetsDir = setup_.assetsDir;
    config.seed = setup_.seed;
    config.headless = setup_.headless;
    engine_ = std::make_unique<platform::Engine>(config);
    platform::Log::Info("ragtap " + config.version + " starting; data folder " + setup_.dataDir + ", seed " +
                        std::to_string(setup_.seed));

    // Borrowed through the engine, so these pointers are not deleted here.
    prefs_ = &platform::PrefsStore::Of(*engine_);
    services_ = &platform::ServiceHub::Of(*engine_);
    input_ = &platform::InputSystem::Of(*engine_);
    // In the window the player closes an interstitial with its close button, as on a phone; headless
    // there is nobody to, so there the stand-in closes it by itself.
    if (!setup_.headless) services_->localAds().timing().autoCloseAfter = -1;
    if (!setup_.inputFile.empty()) {
        try {
            input_->LoadScript(setup_.inputFile);
        } catch (const platform::InputScriptError& e) {
            throw AppError(e.what());
        }
    }
    installSceneData();
}

// Quit still needs the engine and the log. The engine goes before the log, so the log file
// outlives it; the folder lock is a member and is released after this body.
Game::~Game() {
    Quit();
    engine_.reset();
    log_.reset();
}

std::string Game::logPath() const { return setup_.dataDir + "/ragtap.log"; }

void Game::installSceneData() {
    // Every kind's asset loaders and systems, so scene files can name any component type.
    platform::render::Install(*engine_);
    platform::ui::Install(*engine_);
    platform::audio::Install(*engine_);
    platform::AnimAssets::Install(*engine_);
    // A mesh collider added in code without a mesh takes the one its object shows.
    platform::MeshCollider::defaultMeshProvider() = [](platform::GameObject& g) -> std::shared_ptr<platform::Mesh> {
        // An object without a MeshFilter yields no mesh.
        auto* filter = g.GetComponent<platform::MeshFilter>();
        return filter ? filter->currentMesh() : nullptr;
    };
    // Without an assets folder the systems above are still installed; only the data read from
    // files is left out.
    if (setup_.assetsDir.empty()) return;
    try {
        platform::data::Install(*engine_, setup_.assetsDir);
        readCollisionMatrix();
    } catch (const std::exception& e) {
        // This also catches the AppErrors thrown by readCollisionMatrix, so their messages gain
        // this prefix.
        throw AppError(std::string("cannot read the scene data: ") + e.what());
    }
}

// physics.json: {"ignoreLayerCollisions": [[13, 8], ...]} lists the layer pairs that never touch.
void Game::readCollisionMatrix() {
    const std::string path = setup_.assetsDir + "/physics.json";
    std::error_code ec;
    // The file is optional, and without it no pair is ignored. When its existence cannot be
    // determined, ec is set and the read below gets to report the reason.
    if (!fs::exists(path, ec) && !ec) return;
    std::string text, error;
    if (!platform::ReadFileBytes(path, text, error)) throw AppError(path + ": cannot be read: " + error);
    nlohmann::json doc = platform::JsonParser::ParseAsset(text, path);
    // Always throws, so the code after a call to it can rely on the check. With `where` naming the
    // entry, the message reads like "<path>: /ignoreLayerCollisions/3: expected a pair of layers
    // 0..31".
    auto fail = [&path](const std::string& where, const std::string& what) { throw AppError(path + ": " + where + what); };
    if (!doc.is_object()) fail("", "expected a JSON object");
    for (auto& [key, value] : doc.items()) {
        if (key != "ignoreLayerCollisions") fail("", "unknown key \"" + key + "\"");
        if (!value.is_array()) fail("/ignoreLayerCollisions: ", "expected a list of layer pairs");
        for (size_t i = 0; i < value.size(); ++i) {
            const nlohmann::json& pair = value[i];
            // Starting at -1 makes an entry that is not a two-element list fail the same range
            // check as a bad number: [13, 8] passes, [13, 32] and [5] do not. A layer paired with
            // itself is accepted.
            int a = -1, b = -1;
            if (pair.is_array() && pair.size() == 2) {
                platform::JsonParser::ToInt(pair[0], a);
                platform::JsonParser::ToInt(pair[1], b);
            }
            if (a < 0 || a > 31 || b < 0 || b > 31)
                fail("/ignoreLayerCollisions/" + std::to_string(i) + ": ", "expected a pair of layers 0..31");
            platform::Physics::IgnoreLayerCollision(a, b, true);
        }
    }
}

void Game::Start(const std::string& scene) {
    try {
        engine_->LoadSceneNow(scene);
    } catch (const std::exception& e) {
        // Logged before throwing, so the failure is in the log whatever the caller does with the
        // exception.
        platform::Log::Error("cannot load the scene \"" + scene + "\": " + e.what());
        throw AppError("cannot load the scene \"" + scene + "\": " + e.what());
    }
}

// A quit request is looked at between frames, so the frame that raises it is finished and counted.
// A frame refused by the callback is neither run nor counted.
long long Game::RunLoop(const BeforeFrame& beforeFrame) {
    long long frames = 0;
    while (!engine_->quitRequested()) {
        // Read afresh for each frame, so a duration changed by the callback lasts for that frame
        // only.
        float delta = engine_->config().frameDelta;
        if (!beforeFrame(*this, delta)) break;
        try {
            engine_->RunFrame(delta);
        } catch (const platform::AssetError& e) {
            // A scene or template file that cannot be used is the user's to fix, like a bad option.
            platform::Log::Error(std::string("frame ") + std::to_string(engine_->frameCount()) + ": " + e.what());
            throw AppError(e.what());
        } catch (const std::exception& e) {
            platform::Log::Error(std::string("frame ") + std::to_string(engine_->frameCount()) + ": fatal: " + e.what());
            // Rethrown as it is, so the caller sees the original exception type.
            throw;
        }
        ++frames;
    }
    return frames;
}

long long Game::RunHeadless(long long frames) {
    long long left = frames;
    // With frames = 3 the test sees 3, 2, 1 and then 0, which gives three frames; zero or a
    // negative number runs none. The result is smaller than asked for if the game quits earlier.
    return RunLoop([&left](Game&, float&) { return left-- > 0; });
}

void Game::Quit() {
    if (quit_ || !engine_) return;
    // Set before the engine's quit calls, so a nested call to Quit from one of them returns at
    // once.
    quit_ = true;
    engine_->Quit();
    platform::Log::Info("ragtap quit after " + std::to_string(engine_->frameCount()) + " frames");
}

}  // namespace app
