/*
 * Checks how a string with markup, a style and a box become lines, glyphs, links and caret places,
 * reading the numbers of the layout instead of pixels. The fixture loads the built-in fonts once
 * for each test, and the tests lay text out or measure it through them. Layout coordinates start
 * at the bottom-left of the box with y upwards, so a first line at the top of a box 1000 high has
 * its top at 1000. The last test throws random markup at the layout and also draws the result into
 * a batch.
 */
#include "platform/graphics/text_layout.h"

#include <gtest/gtest.h>

#include "platform/base/random.h"
#include "platform/files/folders.h"
#include "platform/graphics/fonts.h"

namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        _fonts = Fonts::Load(Folders::BuiltIn() / "fonts", _atlas, error);
        ASSERT_TRUE(_fonts) << error;
    }

    float Width(std::string_view text, const TextStyle& style = {}) { return _fonts->Measure(text, style).x; }

    // Declared before the fonts that are loaded with it, so it is built first and destroyed last.
    Atlas _atlas;
    std::unique_ptr<Fonts> _fonts;
};

TEST_F(TextLayoutTest, AMissingFontIsOneClearError) {
    std::string error;
    EXPECT_EQ(Fonts::Load(Folders::BuiltIn() / "no-fonts-here", _atlas, error), nullptr);
    // The message has to name the font file, so that whoever reads it knows what is absent.
    EXPECT_NE(error.find("Baloo2-SemiBold.ttf"), std::string::npos) << error;
}

TEST_F(TextLayoutTest, WrapsAtSpacesAndAlignsEachLine) {
    const char* text = "Match the symbol that both cards share before your rival does";
    for (TextAlign align : {TextAlign::Left, TextAlign::Center, TextAlign::Right}) {
        TextLayout layout = _fonts->Layout(text, {.size = 64, .align = align}, Vector2(800, 1000));
        ASSERT_GE(layout.lines.size(), 3u);
        EXPECT_FALSE(layout.overflows);
        for (const TextLine& line : layout.lines) {
            EXPECT_LE(line.width, 800);
            // The last line is left out because it holds whatever words remain and may be short.
            if (&line != &layout.lines.back()) EXPECT_GT(line.width, 500);  // wrapping at spaces, not every word
            float expected = align == TextAlign::Left     ? 0
                             : align == TextAlign::Center ? (800 - line.width) / 2
                                                          : 800 - line.width;
            EXPECT_NEAR(line.left, expected, 0.01f);
        }
        EXPECT_NEAR(layout.lines.front().top, 1000, 0.01f);  // top-aligned by default
        for (size_t i = 1; i < layout.lines.size(); ++i) {
            // Since y grows upwards, each later line has a lower baseline.
            EXPECT_LT(layout.lines[i].baseline, layout.lines[i - 1].baseline);
        }
    }
    EXPECT_EQ(_fonts->Layout(text, {.wrap = false}, Vector2(800, 1000)).lines.size(), 1u);
    // A word longer than the line breaks inside itself rather than overflowing.
    TextLayout narrow = _fonts->Layout("Supercalifragilistic", {.size = 64}, Vector2(200, 1000));
    EXPECT_GT(narrow.lines.size(), 1u);
    for (const TextLine& line : narrow.lines) EXPECT_LE(line.width, 200);
}

TEST_F(TextLayoutTest, BreaksAtNewlinesAndPlacesLinesVertically) {
    EXPECT_EQ(_fonts->Layout("one\ntwo", {}, Vector2(1000, 1000)).lines.size(), 2u);
    // A newline at the end opens a second, empty line, and an empty text still has one line, which
    // gives a caret somewhere to stand.
    EXPECT_EQ(_fonts->Layout("one\n", {}, Vector2(1000, 1000)).lines.size(), 2u);
    EXPECT_EQ(_fonts->Layout("one\n\nthree", {}, Vector2(1000, 1000)).lines.size(), 3u);
    EXPECT_EQ(_fonts->Layout("", {}, Vector2(1000, 1000)).lines.size(), 1u);

    TextLayout middle = _fonts->Layout("Hi", {.verticalAlign = TextVerticalAlign::Middle}, Vector2(400, 400));
    EXPECT_NEAR(middle.bounds.Center().y, 200, 0.01f);
    TextLayout bottom = _fonts->Layout("Hi", {.verticalAlign = TextVerticalAlign::Bottom}, Vector2(400, 400));
    EXPECT_NEAR(bottom.bounds.y, 0, 0.01f);
    TextLayout spaced = _fonts->Layout("a\nb", {.lineSpacing = 2}, Vector2(400, 4000));
    TextLayout single = _fonts->Layout("a\nb", {}, Vector2(400, 4000));
    // The spacing applies to every line, the last included. With lines of height h, two of them
    // take 4h here, not the 3h that stretching only the gap between them would give.
    EXPECT_NEAR(spaced.bounds.height, 2 * single.bounds.height, 0.01f);
}

TEST_F(TextLayoutTest, KernsPairsAndUsesTheBoldWeight) {
    // Kerning pulls the pair together by more than one unit, so rounding alone cannot pass this.
    EXPECT_LT(Width("AV"), Width("A") + Width("V") - 1);
    EXPECT_GT(Width("Quibbo", {.weight = FontWeight::ExtraBold}), Width("Quibbo"));
    TextLayout bold = _fonts->Layout("a<b>b</b>", {}, Vector2(1000, 200));
    ASSERT_EQ(bold.glyphs.size(), 2u);
    // The face is an index: 0 for the text's ordinary weight, 1 for what the bold tag switches to.
    EXPECT_EQ(bold.glyphs[0].face, 0);
    EXPECT_EQ(bold.glyphs[1].face, 1);
}

TEST_F(TextLayoutTest, AutoSizePicksTheLargestSizeThatFits) {
    // With autoSize on, size is the upper limit and minSize the lower one, so the chosen size lies
    // between 48 and 120.
    TextStyle style{.size = 120, .autoSize = true, .minSize = 48, .outlineWidth = 12};
    const char* text = "Collect your daily gift";
    TextLayout roomy = _fonts->Layout(text, style, Vector2(3000, 400));
    EXPECT_FLOAT_EQ(roomy.fontSize, 120);
    EXPECT_FLOAT_EQ(roomy.outlineWidth, 12);

    TextLayout tight = _fonts->Layout(text, style, Vector2(900, 200));
    EXPECT_GT(tight.fontSize, 48);
    EXPECT_LT(tight.fontSize, 120);
    EXPECT_FALSE(tight.overflows);
    EXPECT_LE(tight.bounds.height, 200);
    // The outline shrinks in step with the letters: at a chosen size of 60 it would be 6 wide.
    EXPECT_FLOAT_EQ(tight.outlineWidth, 12 * tight.fontSize / 120);
    // Laying the text out again at a fixed size shows that the search did not settle for a size
    // smaller than it could have had.
    TextStyle larger = style;
    larger.autoSize = false;
    larger.size = tight.fontSize + 1;
    EXPECT_TRUE(_fonts->Layout(text, larger, Vector2(900, 200)).overflows);  // one unit larger no longer fits

    // When even the smallest size does not fit, the layout stays at that size and reports the
    // overflow instead of shrinking further.
    TextLayout hopeless = _fonts->Layout(text, style, Vector2(100, 50));
    EXPECT_FLOAT_EQ(hopeless.fontSize, 48);
    EXPECT_TRUE(hopeless.overflows);
}

TEST_F(TextLayoutTest, GivesGlyphsTheirColoursSizesAndCharacters) {
    TextLayout layout = _fonts->Layout("ab <#FF0000>c</color><size=200%>d</size>",
                                       {.size = 50, .color = Color(0, 0, 1)}, Vector2(2000, 500));
    ASSERT_EQ(layout.glyphs.size(), 4u);
    EXPECT_EQ(layout.shown, "ab cd");
    EXPECT_EQ(layout.characterCount, 5);
    std::vector<int> characters;
    for (const LaidGlyph& glyph : layout.glyphs) characters.push_back(glyph.character);
    // A glyph's character is its place in the shown text, not in the markup or among the glyphs.
    // The space at 2 has no glyph, so the numbers jump from 1 to 3.
    EXPECT_EQ(characters, (std::vector<int>{0, 1, 3, 4}));
    EXPECT_EQ(layout.glyphs[0].color, Color(0, 0, 1));
    EXPECT_EQ(layout.glyphs[2].color, Color(1, 0, 0));
    // A percentage is taken of the style's size: 200% of 50.
    EXPECT_FLOAT_EQ(layout.glyphs[3].size, 100);
    // Glyphs run left to right, each box lying on the line.
    for (size_t i = 1; i < layout.glyphs.size(); ++i) {
        EXPECT_GT(layout.glyphs[i].corners[0].x, layout.glyphs[i - 1].corners[0].x);
    }
    // Corner 0 is the bottom-left and corner 1 the top-left.
    EXPECT_LT(layout.glyphs[0].corners[0].y, layout.glyphs[0].corners[1].y);

    TextLayout plain = _fonts->Layout("<b>x</b>", {.rich = false}, Vector2(2000, 500));
    // With rich off, the tags are ordinary text, and all eight characters are drawn.
    EXPECT_EQ(plain.glyphs.size(), 8u);
    EXPECT_EQ(plain.shown, "<b>x</b>");

    TextLayout accents = _fonts->Layout("Zoë ✓", {}, Vector2(2000, 500));
    // Characters are counted, not bytes: these five take eight bytes in UTF-8.
    EXPECT_EQ(accents.characterCount, 5);
}

TEST_F(TextLayoutTest, MonoSpacingGivesEveryCharacterTheSameAdvance) {
    float ones = Width("<mspace=40>1111</mspace>");
    float zeros = Width("<mspace=40>0000</mspace>");
    EXPECT_NEAR(ones, zeros, 0.5f);
    // The difference between two characters and one is a single advance, free of whatever the ends
    // of a line add. One em at size 50 is 50 units.
    EXPECT_NEAR(Width("<mspace=1em>00</mspace>", {.size = 50}) - Width("<mspace=1em>0</mspace>", {.size = 50}), 50,
                0.5f);
}

TEST_F(TextLayoutTest, FindsTheLinkUnderAPoint) {
    TextLayout layout = _fonts->Layout("Read <link=terms>the terms</link> today", {.size = 64}, Vector2(3000, 200));
    ASSERT_EQ(layout.links.size(), 1u);
    const TextLine& line = layout.lines[0];
    // Slightly above the baseline, so that the point lies within the height of the letters.
    float y = line.baseline + 10;
    // "the" starts after "Read "; find its glyphs.
    const LaidGlyph* first = nullptr;
    const LaidGlyph* last = nullptr;
    for (const LaidGlyph& glyph : layout.glyphs) {
        // A glyph's link is an index into the layout's links, and this text has only link 0.
        if (glyph.link == 0) {
            if (!first) first = &glyph;
            last = &glyph;
        }
    }
    ASSERT_TRUE(first && last);
    // Corner 2 is the top-right one, so this is halfway between the link's left and right edges.
    EXPECT_EQ(layout.LinkAt(Vector2((first->corners[0].x + last->corners[2].x) / 2, y)), "terms");
    EXPECT_FALSE(layout.LinkAt(Vector2(layout.glyphs[0].corners[2].x, y)));        // "Read"
    EXPECT_FALSE(layout.LinkAt(Vector2(last->corners[2].x + 60, y)));              // "today"
    EXPECT_FALSE(layout.LinkAt(Vector2(first->corners[0].x + 5, line.top + 50)));  // above the line

    TextLayout wrapped =
        _fonts->Layout("Please <link=a>read all of these terms</link>", {.size = 64}, Vector2(500, 900));
    ASSERT_GE(wrapped.lines.size(), 2u);
    int boxes = 0;
    for (const auto& box : wrapped.linkBoxes) boxes += box.link == 0;
    EXPECT_GE(boxes, 2);  // one for each line the link spans
}

TEST_F(TextLayoutTest, PlacesEveryCharacterSpacesAndBreaksIncludedForACaret) {
    TextLayout layout = _fonts->Layout("ab <b>cd</b>", {.size = 64, .align = TextAlign::Center}, Vector2(2000, 200));
    // The tags take no place, but the space does, although it has no glyph.
    ASSERT_EQ(layout.characters.size(), 5u);
    EXPECT_FLOAT_EQ(layout.CaretAt(0).first, layout.lines[0].left);
    // Five characters have six caret places, one before each and one after the last. CaretAt gives
    // the x and the index of the line.
    for (int i = 1; i <= 5; ++i) EXPECT_GT(layout.CaretAt(i).first, layout.CaretAt(i - 1).first) << i;
    EXPECT_NEAR(layout.CaretAt(5).first, layout.lines[0].left + layout.lines[0].width, 2);
    // An index past the end is held to the last place.
    EXPECT_EQ(layout.CaretAt(99), layout.CaretAt(5));

    // A space typed at the end moves the caret, though it draws nothing.
    TextLayout typed = _fonts->Layout("John ", {.size = 64}, Vector2(2000, 200));
    EXPECT_GT(typed.CaretAt(5).first, typed.CaretAt(4).first + 5);

    TextLayout wrapped = _fonts->Layout("aaaa bbbb", {.size = 64}, Vector2(200, 1000));
    ASSERT_EQ(wrapped.lines.size(), 2u);
    EXPECT_EQ(wrapped.CaretAt(4).second, 0);  // the space that ends the first line stays on it
    // Place 5 is both after the space and before the first b. It belongs to the new line, so the
    // caret appears where the next letter goes.
    EXPECT_EQ(wrapped.CaretAt(5).second, 1);
    EXPECT_FLOAT_EQ(wrapped.CaretAt(5).first, 0);

    TextLayout broken = _fonts->Layout("a\n", {.size = 64}, Vector2(2000, 1000));
    EXPECT_EQ(broken.CaretAt(1).second, 0);
    // Place 1 is before the newline, still beside the a. Place 2 is after it, at the start of the
    // empty second line.
    EXPECT_EQ(broken.CaretAt(2), (std::pair<float, int>{0, 1}));

    TextLayout empty = _fonts->Layout("", {.size = 64, .align = TextAlign::Right}, Vector2(300, 100));
    // With no characters to go by, the caret follows the alignment: for right-aligned text, the
    // right edge of the box at 300.
    EXPECT_EQ(empty.CaretAt(0), (std::pair<float, int>{300, 0}));
}

// Some pieces are not valid UTF-8: one holds bytes that never occur in it, another the start of a
// three-byte character cut short. Joining pieces also leaves tags unclosed, closed twice or run
// into one another.
TEST_F(TextLayoutTest, AnyMarkupLaysOutAndDrawsWithoutHarm) {
    // Pieces of markup, good and broken, joined at random; sizes beyond any screen are held to one that fits.
    const char* pieces[] = {"<b>",
                            "</b>",
                            "<color=#FF000080>",
                            "</color>",
                            "<#12>",
                            "<size=1e30>",
                            "<size=-1e30>",
                            "<size=300%>",
                            "</size>",
                            "<mspace=1e9>",
                            "<mspace=0.5em>",
                            "</mspace>",
                            "<link=a>",
                            "</link>",
                            "<",
                            ">",
                            "<<>>",
                            "\n",
                            "\n\n",
                            " ",
                            "word",
                            "Zoë",
                            "\xff\xfe",
                            "\xe2\x82",
                            "-",
                            "<size=",
                            "</",
                            "<link=\"x"};
    // A fixed seed makes every run try the same texts, so a failure can be repeated.
    RandomGenerator random(17);
    Pictures pictures("/nonexistent", _atlas);
    SpriteBatch batch(pictures);
    batch.Begin(CanvasFrame::Fit(1080, 1920, CanvasOrientation::Portrait), Color(0, 0, 0));
    for (int round = 0; round < 300; ++round) {
        std::string text;
        // Range leaves out its upper bound, as the index into the pieces needs, so a text has 0 to
        // 11 of them and may be empty.
        for (int i = random.Range(0, 12); i > 0; --i)
            text += pieces[random.Range(0, static_cast<int>(std::size(pieces)))];
        TextStyle style{
            .size = 64, .wrap = random.Range(0, 2) == 1, .autoSize = random.Range(0, 2) == 1, .outlineWidth = 4};
        // The box can be zero wide or zero high, which leaves no room for even one letter.
        TextLayout layout = _fonts->Layout(text, style, Vector2(random.Range(0, 900), random.Range(0, 400)));
        ASSERT_FALSE(layout.lines.empty()) << text;
        for (const LaidGlyph& glyph : layout.glyphs) {
            ASSERT_LE(glyph.size, 10000) << text;
            ASSERT_LT(glyph.character, layout.characterCount) << text;
            ASSERT_EQ(layout.characters.size(), static_cast<size_t>(layout.characterCount)) << text;
            // Checked because an enormous size, or a division by an empty box, would show up here
            // as an infinity or a NaN.
            for (const Vector2& corner : glyph.corners) ASSERT_TRUE(std::isfinite(corner.x) && std::isfinite(corner.y));
        }
        // What is drawn is not examined: the step is there to run the drawing code on every
        // layout. The batch is not begun again, so it collects all the rounds.
        _fonts->Draw(batch, layout, {.corners = CornersOf(Rect{-500, -200, 1000, 400})});
    }
}

}  // namespace
