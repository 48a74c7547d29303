/*
 * Finds the object a link path names, part by part, down from one of the file's roots or from the
 * link's holder. Each root is recorded with its name, the rename clock and the next instance id,
 * and nameOf uses these to give back the name an object had when its file's part was built. Roots
 * must be added and renames noted in the order they happen, since the clock compares them.
 */
#include "platform/data/LinkScope.h"

#include "platform/core/GameObject.h"
#include "platform/data/JsonPointer.h"

namespace platform::data {

std::string LinkScope::PointerOf(const nlohmann::json& value) const {
    return doc_ ? JsonPointer::Of(*doc_, value) : std::string();
}

void LinkScope::Renames::Note(const GameObject& g) { of[&g].push_back({++clock, g.name()}); }

void LinkScope::AddRoot(GameObject* root) {
    roots_.push_back({root->name(), root, renames_ ? renames_->clock : 0, Object::NextInstanceId()});
}

// With a root added at clock 2, a rename stamped 3 is later, so the name before it is returned,
// while stamps 1 and 2 are passed over. Entries are in rising order, so the first later one holds
// the right name.
const std::string& LinkScope::nameOf(const GameObject* g) const {
    if (!renames_) return g->name();
    auto renamed = renames_->of.find(g);
    if (renamed == renames_->of.end()) return g->name();
    const GameObject* top = g;
    const Root* root = nullptr;
    for (;;) {
        for (auto& r : roots_)
            if (r.object == top) root = &r;
        Transform* up = top->transform().parent();
        if (root || !up) break;
        top = up->gameObject();
    }
    // Objects made after the root was added, or lying under none of this file's roots, go by their
    // current name.
    if (!root || g->GetInstanceID() >= root->firstLater) return g->name();
    // Its name when this file was built: the one it had before its first rename since.
    for (auto& e : renamed->second)
        if (e.when > root->when) return e.from;
    return g->name();
}

bool LinkScope::isRoot(const GameObject* g) const {
    for (auto& r : roots_)
        if (r.object == g) return true;
    return false;
}

GameObject* LinkScope::Resolve(const std::string& path, GameObject* holder, std::string& why) const {
    if (path.empty()) {
        why = "an empty path (write null for no link)";
        return nullptr;
    }
    if (path[0] != '/') {
        if (!holder) {
            why = "a relative path \"" + path + "\" with no object to start from";
            return nullptr;
        }
        return walk(holder, path, 0, path, why);
    }
    size_t slash = path.find('/', 1);
    std::string rootName = path.substr(1, slash == std::string::npos ? std::string::npos : slash - 1);
    for (auto& r : roots_) {
        if (r.name != rootName) continue;
        if (slash == std::string::npos) return r.object;
        return walk(r.object, path, slash + 1, path, why);
    }
    why = "no object at \"" + path + "\" (no root named \"" + rootName + "\" in this file)";
    return nullptr;
}

GameObject* LinkScope::walk(GameObject* from, const std::string& path, size_t start, const std::string& whole,
                            std::string& why) const {
    GameObject* at = from;
    // For "/Root/Child" the walk starts at 6 and reads "Child". A trailing slash leaves an empty
    // last part, which is skipped just as "." is.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part == "..") {
            Transform* up = at->transform().parent();
            // A template's root can have a parent in the scene, so being a root must stop the
            // climb too.
            if (!up || isRoot(at)) {
                why = "no object at \"" + whole + "\" (it climbs above the file's roots)";
                return nullptr;
            }
            at = up->gameObject();
        } else if (!part.empty() && part != ".") {
            GameObject* next = nullptr;
            for (Transform* c : at->transform().children())
                if (nameOf(c->gameObject()) == part) {
                    next = c->gameObject();
                    break;
                }
            if (!next) {
                why = "no object at \"" + whole + "\" (\"" + nameOf(at) + "\" has no child \"" + part + "\")";
                return nullptr;
            }
            at = next;
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return at;
}

}  // namespace platform::data
