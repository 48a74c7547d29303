/*
 * Registers the pose component's four vectors, of which RagController::BecomeProp fills Pos and
 * Rot.
 */
#include "enemy/ragdoll/PropsRotPosController.h"

namespace game {

RAGTAP_COMPONENT(PropsRotPosController, r) {
    r.Field("Rot", &PropsRotPosController::Rot);
    r.Field("Pos", &PropsRotPosController::Pos);
    r.Field("leftRot", &PropsRotPosController::leftRot);
    r.Field("leftPos", &PropsRotPosController::leftPos);
}

}  // namespace game
