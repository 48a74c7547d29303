#include "platform/data/LinkScope.h"

#include "platform/core/GameObject.h"
#include "platform/data/JsonPointer.h"

namespace platform::data {

std::string LinkScope::PointerOf(const nlohmann::json& value) const {
    return doc_ ? JsonPointer::Of(*doc_, value) : std::string();
}

void LinkScope::AddRoot(GameObject* root) {
    roots_.emplace_back(root->name(), root);
    root->transform().Walk([this](Transform& t) { names_[t.gameObject()] = t.gameObject()->name(); });
}

const std::string& LinkScope::nameOf(const GameObject* g) const {
    auto it = names_.find(g);
    return it == names_.end() ? g->name() : it->second;
}

bool LinkScope::isRoot(const GameObject* g) const {
    for (auto& [name, root] : roots_)
        if (root == g) return true;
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
    for (auto& [name, root] : roots_) {
        if (name != rootName) continue;
        if (slash == std::string::npos) return root;
        return walk(root, path, slash + 1, path, why);
    }
    why = "no object at \"" + path + "\" (no root named \"" + rootName + "\" in this file)";
    return nullptr;
}

GameObject* LinkScope::walk(GameObject* from, const std::string& path, size_t start, const std::string& whole,
                            std::string& why) const {
    GameObject* at = from;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part == "..") {
            Transform* up = at->transform().parent();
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
