#include "props/TrainController.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(TrainController, r) {
    r.Field("iniPos", &TrainController::iniPos);
    r.Field("count", &TrainController::count);
    r.Field("rb", &TrainController::rb);
}

void TrainController::Start() {
    iniPos = transform().position();
    count = 300;
    rb = GetComponent<Rigidbody>();
    if (!rb) Log::Warning("TrainController on " + name() + ": no rigid body, the train stands still");
}

void TrainController::FixedUpdate() {
    if (!rb) return;
    --count;
    if (count <= 0) {
        // No move on this step: a move would win over the write and the train would never come back.
        rb->set_position(iniPos);
        count = 300;
        return;
    }
    rb->MovePosition(rb->position() + Vector3(0, 0, -1));
}

}  // namespace game
