/*
 * Start derives the swimming range from the fish's position, and Update then places the fish from
 * the game time alone, so frame length does not affect its path. A change of parent ends this for
 * good: isGrabed is set and never cleared here.
 */
#include "props/FishController.h"

#include <algorithm>
#include <cmath>

#include "enemy/behaviour/OutlineController.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(FishController, r) {
    r.Field("minX", &FishController::minX);
    r.Field("maxX", &FishController::maxX);
    r.Field("speed", &FishController::speed);
    r.Field("floatAmplitude", &FishController::floatAmplitude);
    r.Field("floatFrequency", &FishController::floatFrequency);
    r.Field("iniParent", &FishController::iniParent);
    r.Field("outline", &FishController::outline);
    r.Field("outlineController", &FishController::outlineController);
    r.Field("isGrabed", &FishController::isGrabed);
    r.Field("startY", &FishController::startY);
    r.Field("movingRight", &FishController::movingRight);
}

namespace {

GameObject* ParentObject(const Transform& t) { return t.parent() ? t.parent()->gameObject() : nullptr; }

}  // namespace

void FishController::Start() {
    const Vector3 p = transform().position();
    maxX = p.x + 5;
    minX = p.x - 5;
    speed = 1;
    floatAmplitude = 0.1f;
    floatFrequency = 1;
    startY = p.y;
    iniParent = ParentObject(transform());
}

float FishController::SwimX(float t) const {
    const float L = maxX - minX;
    // An empty range would otherwise divide by zero below.
    if (L <= 0) return minX;
    const float u = t * speed;
    // Folds the distance swum into one round trip of 2 * L. From -5 to 5 at speed 1, t = 23 gives
    // r = 3 and x = -2, on the way right; t = 13 gives x = 2, on the way back.
    float r = u - 2 * L * std::floor(u / (2 * L));
    // Rounding can leave r slightly outside the round trip.
    r = std::clamp(r, 0.0f, 2 * L);
    return minX + L - std::fabs(r - L);
}

void FishController::Update() {
    if (isGrabed != 0) return;
    if (ParentObject(transform()) != iniParent.get()) {
        if (outline) Destroy(outline.get());
        if (outlineController) Destroy(outlineController.get());
        isGrabed = 1;
        return;
    }
    const float t = Time::time();
    const float newX = SwimX(t);
    const Vector3 p = transform().position();
    const bool right = newX > p.x;
    if (right != movingRight) {
        movingRight = right;
        transform().set_localScale(right ? Vector3(1, 1, 1) : Vector3(-1, 1, 1));
        // The turn is relative, so it must run once per change of direction, which movingRight
        // ensures.
        transform().Rotate(Vector3::Up(), 180, Space::Self);
    }
    transform().set_position({newX, startY + floatAmplitude * std::sin(t * floatFrequency), p.z});
}

}  // namespace game
