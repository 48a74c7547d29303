/*
 * Turns marked-up text into coloured spans in one left-to-right scan. Plain characters gather in
 * run, and a stack of colours decides how each run is painted: an opening colour tag pushes, its
 * closing tag pops, and both first flush the run under the colour that was in force. Whatever is
 * left at the end takes the colour on top, so an unclosed tag reaches to the end of the text.
 */
#include "platform/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>

namespace platform::ui {

namespace {

bool parseHex(const std::string& hex, Color& out) {
    if (hex.size() != 6 && hex.size() != 8) return false;
    // strtol would accept a sign and stop quietly at a bad character, so every digit is checked
    // first. "ff8000" then gives (1, 0.502, 0) with alpha 1.
    if (!std::all_of(hex.begin(), hex.end(), [](unsigned char c) { return std::isxdigit(c); })) return false;
    auto byte = [&](size_t i) { return static_cast<float>(std::strtol(hex.substr(i, 2).c_str(), nullptr, 16)) / 255.0f; };
    out = {byte(0), byte(2), byte(4), hex.size() == 8 ? byte(6) : 1.0f};
    return true;
}

void append(std::vector<TextSpan>& spans, const std::string& text, Color c) {
    if (text.empty()) return;
    if (!spans.empty() && spans.back().color == c) spans.back().text += text;
    else spans.push_back({text, c});
}

std::string lower(std::string s) {
    // tolower is undefined for negative values other than EOF, hence the cast through unsigned
    // char.
    for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

// A tag whose only effect is on style the renderer does not vary (weight, slant, size).
bool isDroppedTag(const std::string& tag) {
    static const char* names[] = {"b", "/b", "i", "/i", "/size"};
    for (const char* n : names)
        if (tag == n) return true;
    // The size tag needs at least one character after the equals sign, but that value is not
    // examined.
    return tag.rfind("size=", 0) == 0 && tag.size() > 5;
}

}  // namespace

bool ParseColorName(const std::string& name, Color& out) {
    static const std::map<std::string, Color> named = {
        {"black", {0, 0, 0, 1}},           {"blue", {0, 0, 1, 1}},           {"brown", {0.647f, 0.165f, 0.165f, 1}},
        {"cyan", {0, 1, 1, 1}},            {"aqua", {0, 1, 1, 1}},           {"darkblue", {0, 0, 0.627f, 1}},
        {"fuchsia", {1, 0, 1, 1}},         {"magenta", {1, 0, 1, 1}},        {"green", {0, 0.502f, 0, 1}},
        {"grey", {0.502f, 0.502f, 0.502f, 1}}, {"gray", {0.502f, 0.502f, 0.502f, 1}}, {"lightblue", {0.678f, 0.847f, 0.902f, 1}},
        {"lime", {0, 1, 0, 1}},            {"maroon", {0.502f, 0, 0, 1}},    {"navy", {0, 0, 0.502f, 1}},
        {"olive", {0.502f, 0.502f, 0, 1}}, {"orange", {1, 0.647f, 0, 1}},    {"purple", {0.502f, 0, 0.502f, 1}},
        {"red", {1, 0, 0, 1}},             {"silver", {0.753f, 0.753f, 0.753f, 1}}, {"teal", {0, 0.502f, 0.502f, 1}},
        {"white", {1, 1, 1, 1}},           {"yellow", {1, 1, 0, 1}},
    };
    if (!name.empty() && name[0] == '#') return parseHex(name.substr(1), out);
    auto it = named.find(lower(name));
    if (it == named.end()) return false;
    out = it->second;
    return true;
}

std::vector<TextSpan> ParseRichText(const std::string& markup, Color baseColor) {
    std::vector<TextSpan> spans;
    // baseColor stays at the bottom: a pop needs more than one entry, so stack.back() is always
    // valid and a stray closing tag remains text.
    std::vector<Color> stack{baseColor};
    std::string run;
    size_t i = 0;
    while (i < markup.size()) {
        size_t close = markup[i] == '<' ? markup.find('>', i) : std::string::npos;
        if (close == std::string::npos) {
            run += markup[i++];
            continue;
        }
        std::string tag = markup.substr(i + 1, close - i - 1);
        std::string name = lower(tag);
        Color c;
        bool handled = true;
        if (name.rfind("color=", 0) == 0) {
            std::string value = tag.substr(6);
            // Quotes are removed only as a matching pair; the length test keeps a lone quote from
            // counting as both ends.
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
                value = value.substr(1, value.size() - 2);
            handled = ParseColorName(value, c);
            if (handled) {
                append(spans, run, stack.back());
                run.clear();
                stack.push_back(c);
            }
        } else if (name == "/color") {
            handled = stack.size() > 1;
            if (handled) {
                append(spans, run, stack.back());
                run.clear();
                stack.pop_back();
            }
        } else {
            // Dropped tags do not flush run, so the text on both sides stays in one piece.
            handled = isDroppedTag(name);
        }
        if (!handled) {
            // Only the opening bracket becomes text and scanning resumes at the next character, so
            // a valid tag inside a rejected one is still found.
            run += markup[i++];
            continue;
        }
        i = close + 1;
    }
    append(spans, run, stack.back());
    return spans;
}

}  // namespace platform::ui
