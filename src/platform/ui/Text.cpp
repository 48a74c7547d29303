/*
 * Lays out a label and emits one textured quad per visible glyph. Populate splits the text into
 * coloured spans, decodes them into a single glyph list, breaks that into lines and places each
 * line by the alignment. Layout runs in canvas units, while the atlas is baked in pixels; unit
 * converts between the two, and corners are mapped to the screen last.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Font.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/FontAtlas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UiDrawList.h"

namespace platform {

RAGTAP_COMPONENT(Text, r) {
    r.Base<Graphic>()
        .Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("richText", &Text::richText)
        .Field("wrap", &Text::wrap)
        .Field("lineSpacing", &Text::lineSpacing);
}

namespace {

struct Glyph {
    int codepoint;
    Color color;
};
using Line = std::vector<Glyph>;

// UTF-8 to code points; a broken sequence reads as U+FFFD.
void decodeUtf8(const std::string& s, Color c, Line& out) {
    for (size_t i = 0; i < s.size();) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the length; a stray continuation byte gives 0. Such a
        // byte, or a lead whose sequence would run past the end, yields one U+FFFD and moves on by
        // one byte.
        int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + static_cast<size_t>(len) > s.size()) {
            out.push_back({0xFFFD, c});
            ++i;
            continue;
        }
        // 0x7F >> len keeps the lead byte's payload bits. For C3 A9, 0x03 shifted left by 6 and
        // joined with 0x29 gives 0xE9.
        int cp = len == 1 ? b : b & (0x7F >> len);
        for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3F);
        out.push_back({cp, c});
        i += static_cast<size_t>(len);
    }
}

float lineWidth(const Line& line, const FontAtlas& atlas, float unit) {
    float w = 0;
    for (const Glyph& g : line) w += atlas.Advance(g.codepoint) * unit;
    return w;
}

// Splits at newlines, then (with wrap) at the last space that keeps a line within maxWidth.
std::vector<Line> layoutLines(const Line& glyphs, const FontAtlas& atlas, float unit, bool wrap, float maxWidth) {
    std::vector<Line> lines(1);
    float width = 0;
    size_t lastSpace = std::string::npos;
    for (const Glyph& g : glyphs) {
        if (g.codepoint == '\n') {
            lines.emplace_back();
            width = 0;
            lastSpace = std::string::npos;
            continue;
        }
        Line& line = lines.back();
        float adv = atlas.Advance(g.codepoint) * unit;
        // A space never triggers a wrap, so it may hang past the edge, and a glyph wider than
        // maxWidth still gets a line. With 10-unit glyphs and maxWidth 40, "ab cd" overflows at d:
        // c moves down, the space is dropped, and the lines become "ab" and "cd".
        if (wrap && width + adv > maxWidth && !line.empty() && g.codepoint != ' ') {
            Line rest;
            if (lastSpace != std::string::npos) {
                rest.assign(line.begin() + static_cast<long>(lastSpace) + 1, line.end());
                line.resize(lastSpace);
            }
            // Without a space to break at, rest is empty and the word splits before this glyph.
            // push_back may reallocate lines, so the reference line must not be used after it.
            lines.push_back(rest);
            width = lineWidth(lines.back(), atlas, unit);
            lastSpace = std::string::npos;
        }
        if (g.codepoint == ' ') lastSpace = lines.back().size();
        lines.back().push_back(g);
        width += adv;
    }
    return lines;
}

}  // namespace

std::vector<ui::TextSpan> Text::spans() const {
    if (richText) return ui::ParseRichText(text, color);
    if (text.empty()) return {};
    return {{text, color}};
}

void Text::Populate(UiDrawList& list) {
    if (text.empty() || fontSize <= 0) return;
    RectTransform& rt = rectTransform();
    Canvas* canvas = rt.rootCanvas();
    float scale = canvas ? canvas->scaleFactor() : 1.0f;
    // Bake at the size it reaches the screen, for crisp glyphs on scaled canvases.
    int px = std::clamp(static_cast<int>(std::lround(static_cast<float>(fontSize) * scale)), 4, 256);
    std::shared_ptr<Font> f = font ? font : Font::Default();
    FontAtlas& atlas = UISystem::Of(gameObject()->engine()).Atlas(f, px);
    // Uses px after clamping, so the laid-out size holds whatever was baked. Font size 14 at scale
    // 2 bakes 28 pixels with unit 0.5; size 200 at scale 2 is held to 256 with unit 0.78125.
    float unit = static_cast<float>(fontSize) / static_cast<float>(px);  // atlas pixels to canvas units

    float alpha = groupAlpha();
    Line glyphs;
    for (const ui::TextSpan& s : spans()) {
        Color c = s.color;
        // Group alpha multiplies each span's own alpha, so text coloured by a tag fades with its
        // group too.
        c.a *= alpha;
        decodeUtf8(s.text, c, glyphs);
    }
    Rect r = rt.rect();
    std::vector<Line> lines = layoutLines(glyphs, atlas, unit, wrap, r.width);

    float ascent, descent, gap;
    f->VerticalMetrics(static_cast<float>(px), ascent, descent, gap);
    float lineHeight = (ascent - descent + gap) * unit * lineSpacing;
    float blockHeight = lineHeight * static_cast<float>(lines.size());
    // Relies on TextAnchor listing three columns per row: MiddleRight is 5, giving column 2 and
    // row 1.
    int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    // The upper edge of the whole text block: a 40-high block centred in a rectangle from -50 to
    // 50 starts at 20.
    float top = row == 0 ? r.yMax() : row == 1 ? r.y + (r.height + blockHeight) * 0.5f : r.y + blockHeight;

    auto toScreen = localToScreen();
    UiDrawItem& item = list.Begin(this, atlas.texture());
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        float w = lineWidth(line, atlas, unit);
        float x = column == 0 ? r.x : column == 1 ? r.x + (r.width - w) * 0.5f : r.xMax() - w;
        float baseline = top - static_cast<float>(li) * lineHeight - ascent * unit;
        for (const Glyph& g : line) {
            GlyphQuad q = atlas.Glyph(g.codepoint);
            // Glyphs with an empty quad draw nothing but still advance the pen below.
            if (q.x1 > q.x0 && q.y1 > q.y0) {
                Vector2 p[4] = {toScreen({x + q.x0 * unit, baseline + q.y0 * unit}),
                                toScreen({x + q.x0 * unit, baseline + q.y1 * unit}),
                                toScreen({x + q.x1 * unit, baseline + q.y1 * unit}),
                                toScreen({x + q.x1 * unit, baseline + q.y0 * unit})};
                // Must list the corners in the same order as p, or the glyph is drawn flipped or
                // twisted.
                Vector2 uv[4] = {{q.u0, q.v0}, {q.u0, q.v1}, {q.u1, q.v1}, {q.u1, q.v0}};
                UiDrawList::AddQuad(item, p, uv, g.color);
            }
            x += q.advance * unit;
        }
    }
}

}  // namespace platform
