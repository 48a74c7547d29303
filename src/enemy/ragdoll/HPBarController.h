#pragma once
// An enemy's health bar on a small world-space canvas: invisible until the enemy has lost a hit
// point, then the remaining fraction with a short eased fill; it trails the head, turns towards
// the player and shrinks away when the enemy dies.
#include "platform/core/Core.h"
#include "platform/ui/UI.h"

namespace game {

class RagController;

class HPBarController : public platform::Component {
public:
    platform::Ref<platform::GameObject> hpTarget;
    platform::Vector3 offset;
    platform::Ref<platform::GameObject> player;
    platform::Ref<RagController> rc;
    platform::Ref<platform::Image> hpBar;
    int hp = 0;

    static void Reflect(platform::Reflector<HPBarController>& r);

    void Start() override;
    void Update() override;

private:
    platform::Ref<platform::CanvasGroup> canvasGroup;
    int currentHP() const;
    void Follow();
};

}  // namespace game
