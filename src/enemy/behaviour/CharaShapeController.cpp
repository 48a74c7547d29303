/*
 * Passes its links to the shared costume swap once at Start, with isBanana as the variant mark;
 * the flag key is the one the banana controller reads too.
 */
#include "enemy/behaviour/CharaShapeController.h"

#include "enemy/behaviour/CostumeSwap.h"

namespace game {

RAGTAP_COMPONENT(CharaShapeController, r) {
    r.Field("isBanana", &CharaShapeController::isBanana);
    r.Field("NewShape", &CharaShapeController::NewShape);
    r.Field("dummy", &CharaShapeController::dummy);
    r.Field("fat", &CharaShapeController::fat);
    r.Field("dummyFat", &CharaShapeController::dummyFat);
}

void CharaShapeController::Start() { SwapCostume(*this, "NewCharaShape", isBanana, NewShape, dummy.get(), fat.get(), dummyFat.get()); }

}  // namespace game
