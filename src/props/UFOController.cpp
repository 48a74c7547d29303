/*
 * Turns its object about its own z axis by a fixed angle, one degree, per physics step.
 */
#include "props/UFOController.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(UFOController, r) { r.Field("rotSpeed", &UFOController::rotSpeed); }

void UFOController::Start() { rotSpeed = 1; }

void UFOController::FixedUpdate() { transform().Rotate(Vector3(0, 0, 1), rotSpeed, Space::Self); }

}  // namespace game
