/*
 * Copies the dummy's position to this object on each physics step, except while an attack is being
 * timed. Start resolves the DummyController only when the "EnemyAttack" preference is "On";
 * otherwise the root follows without a pause. Rotation is left alone.
 */
#include "enemy/behaviour/EnemyLinkController.h"

#include "enemy/behaviour/DummyController.h"
#include "platform/prefs/PlayerPrefs.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(EnemyLinkController, r) {
    r.Field("dummy", &EnemyLinkController::dummy)
        .Field("EnemyAttack", &EnemyLinkController::EnemyAttack)
        .Field("dummyController", &EnemyLinkController::dummyController);
}

void EnemyLinkController::Start() {
    EnemyAttack = PlayerPrefs::GetString("EnemyAttack");
    if (!dummy) {
        Log::Warning(gameObject()->name() + ": EnemyLinkController has no dummy; the root stays where it is");
        return;
    }
    if (EnemyAttack == "On") {
        dummyController = dummy->GetComponent<DummyController>();
        if (!dummyController) Log::Warning(gameObject()->name() + ": the linked dummy has no DummyController");
    }
}

void EnemyLinkController::FixedUpdate() {
    // The null check comes before the counter is read; without a DummyController the root simply
    // keeps following.
    if (EnemyAttack == "On" && dummyController && dummyController->attackTimeCounter != 0) {
        Log::Info("dummyController.attackTimeCounter!=0");
        return;
    }
    if (GameObject* d = dummy.get()) transform().set_position(d->transform().position());
}

}  // namespace game
