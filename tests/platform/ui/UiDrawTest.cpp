// Rich-text parsing, text and image geometry in the draw list, and font errors.
#include <cmath>
#include <filesystem>
#include <fstream>

#include "UiTestScene.h"
#include "support/TempDir.h"

using namespace platform;
using ui::ParseRichText;
using ui::TextSpan;

namespace {

struct Span { std::string text; Color color; };

// The size check uses ASSERT so that a mismatch leaves this helper before the loop indexes past
// the shorter vector. The calling test goes on.
void ExpectSpans(const std::vector<TextSpan>& got, const std::vector<Span>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].text, want[i].text) << i;
        EXPECT_NEAR(got[i].color.r, want[i].color.r, 1e-3f) << i;
        EXPECT_NEAR(got[i].color.g, want[i].color.g, 1e-3f) << i;
        EXPECT_NEAR(got[i].color.b, want[i].color.b, 1e-3f) << i;
        EXPECT_NEAR(got[i].color.a, want[i].color.a, 1e-3f) << i;
    }
}

// Differs from every colour the tags below name, so a run that kept the base colour can't be
// mistaken for a tagged one.
const Color kBase{0.2f, 0.2f, 0.2f, 1};

TEST(UIRichText, ColourTagsSplitTheTextIntoColouredRuns) {
    struct Case { const char* markup; std::vector<Span> want; };
    // Colours nest like a stack: closing blue returns to red, and closing red returns to the base.
    // Six hex digits leave alpha at 1, and eight carry it last: 80 is 128/255. Bold and italic
    // tags are dropped without splitting the run, and an unclosed colour lasts to the end of the
    // text.
    const Case cases[] = {
        {"plain", {{"plain", kBase}}},
        {"You beat <color=white>Bob</color>!", {{"You beat ", kBase}, {"Bob", Color::White()}, {"!", kBase}}},
        {"<color=#FF8000>hot</color>", {{"hot", {1, 128 / 255.0f, 0, 1}}}},
        {"<color=#00FF0080>half</color>", {{"half", {0, 1, 0, 128 / 255.0f}}}},
        {"<color=red>a<color=blue>b</color>c</color>d",
         {{"a", Color::Red()}, {"b", Color::Blue()}, {"c", Color::Red()}, {"d", kBase}}},
        {"<color=\"yellow\">y</color>", {{"y", {1, 1, 0, 1}}}},
        {"<b>bold</b> <i>it</i>", {{"bold it", kBase}}},
        {"<color=white>open", {{"open", Color::White()}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        ExpectSpans(ParseRichText(c.markup, kBase), c.want);
    }
}

TEST(UIRichText, MalformedTagsStayAsText) {
    // A tag that can't be used is kept letter for letter in a single base-coloured run. That
    // includes a closing tag with no open colour, as after the unknown name, and a hex value of
    // five digits.
    const char* cases[] = {"a < b", "<color=nosuch>x</color>", "<color=#12345>x", "1 </color> 2", "<foo>", "<color=red"};
    ExpectSpans(ParseRichText(cases[0], kBase), {{"a < b", kBase}});
    ExpectSpans(ParseRichText(cases[1], kBase), {{"<color=nosuch>x</color>", kBase}});
    ExpectSpans(ParseRichText(cases[2], kBase), {{"<color=#12345>x", kBase}});
    ExpectSpans(ParseRichText(cases[3], kBase), {{"1 </color> 2", kBase}});
    ExpectSpans(ParseRichText(cases[4], kBase), {{"<foo>", kBase}});
    ExpectSpans(ParseRichText(cases[5], kBase), {{"<color=red", kBase}});
    // Empty input gives no spans at all, not one span with empty text.
    EXPECT_TRUE(ParseRichText("", kBase).empty());
}

class UIDraw : public uitest::UiScene {
protected:
    // Anchors and pivot at the bottom left make the rect x 100 to 400 and y 100 to 160, with y
    // upwards. The limits in the text tests come from these numbers.
    Text* Label(const std::string& s, TextAnchor align) {
        GameObject* go;
        Element(go, "label", {0, 0}, {0, 0}, {0, 0}, {100, 100}, {300, 60});
        auto* t = go->AddComponent<Text>();
        t->text = s;
        t->fontSize = 30;
        t->alignment = align;
        t->color = kBase;
        return t;
    }
    // Rebuilds the shared list and returns a reference into it, so take what you need from one
    // result before calling again. It suits scenes that draw exactly one item.
    const UiDrawItem& Draw() {
        UISystem::Of(engine).BuildDrawList(list);
        EXPECT_EQ(list.items.size(), 1u);
        return list.items.front();
    }
    UiDrawList list;
};

Rect Bounds(const std::vector<UiQuad>& quads) {
    // Starts inverted so that the first corner replaces all four limits. With no quads the result
    // has a negative width and height.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (auto& q : quads)
        for (auto& p : q.corners) {
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
    return {x0, y0, x1 - x0, y1 - y0};
}

TEST_F(UIDraw, TextDrawsOneGlyphQuadPerVisibleCharacterInItsSpanColour) {
    Label("Hi <color=#FF0000>you</color>", TextAnchor::UpperLeft);
    const UiDrawItem& item = Draw();
    ASSERT_EQ(item.quads.size(), 5u);  // the space draws nothing
    ASSERT_NE(item.texture, nullptr);
    // The space takes no index: H and i are quads 0 and 1, and y, o, u are 2 to 4.
    EXPECT_EQ(item.quads[1].color, kBase);
    EXPECT_EQ(item.quads[2].color, Color::Red());
    EXPECT_EQ(item.quads[4].color, Color::Red());
    // Glyphs run left to right inside the rect, from its top.
    EXPECT_LT(item.quads[0].corners[0].x, item.quads[4].corners[0].x);
    Rect b = Bounds(item.quads);
    EXPECT_GE(b.x, 100 - 2);
    EXPECT_LE(b.y + b.height, 160 + 1);
    EXPECT_GT(b.y + b.height, 160 - 15);
}

TEST_F(UIDraw, AlignmentPlacesTheTextInItsRect) {
    Text* t = Label("Centre", TextAnchor::MiddleCenter);
    Rect centred = Bounds(Draw().quads);
    EXPECT_NEAR(centred.center().x, 250, 3);
    EXPECT_NEAR(centred.center().y, 130, 6);
    t->alignment = TextAnchor::LowerRight;
    Rect right = Bounds(Draw().quads);
    EXPECT_NEAR(right.xMax(), 400, 3);
    // The changed alignment shows in the next draw list without a frame being run in between.
    EXPECT_LT(right.y, centred.y);
}

TEST_F(UIDraw, LongTextWrapsAtSpacesWithinTheWidth) {
    Text* t = Label("one two three four five six seven eight", TextAnchor::UpperLeft);
    Rect wrapped = Bounds(Draw().quads);
    t->wrap = false;
    Rect oneLine = Bounds(Draw().quads);
    EXPECT_LE(wrapped.xMax(), 400 + 1);
    EXPECT_GT(oneLine.xMax(), 400);
    EXPECT_GT(wrapped.height, oneLine.height + 20);  // more lines, overflowing downwards
}

TEST_F(UIDraw, FilledImagesDrawOnlyTheirFilledPart) {
    GameObject* go;
    Element(go, "bar", {0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 40});
    auto* img = go->AddComponent<Image>();
    img->type = ImageType::Filled;
    img->fillMethod = FillMethod::Horizontal;
    img->fillAmount = 0.25f;
    // The bar spans x 100 to 300 and y 100 to 140. A quarter of the width is 50; filled from the
    // right it begins at 300 - 50 = 250; a quarter of the height is 10.
    EXPECT_EQ(Bounds(Draw().quads).width, 50);
    img->fillOrigin = 1;  // from the right
    EXPECT_EQ(Bounds(Draw().quads).x, 250);
    img->fillMethod = FillMethod::Vertical;
    img->fillOrigin = 0;
    EXPECT_EQ(Bounds(Draw().quads).height, 10);

    // Radial, by angle from the bottom, clockwise: at eighths the fan's area is that fraction of the
    // rect (corners included exactly).
    img->fillMethod = FillMethod::Radial360;
    img->fillAmount = 0.25f;
    // Clockwise from the bottom, the first quarter lies left of the centre line at x = 100 + 100 =
    // 200.
    for (const UiQuad& q : Draw().quads)
        for (const Vector2& p : q.corners) EXPECT_LE(p.x, 200 + 1e-3f);  // the left half only
    for (float f : {0.125f, 0.25f, 0.5f, 0.625f, 0.875f}) {
        img->fillAmount = f;
        float area = 0;
        for (const UiQuad& q : Draw().quads) {
            Vector2 a = q.corners[0], b = q.corners[1], c = q.corners[2];
            // Half the cross product of two edges is the area of the triangle formed by the first
            // three corners; the absolute value makes the winding irrelevant. For f = 0.25 the sum
            // must be 8000 * 0.25 = 2000, within 5.
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        }
        EXPECT_NEAR(area, 200 * 40 * f, 200 * 40 * f * 0.002f + 1) << f;
    }
    img->fillAmount = 0;
    // Built directly because Draw expects one item, and an image with nothing filled must add
    // none.
    UISystem::Of(engine).BuildDrawList(list);
    EXPECT_TRUE(list.items.empty());
}

TEST(UIFont, BadFontFilesAreReportedByName) {
    support::TempDir dir;
    std::string junk = dir / "junk.ttf";
    support::WriteText(junk, "this is not a font at all");
    std::string missing = dir / "missing.ttf";
    try {
        Font::Load(missing);
        // Reached only if Load returns normally. An exception of another type is not caught here
        // and fails the test too.
        FAIL() << "no error";
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find(missing + ": cannot open"), std::string::npos) << e.what();
    }
    try {
        Font::Load(junk);
        FAIL() << "no error";
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find(junk + ": not a TrueType font"), std::string::npos) << e.what();
    }
    // The default font must still be available after the two failed loads.
    EXPECT_NE(Font::Default(), nullptr);
}

}  // namespace
