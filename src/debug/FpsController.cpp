/*
 * Smooths the frame time in every Update, while a coroutine started once at Start turns the
 * smoothed value into a frame rate at each sample.
 */
#include "debug/FpsController.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(FpsController, r) {
    r.Field("fpsList", &FpsController::fpsList);
    r.Field("deltaTime", &FpsController::deltaTime);
    r.Field("average", &FpsController::average);
}

namespace {
constexpr float kSmoothing = 0.1f;
constexpr float kSampleSeconds = 10.0f;
}  // namespace

void FpsController::Start() { StartCoroutine(Sample()); }

// Moves a tenth of the way towards the newest frame time: from 0, steady frames of 0.02 s give
// 0.002, then 0.0038.
void FpsController::Update() { deltaTime += (Time::deltaTime() - deltaTime) * kSmoothing; }

Routine FpsController::Sample() {
    for (;;) {
        co_await WaitForSeconds{kSampleSeconds};
        float fps = 1.0f / deltaTime;
        fpsList.push_back(fps);
        float sum = 0;
        for (float f : fpsList) sum += f;
        average = sum / static_cast<float>(fpsList.size());
        Log::Info(Format("Current FPS: {0:F2}, Average FPS: {1:F2}", fps, average));
    }
}

}  // namespace game
