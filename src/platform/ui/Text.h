#pragma once
// A text label: content, font and size, colour, alignment within its rectangle, word wrap and
// rich-text colour tags.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"

namespace platform {

class Font;

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

class Text : public Graphic {
public:
    std::string text;
    std::shared_ptr<Font> font;  // empty: the default font
    int fontSize = 14;           // canvas units
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    bool wrap = true;            // break lines at spaces to fit the width
    float lineSpacing = 1;

    const std::string& get_text() const { return text; }
    void set_text(const std::string& t) { text = t; }

    // The coloured runs the text is drawn in.
    std::vector<ui::TextSpan> spans() const;
    void Populate(UiDrawList& list) override;
};

}  // namespace platform
