/*
 * Chooses the level's enemy count by the saved "StageChange" mode: Select picks a table,
 * TableIndex turns the level into a position in it, RosterEntry guards the lookup, and other modes
 * leave the stored count as it is.
 */
#include "stage/EnemySelectManager.h"

#include "platform/prefs/Prefs.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(EnemySelectManager, r) {
    r.Field("normalAbstract", &EnemySelectManager::normalAbstract);
    r.Field("gradualAbstract", &EnemySelectManager::gradualAbstract);
    r.Field("enemyCount", &EnemySelectManager::enemyCount);
    r.Field("StageChange", &EnemySelectManager::StageChange);
    r.Field("fatEnemy", &EnemySelectManager::fatEnemy);
    r.Field("fatDummy", &EnemySelectManager::fatDummy);
    r.Field("bananaEnemy", &EnemySelectManager::bananaEnemy);
    r.Field("bananaDummy", &EnemySelectManager::bananaDummy);
}

// Levels count from 1 and entries from 0: with 48 entries and a cycleStart of 32, level 48 gives
// 47, level 49 gives 32, and level 65 is back at 32.
int EnemySelectManager::TableIndex(int level, int tableLength, int cycleStart) {
    if (level <= tableLength) return level - 1;
    return (level - tableLength - 1) % 16 + cycleStart;
}

int EnemySelectManager::Select() {
    StageChange = PlayerPrefs::GetString("StageChange");
    const std::vector<int>* table = nullptr;
    int cycleStart = 0;
    if (StageChange == "On") {
        table = &normalAbstract;
    } else if (StageChange == "Gradient") {
        table = &gradualAbstract;
        cycleStart = 32;
    } else {
        return enemyCount;
    }
    int level = RosterLevel();
    int index = TableIndex(level, static_cast<int>(table->size()), cycleStart);
    enemyCount = RosterEntry(*table, index, "EnemySelectManager", enemyCount);
    return enemyCount;
}

}  // namespace game
