/*
 * Polls the stage manager's clearBuffer every frame and activates the clear canvas once it reaches
 * 1.
 */
#include "stage/ClearScreenController.h"

#include "stage/StageManager.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(ClearScreenController, r) {
    r.Field("stageManager", &ClearScreenController::stageManager);
    r.Field("clearCanvas", &ClearScreenController::clearCanvas);
}

void ClearScreenController::Start() {
    // A manager already set on the component is kept; the search by name is only a fallback.
    if (!stageManager) {
        GameObject* go = Find("StageManager");
        stageManager = go ? go->GetComponent<StageManager>() : nullptr;
    }
    if (!stageManager) Log::Warning("ClearScreenController: no StageManager; the clear screen never shows");
    if (!clearCanvas) Log::Warning("ClearScreenController: no clear canvas set");
}

void ClearScreenController::Update() {
    if (shown_ || !stageManager || !clearCanvas) return;
    if (stageManager->clearBuffer < 1) return;
    // Latches before activating, so later frames leave at the first test and never switch the
    // canvas on again.
    shown_ = true;
    clearCanvas->SetActive(true);
    Log::Info("Clear screen shown");
}

}  // namespace game
