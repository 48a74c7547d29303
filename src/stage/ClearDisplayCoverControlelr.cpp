/*
 * Fades an Image on the same object to transparent in a coroutine that Start launches after
 * finding the image.
 */
#include "stage/ClearDisplayCoverControlelr.h"

namespace game {

using namespace platform;

RAGTAP_COMPONENT(ClearDisplayCoverControlelr, r) { r.Field("cover", &ClearDisplayCoverControlelr::cover); }

namespace {
constexpr float kFadeSeconds = 0.5f;
constexpr float kHoldSeconds = 0.2f;
}  // namespace

void ClearDisplayCoverControlelr::Start() {
    cover = GetComponent<Image>();
    if (!cover) {
        Log::Warning(Format("ClearDisplayCoverControlelr: no Image on \"{0}\"", name()));
        return;
    }
    StartCoroutine(FadeOut(cover.get(), kFadeSeconds, kHoldSeconds));
}

Routine ClearDisplayCoverControlelr::FadeOut(Image* image, float duration, float delay) {
    co_await WaitForSeconds{delay};
    // Read after the wait and used as a factor, so a cover starting at 0.8 stands at 0.4 halfway
    // through.
    const float start = image->color.a;
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += Time::deltaTime();
        image->color.a = start * (1.0f - Mathf::Clamp01(elapsed / duration));
        co_await NextFrame{};
    }
    // Also clears the cover when the duration is zero and the loop never runs.
    image->color.a = 0;
}

}  // namespace game
