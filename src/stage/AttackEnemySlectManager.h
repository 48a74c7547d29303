#pragma once
// Marks a level-dependent number of randomly chosen dummies as attackers.
#include <string>
#include <vector>

#include "platform/core/Core.h"

namespace game {

class DummyController;
class StageManager;

class AttackEnemySlectManager : public platform::Component {
public:
    std::vector<int> enemyCounts;
    std::vector<int> gradualEnemyCounts;
    std::vector<platform::Ref<DummyController>> enemys;
    platform::Ref<StageManager> stageManager;
    int enemyCount = 0;
    std::string StageChange;
    int limit = 0;

    void GenAttackDummy();

private:
    int AttackerCount(int level) const;
};

}  // namespace game
