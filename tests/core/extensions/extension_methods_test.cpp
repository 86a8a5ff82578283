/*
 * Checks the ExtensionMethods helpers and the Utf16 conversions by feeding them small literal
 * inputs and comparing exact results. Most cases are plain calls with no state. The map lookups
 * also report through the log, so a listener object gathers those lines while it is in scope. The
 * random picks draw either from a generator the test passes in or from the global one, which has
 * to be seeded first for the counts to repeat.
 */
#include "core/extensions/extension_methods.h"
#include "core/extensions/utf16.h"

#include "platform/base/programming_error.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

namespace EM = ExtensionMethods;

// Gathers error lines for as long as it lives. The listener captures this object's address, so the
// destructor must remove it. Members initialise in declaration order, so lines has to stay above
// id: registering the listener is what initialises id, and the vector it fills must exist by then.
struct Errors {
    Errors()
        : id(Log::AddListener([this](LogLevel level, std::string_view m) {
              if (level == LogLevel::Error) lines.emplace_back(m);
          })) {}
    ~Errors() { Log::RemoveListener(id); }
    std::vector<std::string> lines;
    int id;
};

TEST(ExtensionMethods, ShorthandCutsToOneDecimalWithASuffix) {
    const std::string k = "<#88EEFF><size=70%>K", m = "<#88EEFF><size=70%>M", b = "<#88EEFF><size=70%>B";
    // The decimal is cut, not rounded: 12399 gives 12.3 and 999999 stays at 999.9K instead of
    // becoming 1000K. A zero decimal is dropped, so 10000 is "10". Values under 10000, negative
    // ones included, are printed in full.
    const std::pair<int, std::string> cases[] = {
        {9999, "9999"},       {10000, "10" + k},       {12399, "12.3" + k}, {999999, "999.9" + k},
        {1000000, "1" + m},   {2147483647, "2.1" + b}, {-50000, "-50000"},  {0, "0"},
        {1250000, "1.2" + m}, {1000000000, "1" + b},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(EM::ToStringShorthand(value), text) << value;
}

TEST(ExtensionMethods, KeysOfTextsAreFixed) {
    // Stored keys depend on these: never change them.
    EXPECT_EQ(EM::To32BitKey(""), 0);
    EXPECT_EQ(EM::To32BitKey("A"), 455);
    EXPECT_EQ(EM::To32BitKey("AB"), 991);
    EXPECT_EQ(EM::To32BitKey("abc"), 1781);
    // Long texts wrap around without fault and still differ.
    EXPECT_NE(EM::To32BitKey(std::string(40, 'z')), EM::To32BitKey(std::string(41, 'z')));
}

TEST(ExtensionMethods, TextsReverseAndTrim) {
    EXPECT_EQ(EM::ReverseString("abc"), "cba");
    // Reversal goes by code point: the two bytes of é and the four of the card keep their own
    // order. The expected literal is split because a hex escape takes in every hex digit after it,
    // and "a" is one.
    EXPECT_EQ(EM::ReverseString("a\xC3\xA9\xF0\x9F\x83\x8F"),
              "\xF0\x9F\x83\x8F\xC3\xA9"
              "a");  // é and a playing card
    std::string trimmed;
    // The result tells whether trimming changed anything, while the output is written either way.
    // So an empty input gives false, and one of nothing but white space gives true with an empty
    // output.
    EXPECT_TRUE(EM::TryTrim(" a ", trimmed));
    EXPECT_EQ(trimmed, "a");
    EXPECT_FALSE(EM::TryTrim("a b", trimmed));
    EXPECT_EQ(trimmed, "a b");
    EXPECT_FALSE(EM::TryTrim("", trimmed));
    EXPECT_EQ(trimmed, "");
    EXPECT_TRUE(EM::TryTrim("\t\n", trimmed));
    EXPECT_EQ(trimmed, "");
    EXPECT_EQ(EM::Format("{0} of {1}", "3", "5"), "3 of 5");
    EXPECT_EQ(EM::Format("{0}{0}", "x"), "xx");
    EXPECT_THROW(EM::Format("{2}", "x"), ProgrammingError);
}

TEST(ExtensionMethods, PartialUpdatesReplaceOnlyWhatIsGiven) {
    EXPECT_EQ(EM::Set(Vector3(1, 2, 3), {}, 5.0f), Vector3(1, 5, 3));
    EXPECT_EQ(EM::Set(Vector2(1, 2), 0.0f), Vector2(0, 2));
    // For a colour the first value after it is alpha and the second is red, unlike the vectors,
    // which start at x.
    EXPECT_EQ(EM::Set(Color(0.1f, 0.2f, 0.3f, 0.4f), 1.0f), Color(0.1f, 0.2f, 0.3f, 1.0f));
    EXPECT_EQ(EM::Set(Color(0.1f, 0.2f, 0.3f, 0.4f), {}, 0.9f), Color(0.9f, 0.2f, 0.3f, 0.4f));
}

TEST(ExtensionMethods, MapsAndLists) {
    std::map<std::string, int> map = {{"a", 1}};
    EM::SetValue(map, std::string("a"), 2);
    EM::SetValue(map, std::string("b"), 3);
    EXPECT_EQ(map, (std::map<std::string, int>{{"a", 2}, {"b", 3}}));
    Errors errors;
    EXPECT_EQ(EM::GetValueOrDefault(map, std::string("b")), 3);
    EXPECT_EQ(EM::GetValueOrDefault(map, std::string("z"), 7), 7);
    // The last argument turns the report off. Of the two failed lookups only the one defaulting to
    // 7 is logged, which leaves a single line.
    EXPECT_EQ(EM::GetValueOrDefault(map, std::string("z"), 8, false), 8);
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_EQ(errors.lines[0],
              R"(Dictionary "{"a": 2, "b": 3}" does not contain key "z" - returning default value "7")");

    std::vector<int> list = {4, 5, 4};
    EM::SetContains(list, 6, true);
    EM::SetContains(list, 6, true);
    EXPECT_EQ(list, (std::vector<int>{4, 5, 4, 6}));
    // Removal takes out the first match only, so the second 4 stays.
    EM::SetContains(list, 4, false);
    EXPECT_EQ(list, (std::vector<int>{5, 4, 6}));

    std::vector<std::pair<int, char>> keyed = {{2, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}};
    // The comparer returns a signed difference, not a bool. Equal keys keep their order: b stays
    // before d, and a before c.
    auto& same = EM::SortAndReturn(keyed, [](const auto& x, const auto& y) { return x.first - y.first; });
    EXPECT_EQ(&same, &keyed);
    EXPECT_EQ(keyed, (std::vector<std::pair<int, char>>{{1, 'b'}, {1, 'd'}, {2, 'a'}, {2, 'c'}}));
}

TEST(ExtensionMethods, ShufflesAndPicksWithTheCallersGenerator) {
    // Both generators share a seed, so b shows what a would yield if untouched. The comparison
    // below draws once from each, which keeps them in step for the two deck shuffles.
    RandomGenerator a(9), b(9);
    std::vector<int> one = {1}, none;
    EM::Shuffle(one, a);
    EM::Shuffle(none, a);
    EXPECT_EQ(a.NextUInt(), b.NextUInt());  // nothing drawn

    std::vector<int> deck = {1, 2, 3, 4, 5, 6, 7, 8};
    EM::Shuffle(deck, a);
    std::vector<int> sorted = deck;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    std::vector<int> again = {1, 2, 3, 4, 5, 6, 7, 8};
    EM::Shuffle(again, b);
    EXPECT_EQ(again, deck);  // the same seed shuffles alike

    EXPECT_EQ(EM::GetRandom(std::vector<int>{}, a), 0);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(EM::GetRandom(deck, a, [](int v) { return v > 6; }) > 6, true);

    std::set<int> rounded;
    // The result is a multiple of 10 and may pass the upper bound: a range of 0 to 15 can give 20.
    for (int i = 0; i < 200; ++i) rounded.insert(EM::NextRoundedToNearest(a, 0, 15, 10));
    EXPECT_EQ(rounded, (std::set<int>{0, 10, 20}));
}

// The smallest weighted item. A pick from an empty list is expected to hand back one with an empty
// id, as the default constructor makes it.
struct Reward : IWeightedItem {
    Reward() = default;
    Reward(std::string id, float weight) : id(std::move(id)), weight(weight) {}
    float _pWeight() const override { return weight; }
    std::string id;
    float weight = 0;
};

TEST(ExtensionMethods, WeightedPicksFollowTheWeights) {
    // The weighted pick takes no generator, so the global one is seeded to make the counts
    // repeatable.
    Random::InitState(17);
    const std::vector<Reward> rewards = {{"never", 0}, {"left", 1}, {"right", 1}};
    std::map<std::string, int> counts;
    for (int i = 0; i < 4000; ++i) ++counts[EM::GetRandomWeighted(rewards).id];
    EXPECT_EQ(counts["never"], 0);
    // Over 4000 even picks the standard deviation is about 32, so 150 is a margin of more than
    // four deviations.
    EXPECT_NEAR(counts["left"], 2000, 150);
    EXPECT_NEAR(counts["right"], 2000, 150);
    EXPECT_EQ(EM::GetRandomWeighted(std::vector<Reward>{}).id, "");
    // A list of pointers yields the stored pointer itself, so identity is compared.
    const std::vector<const Reward*> pointers = {&rewards[2]};
    EXPECT_EQ(EM::GetRandomWeighted(pointers), &rewards[2]);
}

TEST(ExtensionMethods, JsonListsBothWays) {
    EXPECT_EQ(Json::Write(*EM::ToJsonData(std::vector<int>{1, 2})), "[1,2]");
    EXPECT_EQ(Json::Write(*EM::ToJsonData(std::vector<std::string>{"a"})), R"(["a"])");
    EXPECT_EQ(Json::Write(*EM::ToJsonData(std::vector<bool>{true, false})), "[true,false]");
    EXPECT_EQ(EM::ToIntList(*Json::Parse("[3, -4, 5]")), (std::vector<int>{3, -4, 5}));
    EXPECT_THROW(EM::ToIntList(*Json::Parse(R"([3, "x"])")), ProgrammingError);
    EXPECT_TRUE(EM::IsRuntimeObject(3));
    EXPECT_FALSE(EM::IsRunningInTemplateEditor(3));
}

TEST(Utf16, RoundTripsAndReplacesWhatIsMalformed) {
    const std::string text = "a\xC3\xA9\xF0\x9F\x83\x8F";
    const std::u16string units = Utf16::FromUtf8(text);
    EXPECT_EQ(units.size(), 4u);  // a, é and a surrogate pair
    EXPECT_EQ(Utf16::ToUtf8(units), text);
    EXPECT_EQ(Utf16::FromUtf8("\xFF"
                              "a"),
              u"\uFFFD"
              "a");
    EXPECT_EQ(Utf16::FromUtf8("\xC0\xAF"), u"\uFFFD\uFFFD");  // an overlong slash
    // A lone surrogate becomes U+FFFD, which is EF BF BD in UTF-8. The "b" is a separate literal
    // to keep it out of the hex escape.
    EXPECT_EQ(Utf16::ToUtf8(u"\xD800"
                            "b"),
              "\xEF\xBF\xBD"
              "b");
}

}  // namespace
