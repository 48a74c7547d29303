#pragma once
// The objects one loaded file can link to: "/Root/Child" starts at the file's roots (a scene's
// roots, or a template's one root), "Child/Grand" at the object holding the link; ".." climbs to
// the parent but never above the file's roots. Names are matched as this file knows them: a rename
// by an outer file's override does not break the links inside a template.
#include <nlohmann/json.hpp>
#include <cstdint>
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
    // The renames one build makes, in order, so each file's links see its objects by the names they
    // had when that file's part was built.
    struct Renames {
        struct Entry {
            uint64_t when;
            std::string from;
        };
        std::unordered_map<const GameObject*, std::vector<Entry>> of;
        uint64_t clock = 0;
        // Call before renaming `g`.
        void Note(const GameObject& g);
    };

    // `doc` is the file's parsed text, where the pointers of faulty values are looked up; without
    // `renames` names are read as they stand.
    LinkScope(std::string file, const nlohmann::json* doc, const Renames* renames = nullptr)
        : file_(std::move(file)), doc_(doc), renames_(renames) {}
    const std::string& file() const { return file_; }
    // The JSON pointer of a value of this file ("" for the whole file).
    std::string PointerOf(const nlohmann::json& value) const;
    // Adds a root once this file's part of its tree is built: names below it are read as they are now.
    void AddRoot(GameObject* root);
    // The object at `path`, or nullptr with the reason in `why`.
    GameObject* Resolve(const std::string& path, GameObject* holder, std::string& why) const;

private:
    struct Root {
        std::string name;
        GameObject* object;
        uint64_t when;        // the renames clock at AddRoot
        uint64_t firstLater;  // objects from this instance id on were made after AddRoot
    };
    bool isRoot(const GameObject* g) const;
    const std::string& nameOf(const GameObject* g) const;
    GameObject* walk(GameObject* from, const std::string& path, size_t start, const std::string& whole,
                     std::string& why) const;
    std::string file_;
    const nlohmann::json* doc_;
    const Renames* renames_;
    std::vector<Root> roots_;
};

}  // namespace platform::data
