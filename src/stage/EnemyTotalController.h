#pragma once
// The stage's roster: activates the level's number of enemies (each with its dummy) and, from
// level 4, may swap one of them for the fat or the banana variant.
#include <string>
#include <vector>

#include "platform/core/Core.h"

namespace game {

class EnemySelectManager;
class StageManager;

class EnemyTotalController : public platform::Component {
public:
    std::vector<platform::Ref<platform::GameObject>> enemy;
    platform::Ref<StageManager> stageManager;
    platform::Ref<EnemySelectManager> enemySelectManager;
    std::string EnemyAttack;
    std::string StageChange;
    int isFat = 0;

    void Start() override;

private:
    void SetRoster(int active);
    bool TrySwap(int chance, platform::GameObject* variant, platform::GameObject* variantDummy, int active);
    static platform::GameObject* DummyOf(platform::GameObject* enemyRoot);
};

}  // namespace game
