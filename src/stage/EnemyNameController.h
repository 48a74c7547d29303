#pragma once
// The name label above an enemy: faces the player, fades with the distance to it, and at the
// enemy's death adds one to the name's defeat tally and goes away.
#include "platform/core/Core.h"
#include "platform/ui/Text.h"

namespace game {

class RagController;

class EnemyNameController : public platform::Component {
public:
    platform::Ref<platform::GameObject> player;
    platform::Ref<platform::Text> enemyName;
    float minDistance = 5.0f;
    float maxDistance = 10.0f;
    platform::Ref<RagController> rc;
    float speed = 0.0f;
    int isChase = 0;
    platform::Ref<platform::GameObject> targetObject;
    int isDead = 0;

    void Start() override;
    void FixedUpdate() override;

private:
    void Fade();
    void CountDefeat();
};

}  // namespace game
