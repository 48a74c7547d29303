#include "props/TakePictureController.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(TakePictureController, r) { (void)r; }

Routine TakePictureController::DelayedCapture(Ref<GameObject> /*targetObject*/) { co_return; }

}  // namespace game
