/*
 * Runs a sequence timed in physics steps. Until isOpen is set, FixedUpdate shakes the camera at
 * intervals; once the rider is dead, buffer counts the steps that lead to the doors and then to
 * the police reaction. OpenDoors slides both doors and starts a coroutine that blinks the floor
 * text.
 */
#include "props/ElevatorController.h"

#include "enemy/ragdoll/RagController.h"
#include "platform/camera/ImpulseSource.h"
#include "platform/tween/Tweens.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(ElevatorController, r) {
    r.Field("ragInElevator", &ElevatorController::ragInElevator);
    r.Field("floorText", &ElevatorController::floorText);
    r.Field("isOpen", &ElevatorController::isOpen);
    r.Field("door1", &ElevatorController::door1);
    r.Field("door2", &ElevatorController::door2);
    r.Field("targetPos", &ElevatorController::targetPos);
    r.Field("targetPos2", &ElevatorController::targetPos2);
    r.Field("gBuffer", &ElevatorController::gBuffer);
    r.Field("police", &ElevatorController::police);
    r.Field("buffer", &ElevatorController::buffer);
    r.Method("OpenDoors", &ElevatorController::OpenDoors);
}

void ElevatorController::FixedUpdate() {
    if (isOpen == 0) {
        // gBuffer runs from 0 to 49, so the shake comes on the first step and then every 50th,
        // once a second at 0.02 s steps.
        if (gBuffer == 0) Shake();
        gBuffer = (gBuffer + 1) % 50;
    }
    RagController* rider = Rider();
    // Without a rider the count stands still, so neither the doors nor the police follow.
    if (!rider || rider->isDead != 1) return;
    ++buffer;
    if (buffer == 60 && isOpen == 0) {
        // Set here and not in OpenDoors: calling that method by itself does not end the shaking.
        isOpen = 1;
        OpenDoors();
    }
    if (buffer == 120) {
        if (police) police->ReactionAnim();
        else Log::Warning("ElevatorController on " + name() + ": no police enemy to react");
    }
}

void ElevatorController::OpenDoors() {
    if (door1) Tweens::LocalMove(&door1->transform(), targetPos, 3);
    if (door2) Tweens::LocalMove(&door2->transform(), targetPos2, 3);
    if (!floorText) {
        Log::Warning("ElevatorController on " + name() + ": no floor text");
        return;
    }
    floorText->text = "2 F";
    StartCoroutine("BlinkFloorText", BlinkFloorText());
}

Routine ElevatorController::BlinkFloorText() {
    co_await WaitForSeconds{1};
    for (int i = 0; i < 11; ++i) {
        // Even turns hide the text and odd ones show it. The last, 10, hides it, so the line after
        // the loop must bring it back, 12 s after the start.
        if (floorText) floorText->gameObject()->SetActive(i % 2 == 1);
        co_await WaitForSeconds{1};
    }
    if (floorText) floorText->gameObject()->SetActive(true);
}

void ElevatorController::Shake() {
    if (auto* source = GetComponent<ImpulseSource>()) {
        source->GenerateImpulse();
    } else if (!warnedShake_) {
        warnedShake_ = true;
        Log::Warning("ElevatorController on " + name() + ": no impulse source, the camera does not shake");
    }
}

RagController* ElevatorController::Rider() {
    RagController* rider = ragInElevator ? ragInElevator->GetComponent<RagController>() : nullptr;
    // Called every physics step, hence the flag that limits the warning to one.
    if (!rider && !warnedRider_) {
        warnedRider_ = true;
        Log::Warning("ElevatorController on " + name() + ": no rider with a RagController, the doors stay shut");
    }
    return rider;
}

}  // namespace game
