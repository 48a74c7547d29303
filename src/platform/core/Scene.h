#pragma once
#include <string>
#include <vector>

namespace platform {

class GameObject;

// One loaded scene: its name and its root objects in load order.
class Scene {
public:
    explicit Scene(std::string name, bool persistent = false) : name_(std::move(name)), persistent_(persistent) {}
    const std::string& name() const { return name_; }
    bool persistent() const { return persistent_; }
    const std::vector<GameObject*>& roots() const { return roots_; }

private:
    friend class Engine;
    friend class GameObject;
    friend class Transform;
    std::string name_;
    bool persistent_;
    std::vector<GameObject*> roots_;
};

}  // namespace platform
