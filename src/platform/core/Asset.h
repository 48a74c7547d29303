#pragma once
// Assets loaded by path from the assets folder (templates, materials, clips, controllers, ...).
// Each kind registers a loader for its asset type; loaded assets are cached by path.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace platform {

class Engine;
class GameObject;
class Transform;

class Asset {
public:
    virtual ~Asset() = default;
    const std::string& path() const { return path_; }
    void set_path(std::string p) { path_ = std::move(p); }

private:
    std::string path_;
};

// A template of objects; the data layer builds it. Build creates the objects with their creation
// calls held back; Engine::Instantiate runs them.
class Prefab : public Asset {
public:
    virtual GameObject* Build(Engine& engine, Transform* parent) const = 0;
    virtual const std::string& rootName() const = 0;
};

// Plain text packaged with the game.
class TextAsset : public Asset {
public:
    std::string text;
};

class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Assets {
public:
    using Loader = std::function<std::shared_ptr<Asset>(const std::string& path)>;

    // The folder that paths are relative to.
    static void SetRoot(const std::string& dir);
    static const std::string& Root();
    static std::string FullPath(const std::string& path);
    // Where packaged read-only files are read from: the root, unless set to another folder or to
    // an address (a device serves them as "file://..."). Setting the root resets it.
    static void SetPackagedRoot(const std::string& dirOrUrl);
    static const std::string& PackagedRoot();

    template <class T> static void RegisterLoader(std::function<std::shared_ptr<T>(const std::string&)> f) {
        RegisterLoader(typeid(T), [f](const std::string& p) { return std::static_pointer_cast<Asset>(f(p)); });
    }
    static void RegisterLoader(std::type_index type, Loader loader);

    // Cached load; throws AssetError naming the path when the asset is missing or malformed.
    static std::shared_ptr<Asset> Load(const std::string& path, std::type_index type);
    template <class T> static std::shared_ptr<T> Load(const std::string& path) {
        return std::dynamic_pointer_cast<T>(Load(path, typeid(T)));
    }
    // nullptr (and no throw) when missing; errors are logged.
    template <class T> static std::shared_ptr<T> TryLoad(const std::string& path) {
        try { return Load<T>(path); } catch (const std::exception&) { return nullptr; }
    }
    // Adds an asset made in code (tests, procedural content) under a path.
    static void Put(const std::string& path, std::type_index type, std::shared_ptr<Asset> asset);
    static void ClearCache();
};

}  // namespace platform
