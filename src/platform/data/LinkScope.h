#pragma once
// The objects one loaded file can link to: "/Root/Child" starts at the file's roots (a scene's
// roots, or a template's one root), "Child/Grand" at the object holding the link; ".." climbs to
// the parent but never above the file's roots. Names are matched as this file knows them: a rename
// by an outer file's override does not break the links inside a template.
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {
class GameObject;
}

namespace platform::data {

class LinkScope {
public:
    // `doc` is the file's parsed text, where the pointers of faulty values are looked up.
    LinkScope(std::string file, const nlohmann::json* doc) : file_(std::move(file)), doc_(doc) {}
    const std::string& file() const { return file_; }
    // The JSON pointer of a value of this file ("" for the whole file).
    std::string PointerOf(const nlohmann::json& value) const;
    // Adds a root once this file's part of its tree is built, noting the names below it as they are.
    void AddRoot(GameObject* root);
    // The object at `path`, or nullptr with the reason in `why`.
    GameObject* Resolve(const std::string& path, GameObject* holder, std::string& why) const;

private:
    bool isRoot(const GameObject* g) const;
    const std::string& nameOf(const GameObject* g) const;
    GameObject* walk(GameObject* from, const std::string& path, size_t start, const std::string& whole,
                     std::string& why) const;
    std::string file_;
    const nlohmann::json* doc_;
    std::vector<std::pair<std::string, GameObject*>> roots_;
    std::unordered_map<const GameObject*, std::string> names_;
};

}  // namespace platform::data
