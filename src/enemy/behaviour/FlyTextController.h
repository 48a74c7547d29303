#pragma once
// One floating word: picks its text and colour, keeps itself on screen, rises and fades out on
// real time, then removes itself; while "ClearDisplay" is "On" it hands its text, colour and place
// to the clear-screen photo's caption.
#include <string>

#include "platform/core/Core.h"
#include "platform/ui/UI.h"

namespace game {

class FlyTextController : public platform::Component {
public:
    platform::Ref<platform::Text> text;
    platform::Ref<platform::Image> bg;
    float moveDistance = 0;
    float duration = 0;
    float fadeDuration = 0;
    std::string AmecomiText;
    int deadNum = 0;
    int randomColor = 0;
    std::string ClearDisplay;

    static void Reflect(platform::Reflector<FlyTextController>& r);
    // The word a comic word shows for `deadNum`; empty keeps the template's own text.
    static std::string ComicWord(int deadNum);
    static const char* PlainWord(int draw);
    static platform::Color WordColor(int randomColor);

    void Start() override;
    void FixedUpdate() override;

    void AnimateText();

private:
    platform::Ref<platform::RectTransform> rectTransform;
    void FitOnScreen();
    void HandToPhoto();
    void SetComicWord();
};

}  // namespace game
