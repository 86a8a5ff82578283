/*
 * Feeds short marked-up strings to the parser and checks two results: the characters left to show,
 * and the runs that carry their style. Each run holds what was open at its place, and its size is
 * worked out only when Size is given the text's own size, so one parse serves different base
 * sizes. Link targets sit in a list beside the runs, which refer to them by index. Plain text and
 * literals cover input whose tags must stay visible.
 */
#include "platform/graphics/rich_text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A tag with a value that can't be used shows whole, like an unknown one, so a size of 0 or a
// colour of #GGGGGG stays in the text. In "<<b>x</b>" the first bracket shows and the second still
// opens a tag.
TEST(RichText, ReadsEachTagAndShowsWhatIsNotOne) {
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"plain", "plain"},
        {"<b>Bold</b> body", "Bold body"},
        {"<color=#FF0000>red</color>", "red"},
        {"<#00FF0080>half</color>", "half"},
        {"<size=150%>big</size><size=+10>more</size><size=80>fixed", "bigmorefixed"},
        {"<mspace=0.6em>12</mspace><mspace=40>34", "1234"},
        {"<link=\"shop\">Shop</link>", "Shop"},
        {"a </b></color></size></link></mspace> b", "a  b"},  // stray closings vanish
        {"<b>never closed", "never closed"},
        {"<foo>x</foo>", "<foo>x</foo>"},  // unknown tags show
        {"3 < 4 and 5 > 2", "3 < 4 and 5 > 2"},
        {"a<b", "a<b"},
        {"<<b>x</b>", "<x"},
        {"<color=#GGGGGG>x<size=0>y<size=-x>z<mspace=-1>w", "<color=#GGGGGG>x<size=0>y<size=-x>z<mspace=-1>w"},
        {"<b=1>x", "<b=1>x"},
        {"<link=>x", "<link=>x"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseRichText(c.text).Shown(), c.shown) << c.text;
}

TEST(RichText, GivesEachRunItsStyleAndRestoresTheOuterOneOnClosing) {
    RichText rich = ParseRichText("a<color=red>b<#0000FF>c</color>d</color>e");
    ASSERT_EQ(rich.runs.size(), 5u);
    EXPECT_FALSE(rich.runs[0].color);
    EXPECT_EQ(rich.runs[1].color, Color(1, 0, 0));
    EXPECT_EQ(rich.runs[2].color, Color(0, 0, 1));
    EXPECT_EQ(rich.runs[3].color, Color(1, 0, 0));
    EXPECT_FALSE(rich.runs[4].color);

    // With a base of 60, 150% gives 90 and the nested +10 adds to that, giving 100. The plain 80
    // ignores the base.
    rich = ParseRichText("<size=150%>a<size=+10>b</size></size><size=80>c<size=50%>d");
    ASSERT_EQ(rich.runs.size(), 4u);
    EXPECT_FLOAT_EQ(rich.runs[0].Size(60), 90);
    EXPECT_FLOAT_EQ(rich.runs[1].Size(60), 100);
    EXPECT_FLOAT_EQ(rich.runs[2].Size(60), 80);
    EXPECT_FLOAT_EQ(rich.runs[3].Size(60), 30);

    // A percentage is of the text's own size, not of the size tag still open before it.
    rich = ParseRichText("Welcome<size=20%>\n\n<size=75%>back");
    ASSERT_EQ(rich.runs.size(), 3u);
    EXPECT_FLOAT_EQ(rich.runs[1].Size(80), 16);
    EXPECT_FLOAT_EQ(rich.runs[2].Size(80), 60);

    // The closing tags before y leave the colour open, so only the bold and the spacing end there.
    // Alpha 80 is hexadecimal, 128 of 255.
    rich = ParseRichText("<#00FF0080><b><mspace=0.5em>x</mspace></b>y");
    ASSERT_EQ(rich.runs.size(), 2u);
    EXPECT_TRUE(rich.runs[0].bold);
    EXPECT_FLOAT_EQ(rich.runs[0].color->a, 128 / 255.0f);
    EXPECT_EQ(rich.runs[0].monoSpace, 0.5f);
    EXPECT_TRUE(rich.runs[0].monoEm);
    EXPECT_FALSE(rich.runs[1].bold);
    EXPECT_FALSE(rich.runs[1].monoSpace);

    // Bold splits the first link into two runs that share index 0; -1 marks a run outside links.
    rich = ParseRichText("Read <link=terms>the <b>terms</b></link> and <link='faq'>help");
    EXPECT_EQ(rich.links, (std::vector<std::string>{"terms", "faq"}));
    ASSERT_EQ(rich.runs.size(), 5u);
    EXPECT_EQ(rich.runs[1].link, 0);
    EXPECT_EQ(rich.runs[2].link, 0);
    EXPECT_EQ(rich.runs[3].link, -1);
    EXPECT_EQ(rich.runs[4].link, 1);
}

TEST(RichText, NoMixOfExtremeSizesGivesASizeThatIsNotANumber) {
    // 1e38em at size 40 passes the largest float, and adding infinities of opposite sign would
    // give NaN.
    for (const char* text : {"<size=1e38em><size=-3e38><size=-3e38>x", "<size=1e38%><size=+3e38><size=+3e38>x",
                             "<size=3e38><size=+3e38><size=+3e38>x", "<size=-3e38><size=-3e38><size=1e38em>x"}) {
        const RichText rich = ParseRichText(text);
        ASSERT_EQ(rich.runs.size(), 1u) << text;
        for (float style : {1.0f, 40.0f, 1e6f}) EXPECT_TRUE(std::isfinite(rich.runs[0].Size(style))) << text;
    }
}

TEST(RichText, PlainModeReadsNoTag) {
    RichText plain = PlainText("<b>Bob</b> <link=x>");
    ASSERT_EQ(plain.runs.size(), 1u);
    EXPECT_EQ(plain.Shown(), "<b>Bob</b> <link=x>");
    EXPECT_FALSE(plain.runs[0].bold);
    EXPECT_TRUE(plain.links.empty());
}

TEST(RichText, ALiteralInsideMarkupReadsNoTagOfItsOwn) {
    const std::string name = "<b>Bob</b><color=red><link=x>";
    RichText rich = ParseRichText("<color=#00FF00>" + RichTextLiteral(name) + "</color>!");
    std::string shown = rich.Shown();
    // Zero-width spaces are stripped before comparing, since a literal may hold them.
    for (size_t at = shown.find("\u200B"); at != std::string::npos; at = shown.find("\u200B"))
        shown.erase(at, std::string_view("\u200B").size());
    EXPECT_EQ(shown, name + "!") << "every character of the name shows, none of it read as a tag";
    ASSERT_EQ(rich.runs.size(), 2u) << "the game's own colour still ends where the game closes it";
    EXPECT_EQ(rich.runs[0].color, Color(0, 1, 0));
    EXPECT_FALSE(rich.runs[0].bold);
    EXPECT_TRUE(rich.links.empty());
    EXPECT_EQ(RichTextLiteral("Sam & Co > 3"), "Sam & Co > 3");
}

}  // namespace
