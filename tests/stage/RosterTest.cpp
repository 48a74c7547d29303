// Which enemies play a level: the count tables, the roster with its fat and banana swaps, and the
// attacker pick.
#include <set>

#include <gtest/gtest.h>

#include "enemy/behaviour/DummyController.h"
#include "enemy/ragdoll/RagController.h"
#include "platform/prefs/Prefs.h"
#include "stage/AttackEnemySlectManager.h"
#include "stage/EnemySelectManager.h"
#include "stage/EnemyTotalController.h"
#include "stage/StageManager.h"
#include "support/GameHarness.h"

namespace {

using namespace platform;
using game::DummyController;
using game::RagController;

// These tests cover three stages of choosing who plays: Select turns the mode and level into an
// enemy count, the roster activates that many enemies and may swap one for a variant, and
// GenAttackDummy marks attackers among the dummies. Mode and level travel through the prefs
// "StageChange" and "totalLevel", so they are set before the code that reads them runs. Random
// outcomes are checked over many seeds or repeated draws, and the fixed counts use levels or modes
// where no swap can interfere, or add the variants in.
std::vector<int> Numbered(int n, int first) {
    std::vector<int> v;
    for (int i = 0; i < n; ++i) v.push_back(first + i);
    return v;
}

// One row of the selection table. Mode and level go into the prefs, tableLength sizes both count
// tables, and wantEntry is the index the level should land on.
struct SelectCase {
    const char* mode;
    int tableLength;
    int level;
    int wantEntry;  // -1: the manager's own enemyCount
};

class RosterSelect : public ::testing::TestWithParam<SelectCase> {};

TEST_P(RosterSelect, LevelPicksTheTableEntry) {
    const SelectCase c = GetParam();
    support::GameHarness h;
    h.prefs().SetString("StageChange", c.mode);
    h.prefs().SetInt("totalLevel", c.level);
    auto* select = h.Add<game::EnemySelectManager>("EnemySelectManager");
    // Entry i holds 100 + i, so the returned count tells which entry was read: 119 means entry 19.
    // The manager's own 7 lies outside that range and cannot be mistaken for a table value.
    select->normalAbstract = Numbered(c.tableLength, 100);
    select->gradualAbstract = Numbered(c.tableLength, 100);
    select->enemyCount = 7;
    EXPECT_EQ(select->Select(), c.wantEntry < 0 ? 7 : 100 + c.wantEntry);
}

// Levels count from 1, so level 20 reads entry 19. Past the end of the table the levels cycle
// through 16 entries. With 20 entries in mode On they are 0 to 15: level 21 reads 0, level 36
// reads 15 and level 37 is back at 0. With 60 entries in mode Gradient they are 32 to 47: level 61
// reads 32, level 76 reads 47 and level 77 reads 32 again.
INSTANTIATE_TEST_SUITE_P(RosterTables, RosterSelect, ::testing::Values(
    SelectCase{"On", 20, 1, 0}, SelectCase{"On", 20, 20, 19},
    SelectCase{"On", 20, 21, 0}, SelectCase{"On", 20, 36, 15}, SelectCase{"On", 20, 37, 0},
    SelectCase{"Gradient", 60, 60, 59}, SelectCase{"Gradient", 60, 61, 32}, SelectCase{"Gradient", 60, 76, 47},
    SelectCase{"Gradient", 60, 77, 32},
    SelectCase{"On", 20, 0, 0}, SelectCase{"On", 20, -3, 0},  // a level below the first reads as the first
    SelectCase{"On", 5, 11, 0},                               // cycle entry 5 is past the table: entry 0
    SelectCase{"Off", 20, 3, -1}, SelectCase{"", 20, 3, -1}),
    [](const auto& info) {
        // gtest accepts only letters, digits and underscores in these names, so a minus sign is
        // spelled out and an empty mode becomes "unset": level -3 gives On_table20_levelMinus3.
        // The names must also stay unique, which is why all three inputs are part of them.
        const SelectCase& c = info.param;
        return (*c.mode ? std::string(c.mode) : std::string("unset")) + "_table" + std::to_string(c.tableLength) +
               "_level" + (c.level < 0 ? "Minus" + std::to_string(-c.level) : std::to_string(c.level));
    });

TEST(RosterSelectWarning, AnEntryPastTheTableIsReported) {
    support::GameHarness h;
    h.prefs().SetString("StageChange", "Gradient");
    h.prefs().SetInt("totalLevel", 41);
    auto* select = h.Add<game::EnemySelectManager>("EnemySelectManager");
    select->gradualAbstract = Numbered(40, 100);  // level 41 wants entry 32: within the table
    EXPECT_EQ(select->Select(), 132);
    select->gradualAbstract = Numbered(20, 100);  // level 41 wants entry 52: past its end
    EXPECT_EQ(select->Select(), 100);
    EXPECT_TRUE(h.log().Contains(LogLevel::Warning, "no entry"));
}

support::HarnessOptions Seeded(uint64_t seed) {
    support::HarnessOptions o;
    o.seed = seed;
    return o;
}

// A stage's enemies (root + dummy each), the roster and the managers it finds by name.
class Roster {
public:
    // `gradualCount` < 0: the gradient table holds `count` too.
    explicit Roster(int level, const std::string& mode = "On", int enemies = 5, int count = 3, uint64_t seed = 1,
                    int gradualCount = -1)
        : h(Seeded(seed)) {
        // The prefs come first because the roster reads them during the step at the end of this
        // constructor.
        h.prefs().SetString("StageChange", mode);
        h.prefs().SetInt("totalLevel", level);
        auto* stage = h.Add<game::StageManager>("StageManager");
        stage->isTest = 1;
        stageManager = stage;
        select = h.Add<game::EnemySelectManager>("EnemySelectManager");
        // All entries are equal, so the count does not depend on which one the level picks, and
        // tests can change the level freely.
        select->normalAbstract = std::vector<int>(16, count);
        select->gradualAbstract = std::vector<int>(48, gradualCount < 0 ? count : gradualCount);
        // MakeEnemy runs before push_back grows the list, so the enemies stand at x = 0, 1, 2 and
        // so on.
        for (int i = 0; i < enemies; ++i) enemy.push_back(MakeEnemy("Enemy" + std::to_string(i)));
        fat = MakeEnemy("Fat");
        banana = MakeEnemy("Banana");
        // The variants start inactive along with their dummies, so one found active later was
        // brought in by the roster.
        for (auto* variant : {fat, banana}) {
            DummyOf(variant)->SetActive(false);
            variant->SetActive(false);
        }
        select->fatEnemy = fat;
        select->fatDummy = DummyOf(fat);
        select->bananaEnemy = banana;
        select->bananaDummy = DummyOf(banana);
        roster = h.Add<game::EnemyTotalController>("Roster");
        // The list has to be complete before the step below, in which the roster narrows it.
        for (auto* e : enemy) roster->enemy.emplace_back(e);
        h.StepPhysics(1);
    }

    GameObject* MakeEnemy(const std::string& name) {
        GameObject* d = h.Create(name + "Dummy");
        // The x position is the current length of the enemy list. With five enemies both variants
        // start at x = 5, away from all of them, so a variant found on an enemy's spot must have
        // been moved there.
        d->transform().set_position(Vector3(static_cast<float>(enemy.size()), 0, 1));
        auto* dc = d->AddComponent<DummyController>();
        dc->isEnemy = 1;
        GameObject* root = h.Create(name);
        root->set_tag("Enemy");
        root->transform().set_position(Vector3(static_cast<float>(enemy.size()), 0, 0));
        root->AddComponent<RagController>()->dc = dc;
        return root;
    }
    // Needs a root made by MakeEnemy: the RagController and its dc link are followed without a
    // check.
    static GameObject* DummyOf(GameObject* root) { return root->GetComponent<RagController>()->dc->gameObject(); }
    // Counts the regular enemies only. A swap therefore lowers the result by one, and tests that
    // want everyone playing add fat and banana themselves.
    int ActiveEnemies() const {
        int n = 0;
        for (auto* e : enemy) n += e->activeInHierarchy() ? 1 : 0;
        return n;
    }

    support::GameHarness h;
    game::StageManager* stageManager = nullptr;
    game::EnemySelectManager* select = nullptr;
    game::EnemyTotalController* roster = nullptr;
    std::vector<GameObject*> enemy;
    GameObject* fat = nullptr;
    GameObject* banana = nullptr;
};

TEST(RosterCount, ActivatesTheLevelsEnemiesWithTheirDummies) {
    // Level 2 is too early for a swap, so exactly the first three must be on.
    Roster r(2, "On", 5, 3);
    for (size_t i = 0; i < r.enemy.size(); ++i) {
        const bool on = i < 3;
        EXPECT_EQ(r.enemy[i]->activeSelf(), on) << i;
        EXPECT_EQ(Roster::DummyOf(r.enemy[i])->activeSelf(), on) << i;
    }
    EXPECT_EQ(r.stageManager->enemyCount, 3);
    EXPECT_GE(r.stageManager->randomPictureNum, 0);
    EXPECT_LE(r.stageManager->randomPictureNum, 2);
}

TEST(RosterCount, OtherFlagsLeaveEveryEnemyPlaying) {
    // Level 6 would allow a swap and the tables ask for 2, yet with the mode off neither may take
    // effect.
    Roster r(6, "Off", 5, 2);
    EXPECT_EQ(r.ActiveEnemies(), 5);
    EXPECT_FALSE(r.fat->activeSelf());
    EXPECT_FALSE(r.banana->activeSelf());
}

TEST(RosterCount, GradientUsesItsOwnTable) {
    for (const char* mode : {"Gradient", "On"}) {
        SCOPED_TRACE(mode);
        Roster r(4, mode, 5, 4, 1, 2);  // the normal table plays 4, the gradient table 2
        // At level 4 a variant may stand in for an enemy. It takes one from ActiveEnemies and adds
        // one here, so the sum is the table's count either way.
        const int playing = r.ActiveEnemies() + (r.fat->activeSelf() ? 1 : 0) + (r.banana->activeSelf() ? 1 : 0);
        EXPECT_EQ(playing, mode == std::string("Gradient") ? 2 : 4);
    }
}

// From level 4 a variant may take the place of one enemy: 20 % fat, else 10 % banana. Over many
// seeds: both kinds happen, never together, and only in place of an enemy the roster made active.
TEST(RosterSwap, VariantsReplaceOnlyActiveEnemiesOnePerStage) {
    int fats = 0, bananas = 0;
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        Roster r(4, "On", 5, 3, seed);
        const bool fat = r.fat->activeSelf(), banana = r.banana->activeSelf();
        SCOPED_TRACE("seed " + std::to_string(seed));
        EXPECT_FALSE(fat && banana);
        fats += fat;
        bananas += banana;
        EXPECT_EQ(r.roster->isFat, fat ? 1 : 0);
        for (size_t i = 3; i < r.enemy.size(); ++i) EXPECT_FALSE(r.enemy[i]->activeSelf());
        // A variant takes the place of one of the three, which leaves two regular enemies.
        EXPECT_EQ(r.ActiveEnemies(), fat || banana ? 2 : 3);
        if (fat || banana) {
            GameObject* variant = fat ? r.fat : r.banana;
            EXPECT_TRUE(Roster::DummyOf(variant)->activeSelf());
            // It stands where the enemy it replaced stood, and its ragdoll waits to be re-activated.
            bool onAReplacedSpot = false;
            // Only the first three can have been replaced, as the others were never active; the
            // one now inactive marks the spot.
            for (size_t i = 0; i < 3; ++i)
                if (!r.enemy[i]->activeSelf())
                    onAReplacedSpot |= variant->transform().position() == r.enemy[i]->transform().position();
            EXPECT_TRUE(onAReplacedSpot);
            EXPECT_GE(variant->GetComponent<RagController>()->activateBuffer, 1);
        }
    }
    // Loose bounds for 50 seeds: at 20 % about 10 fat variants are expected, and at 10 % of the
    // remaining 80 % about 4 bananas.
    EXPECT_GT(fats, 5);
    EXPECT_GT(bananas, 0);
}

// One stage in five gets the fat variant: over 400 seeds, within 2.75 deviations of 80.
TEST(RosterSwap, TheFatVariantComesToOneStageInFive) {
    int fats = 0;
    // The temporary Roster lives until the end of the full expression, so its fat pointer is still
    // valid when activeSelf is read.
    for (uint64_t seed = 1; seed <= 400; ++seed) fats += Roster(4, "On", 5, 3, seed).fat->activeSelf() ? 1 : 0;
    // The deviation is the root of 400 * 0.2 * 0.8, which is 8, and 2.75 * 8 = 22 gives 80 - 22 =
    // 58 and 80 + 22 = 102.
    EXPECT_GE(fats, 58);
    EXPECT_LE(fats, 102);
}

TEST(RosterSwap, NoSwapBeforeLevelFour) {
    // At the odds of level 4, 28 % of stages get a variant, so fifteen seeds in a row without one
    // would be a chance below 1 %.
    for (uint64_t seed = 1; seed <= 15; ++seed) {
        Roster r(3, "On", 5, 3, seed);
        EXPECT_FALSE(r.fat->activeSelf());
        EXPECT_FALSE(r.banana->activeSelf());
        EXPECT_EQ(r.ActiveEnemies(), 3);
    }
}

// The attacker pick over the active dummies.
class RosterAttackers : public ::testing::Test {
protected:
    support::GameHarness h;
    game::AttackEnemySlectManager* pick = nullptr;
    std::vector<DummyController*> dummies;
    void Make(int n) {
        pick = h.Add<game::AttackEnemySlectManager>("AttackManager");
        for (int i = 0; i < n; ++i) dummies.push_back(h.Add<DummyController>("Dummy" + std::to_string(i)));
    }
    int Marked() const {
        int n = 0;
        // Any nonzero isAttacker counts as marked, whichever of the values 1 and 2 was given.
        for (auto* d : dummies) n += d->isAttacker != 0;
        return n;
    }
};

TEST_F(RosterAttackers, LevelPicksTheCountAndShortListsRepeatTheirLast) {
    Make(10);
    pick->enemyCounts = Numbered(40, 0);  // level n wants n - 1... capped by the dummies found
    h.prefs().SetInt("totalLevel", 4);
    pick->GenAttackDummy();
    EXPECT_EQ(pick->enemyCount, 3);
    EXPECT_EQ(Marked(), 3);
    EXPECT_EQ(pick->limit, 30);
    for (auto* d : dummies) EXPECT_TRUE(d->isAttacker == 0 || d->isAttacker == 1 || d->isAttacker == 2);

    pick->enemyCounts = {1, 2, 3};
    // Level 29 is far past the three entries, so the last one, 3, is used. It is also the highest
    // level that still reads the list; from 30 on the count is drawn.
    h.prefs().SetInt("totalLevel", 29);
    pick->GenAttackDummy();
    EXPECT_EQ(pick->enemyCount, 3);
}

TEST_F(RosterAttackers, MoreRequestedThanFoundMarksEveryDummy) {
    Make(4);
    pick->enemyCounts = {9};
    pick->GenAttackDummy();
    // enemyCount keeps the number asked for, 9, even though only four dummies could be marked.
    EXPECT_EQ(pick->enemyCount, 9);
    EXPECT_EQ(Marked(), 4);
    EXPECT_EQ(pick->enemys.size(), 4u);
}

TEST_F(RosterAttackers, FromLevelThirtyTheCountIsDrawn) {
    Make(5);
    // Reading this list would give 1 on each call, so any other count must come from the draw.
    pick->enemyCounts = {1};
    h.prefs().SetInt("totalLevel", 30);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        pick->GenAttackDummy();
        seen.insert(pick->enemyCount);
    }
    // Comparing the whole set demands both that 0, 1, 2 and 3 all turn up within the 200 draws and
    // that nothing else does.
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
}

TEST_F(RosterAttackers, GradientSwapsInItsListForGood) {
    Make(3);
    // The two lists differ so that the count tells which one was read: 0 for the normal list, 2
    // for the Gradient one.
    pick->enemyCounts = {0};
    pick->gradualEnemyCounts = {2};
    h.prefs().SetString("StageChange", "Gradient");
    pick->GenAttackDummy();
    EXPECT_EQ(pick->enemyCount, 2);
    EXPECT_EQ(pick->limit, 49);
    h.prefs().SetString("StageChange", "On");
    pick->GenAttackDummy();
    EXPECT_EQ(pick->enemyCount, 2);  // the Gradient list stays
}

}  // namespace
