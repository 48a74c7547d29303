/*
 * Delegates the whole costume change to SwapCostume, once, at start; this component only supplies
 * the flag name, the isFat setting and the three objects involved.
 */
#include "enemy/behaviour/fatCharacterController.h"

#include "enemy/behaviour/CostumeSwap.h"

namespace game {

RAGTAP_COMPONENT(fatCharacterController, r) {
    r.Field("isFat", &fatCharacterController::isFat);
    r.Field("NewShape", &fatCharacterController::NewShape);
    r.Field("dummy", &fatCharacterController::dummy);
    r.Field("fat", &fatCharacterController::fat);
    r.Field("dummyFat", &fatCharacterController::dummyFat);
}

void fatCharacterController::Start() { SwapCostume(*this, "NewShape", isFat, NewShape, dummy.get(), fat.get(), dummyFat.get()); }

}  // namespace game
