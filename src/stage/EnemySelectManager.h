#pragma once
// The level's enemy count tables and the fat and banana variants the roster may swap in.
#include <string>
#include <vector>

#include "platform/core/Core.h"
#include "platform/prefs/Prefs.h"

namespace game {

class EnemySelectManager : public platform::Component {
public:
    std::vector<int> normalAbstract;
    std::vector<int> gradualAbstract;
    int enemyCount = 0;
    std::string StageChange;
    platform::Ref<platform::GameObject> fatEnemy;
    platform::Ref<platform::GameObject> fatDummy;
    platform::Ref<platform::GameObject> bananaEnemy;
    platform::Ref<platform::GameObject> bananaDummy;

    // The number of enemies of the current level ("totalLevel").
    int Select();

    // Past the end of a table, levels cycle through 16 entries starting at `cycleStart`.
    static int TableIndex(int level, int tableLength, int cycleStart);

    // Shared by the roster classes: a level below 1 (skipped back past the first) counts as 1, and
    // an index outside a table falls back to its first entry instead of reading past the end.
    static int RosterLevel();
    template <class T> static T RosterEntry(const std::vector<T>& table, int index, const char* owner, T fallback);
};

inline int EnemySelectManager::RosterLevel() {
    int level = platform::PlayerPrefs::GetInt("totalLevel", 1);
    return level < 1 ? 1 : level;
}

template <class T>
T EnemySelectManager::RosterEntry(const std::vector<T>& table, int index, const char* owner, T fallback) {
    if (index >= 0 && index < static_cast<int>(table.size())) return table[static_cast<size_t>(index)];
    if (table.empty()) {
        platform::Log::Warning(platform::Format("{0}: empty table; keeping {1}", owner, fallback));
        return fallback;
    }
    platform::Log::Warning(
        platform::Format("{0}: no entry {1} in a table of {2}; using entry 0", owner, index, table.size()));
    return table.front();
}

}  // namespace game
