/*
 * Makes the enemy's floating name label once, on a physics step, if the preferences ask for it.
 * FixedUpdate rereads the preferences, picks a height from the body variant and the gauge mode,
 * and lets MakeLabel build, fill and parent the copy. isGen then closes the path, so later changes
 * to the flags or the variant make no second label.
 */
#include "enemy/behaviour/EnemyController.h"

#include "enemy/ragdoll/RagController.h"
#include "platform/data/Resources.h"
#include "platform/prefs/Prefs.h"
#include "stage/EnemyNameController.h"
#include "stage/EnemyNameManager.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(EnemyController, r) {
    r.Field("core", &EnemyController::core);
    r.Field("isNear", &EnemyController::isNear);
    r.Field("hitPrams", &EnemyController::hitPrams);
    r.Field("enemyName", &EnemyController::enemyName);
    r.Field("diff", &EnemyController::diff);
    r.Field("NameDisplay", &EnemyController::NameDisplay);
    r.Field("isGauge", &EnemyController::isGauge);
    r.Field("nameCanvas", &EnemyController::nameCanvas);
    r.Field("enm", &EnemyController::enm);
    r.Field("isGen", &EnemyController::isGen);
    r.Field("isFat", &EnemyController::isFat);
    r.Field("isBanana", &EnemyController::isBanana);
}

void EnemyController::FixedUpdate() {
    NameDisplay = PlayerPrefs::GetString("isNameDisplay");
    isGauge = PlayerPrefs::GetString("isGauge");
    if (NameDisplay != "NameDisplay") return;
    ++diff;
    // diff counts steps with names switched on. Starting from 0 it is 1 here and passes at once; a
    // start of -3 would pass on the fourth such step.
    if (diff < 1 || isGen != 0) return;

    GameObject* label = nullptr;
    if (isGauge == "GaugeOff") {
        const float heights[] = {2.0f, 2.1f, 1.75f};
        // The variant indexes the table, so isFat 1 gives 2.1. Outside 0 to 2 a null height is
        // passed, which protects the array bounds and still yields a label.
        label = MakeLabel(isFat >= 0 && isFat <= 2 ? &heights[isFat] : nullptr);
        if (label) label->SetActive(true);
    } else if (isGauge == "DynamicGauge" || isGauge == "GaugeOff2") {
        // In these modes the damage gauge moves the engaged enemy's label itself.
        const float heights[] = {2.0f, 3.0f};
        const bool known = isFat == 0 || isFat == 1;
        label = MakeLabel(known ? &heights[isFat] : nullptr);
        if (label && known) label->SetActive(true);
    }
    if (label) nameCanvas = label;
    isGen = 1;
}

GameObject* EnemyController::MakeLabel(const float* height) {
    auto prefab = Resources::Load<Prefab>("EnemyNameCanvas");
    if (!prefab) return nullptr;
    GameObject* copy = Engine::current().Instantiate(*prefab, Vector3::Zero(), Quaternion::Identity());
    if (!copy) return nullptr;
    if (auto* label = copy->GetComponent<EnemyNameController>()) {
        label->rc = GetComponent<RagController>();
        if (label->enemyName) label->enemyName->text = enemyName;
    }
    copy->transform().SetParent(&transform(), true);
    // Set after parenting, so the height is measured from the enemy's own origin.
    if (height) copy->transform().set_localPosition(Vector3(0, *height, 0));
    return copy;
}

}  // namespace game
