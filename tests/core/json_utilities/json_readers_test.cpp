/*
 * Checks how nodes are read as C++ values and how nodes are found inside a tree. The value readers
 * return whether the node could be converted and write their result through a reference, resetting
 * it to zero, false or empty text on the refusals checked here. The getters with a default give
 * that default back instead. Lookups answer null for something absent, and the DataPath form also
 * logs when a step meets the wrong kind of node. Small factories build single nodes, while
 * LoadJson supplies the larger trees.
 */
#include "core/json/json_extensions.h"
#include "support/log_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace Extensions;

JsonPtr Str(const char* text) {
    return JsonNode::Make(text);
}
JsonPtr Num(int value) {
    return JsonNode::Make(value);
}
// The parameter type, not the size of the value, decides which Make is called, so Big(-5) still
// takes the 64-bit way in.
JsonPtr Big(std::int64_t value) {
    return JsonNode::Make(value);
}
JsonPtr Dbl(double value) {
    return JsonNode::Make(value);
}
JsonPtr Flag(bool value) {
    return JsonNode::Make(value);
}

TEST(JsonReaders, IntConversionsAreOptInAndRangeChecked) {
    struct Case {
        JsonPtr node;
        bool allowDouble, allowString, allowBool;
        bool ok;
        int value;
    };
    // Doubles are cut towards zero, 3.9 to 3 and -3.9 to -3. 2147483647.5 is refused although
    // cutting it would give the largest int, so the range is judged on the uncut value.
    const Case cases[] = {
        {Dbl(3.9), true, false, false, true, 3},
        {Dbl(-3.9), true, false, false, true, -3},
        {Dbl(3.9), false, false, false, false, 0},
        {Dbl(2147483647.5), true, false, false, false, 0},
        {Dbl(std::nan("")), true, false, false, false, 0},
        {Big(std::int64_t{1} << 31), true, false, false, false, 0},
        {Big(-5), true, false, false, true, -5},
        {Str("12"), true, false, false, false, 0},
        {Str(" 12 "), true, true, false, true, 12},
        {Str("3000000000"), true, true, false, false, 0},
        {Flag(true), true, false, false, false, 0},
        {Flag(true), true, false, true, true, 1},
        {JsonNode::MakeObject(), true, true, true, false, 0},
        {nullptr, true, true, true, false, 0},
    };
    for (const Case& c : cases) {
        // Starting from 99, a value no row expects, shows that a refused read writes 0 and does
        // not leave the variable alone.
        int result = 99;
        // The last row has no node, so the message must test for one before dereferencing it.
        EXPECT_EQ(TryGetIntValue(c.node, result, c.allowDouble, c.allowString, c.allowBool), c.ok)
            << (c.node ? Json::Write(*c.node) : "none");
        EXPECT_EQ(result, c.value) << (c.node ? Json::Write(*c.node) : "none");
    }
}

TEST(JsonReaders, WideIntegersTakeTheirBitPatternAndDoublesAtTheEdge) {
    std::uint64_t u = 0;
    // An integer node is reinterpreted, not range checked: -1 has all 64 bits set and reads as the
    // largest unsigned value. The text "-1" below gets no such treatment and is refused.
    EXPECT_TRUE(TryGetULongValue(Num(-1), u));
    EXPECT_EQ(u, std::numeric_limits<std::uint64_t>::max());
    // The sign is judged before the fraction is cut, otherwise -0.5 would pass as 0.
    EXPECT_FALSE(TryGetULongValue(Dbl(-0.5), u));
    // This is 2^64, one more than the type can hold. The largest unsigned value rounds to the same
    // double, so the two cannot be told apart; it is accepted and gives the maximum. The signed
    // reader does the same at 2^63.
    EXPECT_TRUE(TryGetULongValue(Dbl(18446744073709551616.0), u));
    EXPECT_EQ(u, std::numeric_limits<std::uint64_t>::max());
    EXPECT_FALSE(TryGetULongValue(Str("-1"), u, true, true));

    std::int64_t l = 0;
    EXPECT_TRUE(TryGetLongValue(Dbl(9223372036854775808.0), l));
    EXPECT_EQ(l, std::numeric_limits<std::int64_t>::max());
    EXPECT_FALSE(TryGetLongValue(Dbl(1.9e19), l));
    EXPECT_TRUE(TryGetLongValue(Str("-9000000000"), l, true, true));
    EXPECT_EQ(l, -9000000000LL);
}

TEST(JsonReaders, FloatsAndDoubles) {
    float f = 1;
    EXPECT_TRUE(TryGetFloatValue(Dbl(0.1), f));
    EXPECT_EQ(f, 0.1f);
    // The largest float is about 3.4e38, so 1e39 would become infinity; it is refused and the
    // result goes back to 0.
    EXPECT_FALSE(TryGetFloatValue(Dbl(1e39), f));
    EXPECT_EQ(f, 0.0f);
    EXPECT_FALSE(TryGetFloatValue(Dbl(std::numeric_limits<double>::infinity()), f));
    EXPECT_FALSE(TryGetFloatValue(Flag(true), f));
    EXPECT_TRUE(TryGetFloatValue(Str("1e3"), f, true));
    EXPECT_EQ(f, 1000.0f);

    double d = 0;
    JsonPtr data = LoadJson(R"({"n": 5, "x": 2.5})");
    // The getter with a default wants a node of exactly its own type, whereas
    // TryGetDoubleChildValue converts the same Int node to 5.0. In the same way TryGetInt below
    // returns 4 and does not cut 2.5 to 2.
    EXPECT_EQ(TryGetDouble(data, "n", 7.0), 7.0);  // 5 is an Int node
    EXPECT_EQ(TryGetDouble(data, "x", 7.0), 2.5);
    EXPECT_TRUE(TryGetDoubleChildValue(data, "n", d));
    EXPECT_EQ(d, 5.0);
    EXPECT_FALSE(TryGetDoubleValue(Str("2.5"), d));
    EXPECT_EQ(TryGetInt(data, "x", 4), 4);
}

TEST(JsonReaders, BooleansFromTextAndIntegers) {
    struct Case {
        JsonPtr node;
        bool ok, value;
    };
    // Text is trimmed and compared without regard to case, and integer text counts as true unless
    // it is zero, even when it is too large for an int. A Double node is refused even with both
    // flags on.
    const Case both[] = {{Str("  TRUE "), true, true}, {Str("0"), true, false},          {Str("2"), true, true},
                         {Str("yes"), false, false},   {Str("99999999999"), true, true}, {Num(0), true, false},
                         {Dbl(1.0), false, false}};
    for (const Case& c : both) {
        // Starting from the opposite of the expected value proves that the reader writes its
        // result on refusal too.
        bool result = !c.value;
        EXPECT_EQ(TryGetBoolValue(c.node, result, true, true), c.ok) << Json::Write(*c.node);
        EXPECT_EQ(result, c.value) << Json::Write(*c.node);
    }
    bool result = true;
    EXPECT_FALSE(TryGetBoolValue(Str("true"), result));
    // With the last flag off an integer is refused both as a node and as text.
    EXPECT_FALSE(TryGetBoolValue(Num(1), result, true, false));
    EXPECT_FALSE(TryGetBoolValue(Str("1"), result, true, false));
}

TEST(JsonReaders, TextFormsAndAbsentChildren) {
    std::string text = "x";
    EXPECT_FALSE(TryGetStringValue(Num(5), text));
    EXPECT_EQ(text, "");
    // A whole double loses its decimal point, 2.0 giving "2", and booleans are capitalised.
    const std::pair<JsonPtr, const char*> forms[] = {
        {Num(5), "5"}, {Flag(false), "False"}, {Dbl(2.0), "2"}, {Dbl(0.25), "0.25"}, {Big(-3000000000), "-3000000000"}};
    for (const auto& [node, expected] : forms) {
        EXPECT_TRUE(TryGetStringValue(node, text, true));
        EXPECT_EQ(text, expected);
    }
    EXPECT_TRUE(TryGetStringValue(JsonNode::MakeArray(), text, true));
    EXPECT_EQ(text.find('['), std::string::npos);  // a label, never the content

    auto built = JsonNode::MakeObject();
    // A member set to no node counts as absent and yields the default. A parsed null is a String
    // node holding "Null", so the default is not used for it.
    built->Set("s", nullptr);
    EXPECT_EQ(TryGetString(built, "s", "dflt"), "dflt");
    EXPECT_FALSE(TryGetStringChildValue(built, "s", text));
    JsonPtr parsed = LoadJson(R"({"s": null})");
    EXPECT_EQ(TryGetString(parsed, "s", "dflt"), "Null");
    EXPECT_TRUE(TryGetStringChildValue(parsed, "s", text));
    EXPECT_EQ(text, "Null");
}

TEST(JsonLookups, KeysSlashPathsAndDataPaths) {
    JsonPtr root = LoadJson(R"({"a": {"b": {"c": 3}, "": {"b": 4}}, "list": [{"id": "x"}, {"id": "y"}], "s": "t"})");
    EXPECT_EQ(TryGet(root->Get("list"), "id"), nullptr);
    EXPECT_EQ(TryGet(root->Get("s"), "id"), nullptr);
    EXPECT_EQ(TryGet(root, "s", JsonNodeType::Int), nullptr);
    // Dots and slashes both separate keys and may be mixed in one path.
    EXPECT_EQ(JsonAtPath(root, "a.b/c")->Int(), 3);
    // Two dots in a row enclose an empty key, which is looked up like any other: "a", then "",
    // then "b" reaches 4.
    EXPECT_EQ(JsonAtPath(root, "a..b")->Int(), 4);
    EXPECT_EQ(JsonAtPath(root, "s/x"), nullptr);
    EXPECT_EQ(JsonAtPath(root, "a.missing.c"), nullptr);

    LogLines log;
    // Indices past the end, negative indices and a wrong final type are quiet nulls, as the empty
    // log below confirms. Asking a String for a key or an Object for an index is logged.
    EXPECT_EQ(TryGet(root, DataPath("list[1].id"))->String(), "y");
    EXPECT_EQ(TryGet(root, DataPath("list[2].id")), nullptr);
    EXPECT_EQ(TryGet(root, DataPath("list[-1]")), nullptr);
    EXPECT_EQ(TryGet(root, DataPath("list[0].id"), JsonNodeType::Int), nullptr);
    EXPECT_EQ(TryGet(root, DataPath()), root);
    EXPECT_TRUE(log.errors.empty());
    EXPECT_EQ(TryGet(root, DataPath("s.x")), nullptr);
    EXPECT_EQ(TryGet(root, DataPath("a[0]")), nullptr);
    EXPECT_EQ(log.errors, (std::vector<std::string>{"[JsonExtensions] TryGet: Current data is not object: String",
                                                    "[JsonExtensions] TryGet: Current data is not array: Object"}));
}

}  // namespace
