/*
 * Checks how a data path is parsed from text into steps, printed back, cut and joined. A step is a
 * name or an index; each keeps its own text in one list and, for an index, the parsed number in a
 * parallel list. The tests therefore compare the printed path and also the raw steps, since two
 * paths may print alike and still hold different text.
 */
#include "core/expose/data_path.h"

#include <gtest/gtest.h>

namespace {

// Writes a name as its text and an index as [number:text], with a space after each step, so
// "a[007]" becomes "a [7:007] ".
std::string Steps(const DataPath& path) {
    std::string out;
    for (size_t i = 0; i < path._pElements().size(); ++i) {
        const auto& index = path._pIndices()[i];
        out += index ? "[" + std::to_string(*index) + ":" + path._pElements()[i] + "]" : path._pElements()[i];
        out += ' ';
    }
    return out;
}

TEST(DataPath, ParsingAndTextForm) {
    struct Case {
        const char* text;
        const char* steps;
        const char* printed;
    };
    // Spaces around steps are dropped, but a tab or newline stays in the step's text even where
    // the number is still recognised. 2147483648 is one past the largest 32-bit int and so remains
    // a name, while -2147483648 just fits. Empty steps vanish, as in "a..b".
    const Case cases[] = {
        {"a.b[2].c", "a b [2:2] c ", "a.b[2].c"},
        {" a . b [ 2 ] . c ", "a b [2:2] c ", "a.b[2].c"},
        {"a.2", "a [2:2] ", "a[2]"},
        {"a[x]", "a x ", "a.x"},
        {"[0]", "[0:0] ", "[0]"},
        {"-1", "[-1:-1] ", "[-1]"},
        {"+3", "[3:+3] ", "[3]"},
        {"a[007]", "a [7:007] ", "a[7]"},
        {"a[\t5\n]", "a [5:\t5\n] ", "a[5]"},
        {"2147483648", "2147483648 ", "2147483648"},
        {"-2147483648", "[-2147483648:-2147483648] ", "[-2147483648]"},
        {"a..b", "a b ", "a.b"},
        {".a.b", "a b ", "a.b"},
        {"[1][2]", "[1:1] [2:2] ", "[1][2]"},
        {"[1].c", "[1:1] c ", "[1].c"},
        {"", "", ""},
        {"   ", "", ""},
        {"a\tb", "a\tb ", "a\tb"},
    };
    for (const Case& c : cases) {
        DataPath path(c.text);
        EXPECT_EQ(Steps(path), c.steps) << c.text;
        EXPECT_EQ(path._pFullPath(), c.printed) << c.text;
        EXPECT_EQ(path.ToString(), c.printed) << c.text;
        EXPECT_EQ(path._pIsEmpty(), std::string(c.steps).empty()) << c.text;
    }
    EXPECT_EQ(DataPath(4)._pFullPath(), "[4]");
}

TEST(DataPath, ParentsAndCombinations) {
    const std::pair<const char*, const char*> parents[] = {
        {"a.b[2]", "a.b"}, {"a.b", "a"}, {"a", ""}, {"[3]", ""}, {"", ""}, {"[1].c", "[1]"}, {"a[1][2]", "a[1]"}};
    for (const auto& [text, parent] : parents) {
        DataPath result = DataPath::GetParent(DataPath(text));
        EXPECT_EQ(result._pFullPath(), parent) << text;
        // The step count is compared too, because equal text alone would not show a stray step.
        EXPECT_EQ(result._pElements().size(), DataPath(parent)._pElements().size()) << text;
    }

    DataPath a("a");
    EXPECT_EQ(DataPath::Combine(a, "b[1]")._pFullPath(), "a.b[1]");
    EXPECT_EQ(DataPath::Combine(a, 4)._pFullPath(), "a[4]");
    EXPECT_EQ(DataPath::Combine(DataPath("[1]"), "c")._pFullPath(), "[1].c");
    // The raw text "+3" survives joining, although such a step prints as [3].
    EXPECT_EQ(DataPath::Combine(a, DataPath("+3.x"))._pElements()[1], "+3");
    EXPECT_EQ(DataPath::Combine(a, nullptr)._pFullPath(), "a");
    // Combine returned new paths each time and left a as it was.
    EXPECT_EQ(a._pFullPath(), "a");
    EXPECT_EQ(a._pElements().size(), 1u);
}

TEST(DataPath, ASubpathTakesTheStepsBetweenTwoIndices) {
    DataPath path("a.b[2].c");
    // The steps are a, b, [2] and c, numbered from 0. A range that runs past the end is cut short,
    // a start beyond the end gives an empty path and a negative start throws.
    EXPECT_EQ(path.Subpath(1)._pFullPath(), "b[2].c");
    EXPECT_EQ(path.Subpath(1, 2)._pFullPath(), "b[2]");
    EXPECT_EQ(path.Subpath(2, 10)._pFullPath(), "[2].c");
    EXPECT_TRUE(path.Subpath(4)._pIsEmpty());
    EXPECT_TRUE(path.Subpath(9, 2)._pIsEmpty());
    EXPECT_THROW(path.Subpath(-1), std::logic_error);
    // The cast selects the constructor that takes the read-only interface instead of the copy
    // constructor.
    EXPECT_EQ(DataPath(static_cast<const IDataPathReadOnly&>(path))._pFullPath(), "a.b[2].c");
}

}  // namespace
