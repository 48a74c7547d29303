/*
 * Decides which enemies are switched on in the "On" and "Gradient" modes and leaves the scene
 * alone in others. Start gets the number from EnemySelectManager, applies it with SetRoster,
 * passes the resulting tag count to StageManager, and from level 4 tries the fat swap and then the
 * banana swap. The roster must be applied before the swaps, since TrySwap picks its place among
 * the enemies already switched on.
 */
#include "stage/EnemyTotalController.h"

#include <algorithm>

#include "enemy/behaviour/DummyController.h"
#include "enemy/ragdoll/RagController.h"
#include "platform/anim/Animator.h"
#include "platform/prefs/Prefs.h"
#include "stage/AttackEnemySlectManager.h"
#include "stage/EnemySelectManager.h"
#include "stage/StageManager.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(EnemyTotalController, r) {
    r.Field("enemy", &EnemyTotalController::enemy);
    r.Field("stageManager", &EnemyTotalController::stageManager);
    r.Field("enemySelectManager", &EnemyTotalController::enemySelectManager);
    r.Field("EnemyAttack", &EnemyTotalController::EnemyAttack);
    r.Field("StageChange", &EnemyTotalController::StageChange);
    r.Field("isFat", &EnemyTotalController::isFat);
}

namespace {

template <class T> T* FindOn(const char* objectName) {
    GameObject* go = Find(objectName);
    return go ? go->GetComponent<T>() : nullptr;
}

}  // namespace

// The dummy is reached through the enemy's RagController and its dc; a missing link gives null,
// and SetRoster then switches the enemy alone.
GameObject* EnemyTotalController::DummyOf(GameObject* enemyRoot) {
    auto* rag = enemyRoot ? enemyRoot->GetComponent<RagController>() : nullptr;
    return rag && rag->dc ? rag->dc->gameObject() : nullptr;
}

void EnemyTotalController::Start() {
    StageChange = PlayerPrefs::GetString("StageChange");
    EnemyAttack = PlayerPrefs::GetString("EnemyAttack");
    if (StageChange != "On" && StageChange != "Gradient") return;

    stageManager = FindOn<StageManager>("StageManager");
    enemySelectManager = FindOn<EnemySelectManager>("EnemySelectManager");
    // Without a select manager the whole list is switched on.
    const int a = enemySelectManager ? enemySelectManager->Select() : static_cast<int>(enemy.size());
    SetRoster(a);

    // Counted after the roster is applied but before the swaps, which replace one enemy with one
    // variant.
    if (stageManager) {
        const int count = static_cast<int>(Engine::current().FindGameObjectsWithTag("Enemy").size());
        stageManager->enemyCount = count;
        stageManager->randomPictureNum = Random::Int(0, count - 1);
    }
    if (PlayerPrefs::GetInt("totalLevel", 1) < 4) return;

    // A variant only ever takes the place of an enemy the roster made active.
    const int active = std::min(a, static_cast<int>(enemy.size()));
    EnemySelectManager* select = enemySelectManager.get();
    // Rolls of 0 to 19 pass, a chance of 20 in 100. The banana's limit of 9 gives 10 in 100, and
    // its -1 after a fat swap is below the lowest roll, so it cannot pass.
    if (select && TrySwap(19, select->fatEnemy.get(), select->fatDummy.get(), active)) isFat = 1;
    // The banana draws happen in every case; a fat swap only blocks the swap itself.
    if (select) TrySwap(isFat == 0 ? 9 : -1, select->bananaEnemy.get(), select->bananaDummy.get(), active);

    if (EnemyAttack == "On")
        if (auto* pick = FindOn<AttackEnemySlectManager>("AttackManager")) pick->GenAttackDummy();
}

void EnemyTotalController::SetRoster(int active) {
    for (size_t i = 0; i < enemy.size(); ++i) {
        GameObject* root = enemy[i].get();
        if (!root) continue;
        const bool on = static_cast<int>(i) < active;
        if (GameObject* d = DummyOf(root)) d->SetActive(on);
        root->SetActive(on);
    }
}

// Draws the place and the roll; on a roll of at most `chance` (out of 0..99) the variant takes
// that enemy's place.
bool EnemyTotalController::TrySwap(int chance, GameObject* variant, GameObject* variantDummy, int active) {
    // Both numbers are drawn before the checks, so a refused swap uses up the same two draws;
    // place serves as an index only after active is known to be above 0.
    const int place = Random::Int(0, active - 1);
    const int roll = Random::Int(0, 99);
    if (roll > chance || active <= 0 || !variant || !variantDummy) return false;
    GameObject* replaced = enemy[static_cast<size_t>(place)].get();
    GameObject* replacedDummy = DummyOf(replaced);
    // Checked before the variant is touched, so a refused swap leaves the roster as it was.
    if (!replaced || !replacedDummy) {
        Log::Warning(Format("EnemyTotalController: enemy {0} has no dummy; no variant swap", place));
        return false;
    }
    variant->SetActive(true);
    variantDummy->SetActive(true);
    variant->transform().set_position(replaced->transform().position());
    variantDummy->transform().set_position(replacedDummy->transform().position());
    auto* from = replacedDummy->GetComponent<Animator>();
    auto* to = variantDummy->GetComponent<Animator>();
    // The variant's dummy takes over the animations of the dummy it replaces.
    if (from && to) to->set_runtimeAnimatorController(from->runtimeAnimatorController());
    if (auto* rag = variant->GetComponent<RagController>()) rag->DeactivateAndActivateRagdoll();
    replacedDummy->SetActive(false);
    replaced->SetActive(false);
    return true;
}

}  // namespace game
