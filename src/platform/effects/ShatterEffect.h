#pragma once
// Breaks objects into small physical cubes that fly outward and remove themselves. One shared
// instance per scene, found or made on first use: ShatterEffect::Instance()->Shatter(go).
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {

class GameObject;

class ShatterEffect : public Component {
public:
    int pieces = 8;
    float pieceFraction = 0.3f;  // a piece's edge, as a share of the object's mean scale
    float speed = 4;             // outward launch speed
    float upward = 2;            // extra upward launch speed
    float lifetime = 2;          // seconds until a piece removes itself

    static ShatterEffect* Instance();

    // Hides `target` and throws pieces from where it was; an inactive or missing object is ignored.
    void Shatter(GameObject* target);
    // The pieces of the last shatter (read as missing once removed).
    const std::vector<Ref<GameObject>>& lastPieces() const { return lastPieces_; }

private:
    std::vector<Ref<GameObject>> lastPieces_;
};

}  // namespace platform
