#include "enemy/behaviour/EmotionController.h"

namespace game {

RAGTAP_COMPONENT(EmotionController, r) { r.Method("StretchEye", &EmotionController::StretchEye); }

void EmotionController::StretchEye() {}

void EmotionController::MakeEmotionFace(platform::Vector3 /*hitPos*/) {}

}  // namespace game
