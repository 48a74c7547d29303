/*
 * Plays a word letter by letter as a cross-fade between two mouth shapes. SelectRandomWord draws
 * the word and resets the fade; Update then raises the current shape while lowering the previous
 * one, and moves to the next letter after each interval. The last letter sets isPaused, and the
 * end of that pause draws the next word, so the two states alternate for as long as the component
 * runs.
 */
#include "enemy/behaviour/RandomBlendShapeController.h"

#include <algorithm>

#include "enemy/behaviour/EnemyVoiceController.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(BlendShapeTextController, r) {
    r.Field("skinnedMeshRenderer", &BlendShapeTextController::skinnedMeshRenderer);
    r.Field("blendSpeed", &BlendShapeTextController::blendSpeed);
    r.Field("wordPatterns", &BlendShapeTextController::wordPatterns);
    r.Field("changeInterval", &BlendShapeTextController::changeInterval);
    r.Field("evc", &BlendShapeTextController::evc);
    r.Field("isBubble", &BlendShapeTextController::isBubble);
    r.Field("ps", &BlendShapeTextController::ps);
    r.Method("SelectRandomWord", &BlendShapeTextController::SelectRandomWord);
}

namespace {
float MoveTowards(float from, float to, float step) {
    // Landing exactly on the target when the rest is within one step prevents overshooting and
    // swinging around it.
    if (std::abs(to - from) <= step) return to;
    return from + (to > from ? step : -step);
}
}  // namespace

int BlendShapeTextController::CharToBlendShapeIndex(char letter) {
    switch (letter) {
        case 'a': return 1;
        case 'i': return 2;
        case 'o': return 3;
        // The -1 means no shape: SetWeight ignores it, and Update keeps the present shape for that
        // letter.
        default: return -1;
    }
}

void BlendShapeTextController::Start() {
    // These assignments replace whatever the scene data gave the three fields. At 700 a second a
    // shape needs about 0.14 s to reach 100, so it is fully open before the 0.2 s interval ends.
    wordPatterns = {"aoaioaiaoio", "aoaiioaaio", "oiaaioiaio"};
    blendSpeed = 700.0f;
    changeInterval = 0.2f;
    // One enemy in three starts talking at once; the others begin with a pause.
    if (Random::Int(0, 2) == 0) SelectRandomWord();
    else isPaused = true;
}

void BlendShapeTextController::SelectRandomWord() {
    // Leaves isPaused alone, so a word chosen during a pause does not start early; the pause's end
    // draws another one.
    if (wordPatterns.empty()) return;
    currentWord = wordPatterns[static_cast<size_t>(Random::Int(0, static_cast<int>(wordPatterns.size()) - 1))];
    wordIndex = 0;
    currentBlendShapeIndex = currentWord.empty() ? 0 : CharToBlendShapeIndex(currentWord[0]);
    previousBlendShapeIndex = 0;
    currentWeight = previousWeight = 0.0f;
    changeTimer = 0.0f;
}

void BlendShapeTextController::Update() {
    const float dt = Time::deltaTime();
    if (isPaused) {
        pauseTimer += dt;
        // A fresh threshold on every paused frame: no pause is shorter than 3 s or longer than 4 s.
        if (pauseTimer >= Random::Float(3.0f, 4.0f)) {
            isPaused = false;
            // The timer must restart from 0, or the next pause would end on its first frame.
            pauseTimer = 0.0f;
            SelectRandomWord();
        }
        return;
    }
    currentWeight = MoveTowards(currentWeight, 100.0f, blendSpeed * dt);
    previousWeight = MoveTowards(previousWeight, 0.0f, blendSpeed * dt);
    if (MeshUsable()) {
        // The current shape is written last, so it wins when both indices are equal, as after the
        // double letter in "aoaiioaaio"; the mouth then closes and opens again.
        SetWeight(previousBlendShapeIndex, previousWeight);
        SetWeight(currentBlendShapeIndex, currentWeight);
    }
    changeTimer += dt;
    if (changeTimer >= changeInterval && wordIndex < static_cast<int>(currentWord.size())) {
        changeTimer = 0.0f;
        const int shape = CharToBlendShapeIndex(currentWord[static_cast<size_t>(wordIndex)]);
        // The old shape hands over its present weight, so it fades from where it stood even if it
        // never reached 100.
        if (shape >= 0) {
            previousBlendShapeIndex = currentBlendShapeIndex;
            previousWeight = currentWeight;
            currentBlendShapeIndex = shape;
            currentWeight = 0.0f;
        }
        // An unmapped letter still uses up its interval. A word of 11 letters therefore lasts at
        // least 2.2 s.
        ++wordIndex;
        if (wordIndex >= static_cast<int>(currentWord.size())) isPaused = true;
    }
}

// A mouth without its four shapes is reported once, not on every frame.
bool BlendShapeTextController::MeshUsable() {
    if (meshChecked) return meshUsable;
    // A missing renderer is not remembered as a verdict, so one assigned later still gets its
    // check.
    if (!skinnedMeshRenderer) return false;
    meshChecked = true;
    meshUsable = skinnedMeshRenderer->blendShapeCount() >= 4;
    if (!meshUsable)
        Log::Error(Format("BlendShapeTextController: mesh of {0} has {1} blend shapes; the mouth needs 4 (0, a, i, o)",
                          skinnedMeshRenderer->name(), skinnedMeshRenderer->blendShapeCount()));
    return meshUsable;
}

void BlendShapeTextController::SetWeight(int index, float weight) {
    if (index >= 0) skinnedMeshRenderer->SetBlendShapeWeight(index, weight);
}

}  // namespace game
