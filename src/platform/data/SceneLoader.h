#pragma once
// The engine's scene builder: scene "Name" is the file scenes/Name.json in the assets folder.
#include <string>

namespace platform {
class Engine;
}

namespace platform::data {

class SceneLoader {
public:
    static std::string PathOf(const std::string& scene) { return "scenes/" + scene + ".json"; }
    // Builds the scene's objects into the active scene, then runs their creation calls root by
    // root in file order. On a fault nothing is left and a DataError is thrown.
    static void Build(Engine& engine, const std::string& scene);
};

}  // namespace platform::data
