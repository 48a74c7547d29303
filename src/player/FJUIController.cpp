/*
 * Polls the first touch each frame and drives the alpha of two images from how long that touch has
 * lasted. Start has to record the scene colours before its first hide, because hiding zeroes the
 * alpha that showing later restores.
 */
#include "player/FJUIController.h"

#include "platform/input/Input.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(FJUIController, r) {
    r.Field("bg", &FJUIController::bg)
        .Field("circlel", &FJUIController::circlel)
        .Field("iniBGColor", &FJUIController::iniBGColor)
        .Field("iniCircleColor", &FJUIController::iniCircleColor);
}

void FJUIController::Start() {
    if (bg) iniBGColor = bg->color;
    if (circlel) iniCircleColor = circlel->color;
    SetVisible(false);
}

void FJUIController::Update() {
    if (Input::touchCount() == 0) {
        isTouching = false;
        SetVisible(false);
        return;
    }
    const Touch touch = Input::GetTouch(0);
    if (touch.phase == TouchPhase::Began) {
        // Unscaled time keeps the hold at real seconds when the game is slowed or paused.
        touchStartTime = Time::unscaledTime();
        isTouching = true;
    } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
        isTouching = false;
        SetVisible(false);
    }
    ShowWhenHeld();
}

void FJUIController::HandleMouseInput() {
    if (Input::GetMouseButtonDown(0)) {
        touchStartTime = Time::unscaledTime();
        isTouching = true;
    } else if (Input::GetMouseButtonUp(0)) {
        isTouching = false;
        SetVisible(false);
    }
    ShowWhenHeld();
}

void FJUIController::ShowWhenHeld() {
    if (!isTouching) return;
    // With a press at 10.0 s, 10.2 s gives 0.2 and stays hidden, while 10.4 s gives 0.4 and shows.
    SetVisible(Time::unscaledTime() - touchStartTime >= requiredHoldTime);
}

void FJUIController::SetVisible(bool on) {
    // Hidden keeps the colour and drops only the alpha, so showing restores it exactly.
    if (Image* b = bg.get()) b->color = on ? iniBGColor : Color{b->color.r, b->color.g, b->color.b, 0};
    if (Image* c = circlel.get()) c->color = on ? iniCircleColor : Color{c->color.r, c->color.g, c->color.b, 0};
}

}  // namespace game
