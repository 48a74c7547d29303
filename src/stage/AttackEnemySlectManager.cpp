/*
 * Picks which dummies attack. GenAttackDummy gathers the dummies in the scene, gets the number of
 * attackers for the current level from AttackerCount, and shuffles a copy of the list so that its
 * first entries are a random choice without repeats.
 */
#include "stage/AttackEnemySlectManager.h"

#include <algorithm>

#include "enemy/behaviour/DummyController.h"
#include "platform/prefs/Prefs.h"
#include "stage/EnemySelectManager.h"
#include "stage/StageManager.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(AttackEnemySlectManager, r) {
    r.Field("enemyCounts", &AttackEnemySlectManager::enemyCounts);
    r.Field("gradualEnemyCounts", &AttackEnemySlectManager::gradualEnemyCounts);
    r.Field("enemys", &AttackEnemySlectManager::enemys);
    r.Field("stageManager", &AttackEnemySlectManager::stageManager);
    r.Field("enemyCount", &AttackEnemySlectManager::enemyCount);
    r.Field("StageChange", &AttackEnemySlectManager::StageChange);
    r.Field("limit", &AttackEnemySlectManager::limit);
    r.Method("GenAttackDummy", &AttackEnemySlectManager::GenAttackDummy);
}

void AttackEnemySlectManager::GenAttackDummy() {
    StageChange = PlayerPrefs::GetString("StageChange");
    if (StageChange == "Gradient") enemyCounts = gradualEnemyCounts;  // kept for the rest of the stage

    enemys.clear();
    for (DummyController* d : Engine::current().FindObjectsOfType<DummyController>()) enemys.emplace_back(d);
    limit = StageChange == "Gradient" ? 49 : 30;
    enemyCount = AttackerCount(EnemySelectManager::RosterLevel());

    std::vector<Ref<DummyController>> order = enemys;
    const int n = static_cast<int>(order.size());
    // Swaps each place with a random one from itself onwards. Only the copy is mixed; enemys keeps
    // the order of the search.
    for (int i = 0; i < n; ++i) std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(Random::Int(i, n - 1))]);
    // The smaller number wins: a count of 5 with 3 dummies marks all 3. Each chosen one gets 1 or
    // 2 with even odds, and the others are left untouched.
    for (int i = 0; i < std::min(enemyCount, n); ++i)
        if (auto& d = order[static_cast<size_t>(i)]) d->isAttacker = Random::Value() < 0.5f ? 1 : 2;
}

int AttackEnemySlectManager::AttackerCount(int level) const {
    if (level >= 30) {
        const float v = Random::Value();
        // The chances are 40% for none, 35% for one, 20% for two and 5% for three; a draw of 0.8
        // gives two.
        return v < 0.4f ? 0 : v < 0.75f ? 1 : v < 0.95f ? 2 : 3;
    }
    // Short lists repeat their last entry.
    const int last = static_cast<int>(enemyCounts.size()) - 1;
    // With five entries, level 2 reads index 1 and level 12 reads index 4. The inner max keeps the
    // clamp range valid for an empty list.
    return EnemySelectManager::RosterEntry(enemyCounts, std::clamp(level - 1, 0, std::max(last, 0)),
                                           "AttackEnemySlectManager", 0);
}

}  // namespace game
