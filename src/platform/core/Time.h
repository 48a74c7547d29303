/*
 * Gives game code static access to time, screen size, application settings, scenes and layers
 * without passing an engine around. The classes hold no state: nearly every call looks up
 * Engine::current() afresh and forwards to it, so a result belongs to whichever engine is current
 * at that moment.
 */
#pragma once
// Static views of the current engine's clock, screen and application, for game code.
#include <string>

#include "platform/core/Engine.h"

namespace platform {

class Time {
public:
    static float deltaTime() { return Engine::current().deltaTime(); }
    static float unscaledDeltaTime() { return Engine::current().unscaledDeltaTime(); }
    static float fixedDeltaTime() { return Engine::current().fixedDeltaTime(); }
    static void set_fixedDeltaTime(float v) { Engine::current().set_fixedDeltaTime(v); }
    static float timeScale() { return Engine::current().timeScale(); }
    static void set_timeScale(float v) { Engine::current().set_timeScale(v); }
    // Narrowed to float, whose steps widen as the value grows: from 131072 seconds on,
    // neighbouring values are 1/64 s apart. Summing or subtracting late in a long run is therefore
    // coarser than at its start.
    static float time() { return static_cast<float>(Engine::current().time()); }
    static float unscaledTime() { return static_cast<float>(Engine::current().unscaledTime()); }
    static float realtimeSinceStartup() { return static_cast<float>(Engine::current().realtimeSinceStartup()); }
    static long long frameCount() { return Engine::current().frameCount(); }
};

class Screen {
public:
    // The size comes from the engine's configuration, not from a query to the window.
    static int width() { return Engine::current().config().screenWidth; }
    static int height() { return Engine::current().config().screenHeight; }
};

class Application {
public:
    static int targetFrameRate() { return Engine::current().targetFrameRate(); }
    static void set_targetFrameRate(int fps) { Engine::current().set_targetFrameRate(fps); }
    static const std::string& version() { return Engine::current().config().version; }
    // The user data folder (saves, analytics, logs).
    static const std::string& persistentDataPath() { return Engine::current().config().dataDir; }
    // Where packaged read-only files live.
    static const std::string& streamingAssetsPath() { return Assets::PackagedRoot(); }
    static void Quit() { Engine::current().RequestQuit(); }
};

class SceneManager {
public:
    static const std::string& activeSceneName() { return Engine::current().activeSceneName(); }
    static void LoadScene(const std::string& name) { Engine::current().LoadScene(name); }
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name) {
        return Engine::current().LoadSceneAsync(name);
    }
};

class LayerMask {
public:
    static int NameToLayer(const std::string& name) { return Engine::current().NameToLayer(name); }
    static std::string LayerToName(int layer) { return Engine::current().LayerToName(layer); }
    // Turns one layer name into a bit: layer 5 gives 32. A negative layer gives 0, an empty mask,
    // which also avoids shifting by a negative count.
    static int GetMask(const std::string& name) {
        int l = NameToLayer(name);
        return l < 0 ? 0 : (1 << l);
    }
};

}  // namespace platform
