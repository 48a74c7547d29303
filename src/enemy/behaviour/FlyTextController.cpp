/*
 * Start reads the flags, chooses timing and word, fits the word on screen, draws a colour and
 * launches the tweens through AnimateText. The order matters: FitOnScreen may shorten moveDistance
 * before AnimateText uses it as the rise, and randomColor must be drawn before HandToPhoto copies
 * it. The word and its bubble rise and fade through separate tweens, and each fade destroys its
 * own object when it completes. Comic words are also refreshed on each physics step, so a deadNum
 * set after Start still takes effect.
 */
#include "enemy/behaviour/FlyTextController.h"

#include "platform/prefs/Prefs.h"
#include "platform/tween/Tween.h"
#include "props/TakePictureController.h"

namespace game {

using namespace platform;

void FlyTextController::Reflect(Reflector<FlyTextController>& r) {
    r.Field("text", &FlyTextController::text)
        .Field("bg", &FlyTextController::bg)
        .Field("moveDistance", &FlyTextController::moveDistance)
        .Field("duration", &FlyTextController::duration)
        .Field("fadeDuration", &FlyTextController::fadeDuration)
        .Field("rectTransform", &FlyTextController::rectTransform)
        .Field("AmecomiText", &FlyTextController::AmecomiText)
        .Field("deadNum", &FlyTextController::deadNum)
        .Field("randomColor", &FlyTextController::randomColor)
        .Field("ClearDisplay", &FlyTextController::ClearDisplay)
        .Method("AnimateText", &FlyTextController::AnimateText);
}

RAGTAP_COMPONENT(FlyTextController, r) { FlyTextController::Reflect(r); }

namespace {

constexpr float kRise = 150;
constexpr float kPlainSeconds = 1.5f, kPlainFade = 0.5f;
constexpr float kComicSeconds = 0.75f, kComicFade = 0.25f;

}  // namespace

std::string FlyTextController::ComicWord(int n) {
    switch (n) {
        case 7:
        case 8: return "Ow!";
        case 9: return "Ugh!";
        case 10: return "Agh!";
        case 11: return "Gah!";
        case 12: return "Ouch!";
        default: return {};
    }
}

const char* FlyTextController::PlainWord(int draw) {
    static const char* const words[] = {"Nice Slap!", "Wow!", "Exellent!"};
    // A draw outside 0 to 2 falls back to the first word, which keeps the array access in range.
    return words[draw >= 0 && draw <= 2 ? draw : 0];
}

Color FlyTextController::WordColor(int n) {
    static const Color colors[] = {{0.18f, 0.9f, 0.34f, 1}, {1, 0.85f, 0, 1}, {1, 0.41f, 0.16f, 1}};
    return colors[n >= 0 && n <= 2 ? n : 0];
}

// ---------------------------------------------------------------- lifecycle

void FlyTextController::Start() {
    ClearDisplay = PlayerPrefs::GetString("ClearDisplay");
    AmecomiText = PlayerPrefs::GetString("AmecomiText");
    const bool comic = AmecomiText == "On";
    fadeDuration = comic ? kComicFade : kPlainFade;
    moveDistance = kRise;
    duration = comic ? kComicSeconds : kPlainSeconds;
    rectTransform = GetComponent<RectTransform>();
    if (!comic) {
        if (text) text->set_text(PlainWord(Random::Int(0, 2)));
    } else {
        SetComicWord();
    }
    FitOnScreen();
    // For a plain word this colour reaches only the photo caption; FixedUpdate applies it to the
    // text for comic words alone.
    randomColor = Random::Int(0, 2);
    AnimateText();
}

// The comic word's colour is rewritten every step; the fade still sets its alpha once a frame.
void FlyTextController::FixedUpdate() {
    if (AmecomiText != "On") return;
    Log::Info("deadNum:" + std::to_string(deadNum));
    SetComicWord();
    if (text) text->color = WordColor(randomColor);
}

// ---------------------------------------------------------------- operations

void FlyTextController::AnimateText() {
    // Done before the tweens start, so the photo gets the word's resting place and not a point
    // along its rise.
    if (ClearDisplay == "On") HandToPhoto();
    if (rectTransform) {
        // The target is worked out from the current position, so a second call would raise the
        // word by moveDistance again from wherever it then stands.
        Tweens::AnchorPosY(rectTransform, rectTransform->get_anchoredPosition().y + moveDistance, duration)
            ->SetEase(Ease::OutCubic)
            ->SetUpdate(true);
    }
    // Makes the fade end together with the rise: a plain word starts fading after 1.5 - 0.5 = 1
    // second, a comic one after 0.75 - 0.25 = 0.5 seconds.
    const float fadeDelay = duration - fadeDuration;
    if (bg) {
        Tweens::Fade(bg, 0, fadeDuration)
            ->SetDelay(fadeDelay)
            ->SetEase(Ease::OutCubic)
            ->SetUpdate(true)
            ->OnComplete([bubble = Ref<GameObject>(bg->gameObject())] {
                if (bubble) Destroy(bubble.get());
            });
        RectTransform& bubbleRect = bg->rectTransform();
        // Uses the same distance, time and easing as the word, so the two rise in step.
        Tweens::AnchorPosY(&bubbleRect, bubbleRect.get_anchoredPosition().y + moveDistance, duration)
            ->SetEase(Ease::OutCubic)
            ->SetUpdate(true);
    }
    if (text) {
        // This fade is what removes the word's own object; without a text, nothing here destroys
        // it.
        Tweens::Fade(text, 0, fadeDuration)
            ->SetDelay(fadeDelay)
            ->SetEase(Ease::OutCubic)
            ->SetUpdate(true)
            ->OnComplete([word = Ref<GameObject>(gameObject())] {
                if (word) Destroy(word.get());
            });
    }
}

// A word near an edge rises less and slides back inside the screen.
void FlyTextController::FitOnScreen() {
    if (!rectTransform) return;
    const auto W = static_cast<float>(Screen::width());
    const auto H = static_cast<float>(Screen::height());
    const Vector2 size = rectTransform->size();
    Vector2 anchored = rectTransform->get_anchoredPosition();
    // With H = 1920, a height of 100 and y = 1750, the full rise would reach 1900, above the limit
    // of 1820, so moveDistance becomes 70. A word that starts above the limit gets a negative
    // distance and moves down.
    if (anchored.y + moveDistance > H - size.y) moveDistance = H - size.y - anchored.y;
    if (anchored.x > (W - size.x) / 2) anchored.x = (W - size.x) / 2;
    else if (anchored.x < 0) anchored.x = 0;
    rectTransform->set_anchoredPosition(anchored);
}

void FlyTextController::HandToPhoto() {
    GameObject* holder = Find("TakePictureController");
    TakePictureController* photo = holder ? holder->GetComponent<TakePictureController>() : nullptr;
    // A scene without the photo object, or a word without text, leaves the caption untouched.
    if (!photo || !text) return;
    photo->color = WordColor(randomColor);
    photo->moji = text->get_text();
    photo->zahyo = text->transform().position();
    photo->rotation = text->transform().rotation();
}

void FlyTextController::SetComicWord() {
    const std::string word = ComicWord(deadNum);
    if (text && !word.empty()) text->set_text(word);
}

}  // namespace game
