/*
 * Shows the object set numbered by currentPattern, hides the others and then gives the
 * StageManager a fresh enemy count and picture number. StageParamater sets currentPattern first
 * and then calls awakeParams, which takes no argument.
 */
#include "stage/StageObjectController.h"

#include "stage/StageManager.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(StageObjectController, r) {
    r.Field("stageObjects", &StageObjectController::stageObjects);
    r.Field("currentPattern", &StageObjectController::currentPattern);
    r.Field("stageManager", &StageObjectController::stageManager);
}

void StageObjectController::awakeParams() {
    Log::Info("StageObjectController awakeParams called");
    // An index outside the list changes no set, but the recount below still runs.
    if (currentPattern < 0 || currentPattern >= static_cast<int>(stageObjects.size())) {
        Log::Warning("Invalid currentPattern index: " + std::to_string(currentPattern));
    } else {
        // Empty entries are skipped, so one unset slot does not stop the others from switching.
        for (size_t i = 0; i < stageObjects.size(); ++i)
            if (GameObject* set = stageObjects[i].get()) set->SetActive(static_cast<int>(i) == currentPattern);
    }

    // An object set may hold enemies: the count follows the set now shown.
    GameObject* managerObject = Find("StageManager");
    stageManager = managerObject ? managerObject->GetComponent<StageManager>() : nullptr;
    if (!stageManager) {
        if (!warnedNoStageManager_) {
            warnedNoStageManager_ = true;
            Log::Warning("StageObjectController: no StageManager on a scene object \"StageManager\"; enemies not recounted");
        }
        return;
    }
    const int count = static_cast<int>(Engine::current().FindGameObjectsWithTag("Enemy").size());
    stageManager->enemyCount = count;
    // With 4 enemies the draw is asked for 0 to 3.
    stageManager->randomPictureNum = Random::Int(0, count - 1);
}

}  // namespace game
