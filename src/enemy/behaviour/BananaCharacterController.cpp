/*
 * Passes its links to the shared costume swap once at Start, with isFat as the variant mark: 1
 * counts as the costume, 0 as the normal enemy that gives way to it.
 */
#include "enemy/behaviour/BananaCharacterController.h"

#include "enemy/behaviour/CostumeSwap.h"

namespace game {

RAGTAP_COMPONENT(BananaCharacterController, r) {
    r.Field("isFat", &BananaCharacterController::isFat);
    r.Field("NewShape", &BananaCharacterController::NewShape);
    r.Field("dummy", &BananaCharacterController::dummy);
    r.Field("banana", &BananaCharacterController::banana);
    r.Field("dummyFat", &BananaCharacterController::dummyFat);
}

void BananaCharacterController::Start() { SwapCostume(*this, "NewCharaShape", isFat, NewShape, dummy.get(), banana.get(), dummyFat.get()); }

}  // namespace game
