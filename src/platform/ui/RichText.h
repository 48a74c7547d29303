#pragma once
// Rich-text markup: <color=name>, <color=#RRGGBB>, <color=#RRGGBBAA> ... </color> (nestable), and
// <b>, <i>, <size=N> which are accepted and dropped. A tag that is not well formed stays as text.
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform::ui {

struct TextSpan {
    std::string text;
    Color color;
};

// Adjacent runs of the same colour are merged; an empty text gives no spans.
std::vector<TextSpan> ParseRichText(const std::string& markup, Color baseColor);
// "white", "#ff8000", "#FF800080"; false for anything else.
bool ParseColorName(const std::string& name, Color& out);

}  // namespace platform::ui
