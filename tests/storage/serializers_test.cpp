/*
 * Checks the exact text the serializers write and what they make of text read back, including
 * malformed input, since stored data depends on both. SimpleDataSerializer works through
 * callbacks, so `Read` and `WritePairs` turn its callbacks into containers the tests can compare.
 * `Profile` exercises its object interface, and the later tests cover the list and dictionary
 * serializers and the invariant date and number forms. Where errors matter, a `LogLines` is
 * declared before the calls under test and compared with the whole expected list, so an extra
 * message fails the test too.
 */
#include "core/serialize/simple_data_serializer.h"
#include "storage/serialize/dictionary_serializer.h"
#include "storage/serialize/invariant_text.h"
#include "storage/serialize/list_serializer.h"
#include "storage/serialize/serializer_utils.h"
#include "storage_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace {

using Pair = std::pair<std::string, NullableText>;

struct ReadPairs {
    // Stays unset if the count callback never runs, which an expected count of 0 would otherwise
    // hide.
    std::optional<int> count;
    // Keyed by the index the serializer reports, so gaps left by skipped pieces stay visible.
    std::map<int, Pair> pairs;
};

ReadPairs Read(SimpleDataSerializer& serializer, std::string_view text) {
    ReadPairs read;
    // The callbacks write into the local `read` by reference, so they have to run before
    // DeserializePairs returns.
    serializer.DeserializePairs(
        text, [&](int n) { read.count = n; },
        [&](int i, const std::string& key, const NullableText& value) { read.pairs[i] = {key, value}; });
    return read;
}

std::string WritePairs(SimpleDataSerializer& serializer, const std::vector<std::pair<NullableText, NullableText>>& in) {
    return serializer.SerializePairs(
        static_cast<int>(in.size()), [&](int i) { return in[i].first; }, [&](int i) { return in[i].second; });
}

}  // namespace

TEST(SimpleDataSerializer, PairsSkipAbsentKeysAndAbsentValuesWithoutANullToken) {
    std::vector<std::pair<NullableText, NullableText>> pairs = {{"a", "1"}, {std::nullopt, "2"}, {"c", std::nullopt}};
    SimpleDataSerializer plain;
    // The second pair has no key and the third has no value that can be written, so both vanish
    // along with their separators.
    EXPECT_EQ(WritePairs(plain, pairs), "a=1");
    SimpleDataSerializer withNull(std::string("null"));
    // A null token rescues the absent value but not the absent key: "2" is still dropped.
    EXPECT_EQ(WritePairs(withNull, pairs), "a=1;c=null");
}

TEST(SimpleDataSerializer, ReadingKeepsThePiecesIndicesAndLogsPiecesThatDoNotSplit) {
    LogLines log;
    SimpleDataSerializer serializer(std::string("null"));
    // Splits into five pieces: 0 "a=1", 1 empty, 2 "b=2", 3 "c=1=2", 4 "k=null". The count covers
    // all five, while pairs arrive for 0, 2 and 4 only.
    ReadPairs read = Read(serializer, "a=1;;b=2;c=1=2;k=null");
    EXPECT_EQ(read.count, 5);
    // Asserted first because operator[] on the map would insert an empty pair for a missing index.
    ASSERT_EQ(read.pairs.size(), 3u);
    EXPECT_EQ(read.pairs[0], (Pair{"a", "1"}));
    EXPECT_EQ(read.pairs[2], (Pair{"b", "2"}));
    EXPECT_EQ(read.pairs[4], (Pair{"k", std::nullopt}));
    // Only piece 3 is logged; the empty piece 1 is passed over silently. The message ends in
    // "sep=" followed by the separator itself, hence the double sign.
    EXPECT_EQ(log.errors, std::vector<std::string>{
                              "[SimpleDataSerializer] DeserializeKeyValue: Failed to split key-value: c=1=2, sep=="});

    SimpleDataSerializer noNull;
    // Without a null token "null" is ordinary text, so the same input gives a present value here.
    EXPECT_EQ(Read(noNull, "k=null").pairs[0].second, NullableText("null"));
    // Empty text means zero pieces, not one empty piece.
    ReadPairs empty = Read(noNull, "");
    EXPECT_EQ(empty.count, 0);
    EXPECT_TRUE(empty.pairs.empty());
}

TEST(SimpleDataSerializer, RecordsJoinPairsTextsAndReadBackPerRecord) {
    SimpleDataSerializer serializer;
    std::vector<std::vector<std::pair<std::string, std::string>>> records = {
        {{"a", "1"}, {"b", "2"}}, {}, {{"c", "3"}}};
    // The record count is passed separately from the getters and must match `records`, which they
    // index without a check.
    std::string text = serializer.SerializeRecords(
        3, [&](int r) { return static_cast<int>(records[r].size()); },
        [&](int r, int i) { return NullableText(records[r][i].first); },
        [&](int r, int i) { return NullableText(records[r][i].second); });
    // The empty middle record leaves two "#" side by side, which is what keeps "c=3" at record
    // index 2 on reading.
    EXPECT_EQ(text, "a=1;b=2##c=3");
    std::vector<std::string> seen;
    serializer.DeserializeRecords(
        text, [&](int n) { seen.push_back("records " + std::to_string(n)); },
        [&](int r, int n) { seen.push_back(std::to_string(r) + " has " + std::to_string(n)); },
        [&](int r, int i, const std::string& key, const NullableText& value) {
            seen.push_back(std::to_string(r) + "." + std::to_string(i) + " " + key + "=" + value.value_or("-"));
        });
    // The order is part of the contract: the number of records, then for each record its pair
    // count before its pairs, so a reader can size its storage first. The empty record still
    // reports 0.
    EXPECT_EQ(seen, (std::vector<std::string>{"records 3", "0 has 2", "0.0 a=1", "0.1 b=2", "1 has 0", "2 has 1",
                                              "2.0 c=3"}));
}

namespace {

// A serializable object whose property list is rebuilt on each call. The getters and setters
// capture `this`, so a list is valid only while the object it came from exists at the same
// address.
struct Profile : SimpleDataSerializer::ISerializable {
    NullableText name = "Ann";
    int level = 3;
    bool skipName = false;
    std::vector<SimpleDataSerializer::SerializableProperty> GetKeySerializableProperties() override {
        return {
            {skipName ? NullableText() : NullableText("name"), [this] { return name; },
             [this](const NullableText& v) { name = v; }},
            {"level", [this] { return NullableText(std::to_string(level)); },
             [this](const NullableText& v) {
                 // Absent, empty and non-digit text is refused before stoi, so `level` keeps its
                 // old value when this throws. The cast is needed because isdigit is undefined for
                 // negative char values.
                 if (!v || v->empty() || !isdigit(static_cast<unsigned char>((*v)[0])))
                     throw std::invalid_argument("not a level");
                 level = std::stoi(*v);
             }},
        };
    }
};

}  // namespace

TEST(SimpleDataSerializer, PropertiesReadByPositionAndAFailingReaderIsLoggedTwice) {
    Profile profile;
    EXPECT_EQ(SimpleDataSerializer::Serialize(profile), "name=Ann;level=3");
    Profile back = SimpleDataSerializer::Deserialize<Profile>("name=Bo;level=7");
    EXPECT_EQ(back.name, "Bo");
    EXPECT_EQ(back.level, 7);

    LogLines log;
    // The exception does not leave Deserialize, and the name read before it is kept.
    Profile bad = SimpleDataSerializer::Deserialize<Profile>("name=Cy;level=x");
    EXPECT_EQ(bad.name, "Cy");
    EXPECT_EQ(log.errors, (std::vector<std::string>{
                              "[SimpleDataSerializer]  An exception was thrown in SerializableProperty._deserialize(): "
                              "key = \"level\", serialized value = \"x\". The exception was:",
                              "[SimpleDataSerializer]  not a level"}));

    // A property without a key is skipped, so the later values land on earlier properties.
    Profile skipping;
    skipping.skipName = true;
    std::string text = SimpleDataSerializer::Serialize(skipping);
    EXPECT_EQ(text, "level=3");
    // The new Profile has `skipName` false, so its first property is the name. The only value,
    // "3", goes there although its key in the text is "level".
    Profile shifted = SimpleDataSerializer::Deserialize<Profile>(text);
    EXPECT_EQ(shifted.name, "3");
}

TEST(SimpleDataSerializer, ObjectListsAreJoinedByTheNotSign) {
    std::vector<Profile> profiles(2);
    profiles[1].name = "Bo";
    std::string text = SimpleDataSerializer::SerializeList(profiles);
    // The separator stands between objects, with none after the last.
    EXPECT_EQ(text, "name=Ann;level=3\u00ACname=Bo;level=3");
    std::vector<Profile> back = SimpleDataSerializer::DeserializeList<Profile>(text);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].name, "Bo");
    // Empty text gives no objects rather than one with default values.
    EXPECT_TRUE(SimpleDataSerializer::DeserializeList<Profile>("").empty());
}

TEST(ListSerializer, EveryItemIsFollowedByTheSeparatorAndBadItemsBecomeZero) {
    LogLines log;
    // This parser accepts any text and never yields an absent item, which decides the result for
    // "null" below.
    ListSerializer<NullableText> texts([](std::string_view s, NullableText& item) {
        item = std::string(s);
        return true;
    });
    EXPECT_EQ(texts.Serialize({"a", std::nullopt, "b"}), "a;null;b;");
    // The round trip is not symmetric: the absent item was written as "null" and comes back as
    // that text. The final separator does not add an empty item.
    EXPECT_EQ(texts.DeserializeToList("a;null;b;"), (std::vector<NullableText>{"a", "null", "b"}));

    ListSerializer<int> ints(SerializerUtils::TryParseInt);
    EXPECT_EQ(ints.Serialize({}), "");
    EXPECT_EQ(ints.Serialize({3, 5}), "3;5;");
    EXPECT_EQ(ints.DeserializeToList(";;7;"), std::vector<int>{7});
    // Pieces are "3", an empty one and "x". The empty one adds nothing, "x" adds 0, and the log
    // calls it item 2 because empty pieces still count in the numbering.
    EXPECT_EQ(ints.DeserializeToList("3;;x;"), (std::vector<int>{3, 0}));
    EXPECT_EQ(log.errors, std::vector<std::string>{"[ListSerializer] DeserializeList: Failed to parse item 2: x"});

    // Both the item formatter and the separator can be replaced; the separator again follows the
    // last item.
    ListSerializer<int> piped(SerializerUtils::TryParseInt, [](const int& i) { return "#" + std::to_string(i); }, '|');
    EXPECT_EQ(piped.Serialize({1, 2}), "#1|#2|");
}

TEST(DictionarySerializer, PairsSplitAtTheFirstSeparatorAndKeepTheirOrder) {
    LogLines log;
    DictionarySerializer<int, std::string> serializer(SerializerUtils::TryParseInt, SerializerUtils::TryParseString);
    OrderedDictionary<int, std::string> dict;
    dict.Add(2, "b");
    dict.Add(1, "a");
    // Insertion order is kept, so key 2 comes before key 1.
    EXPECT_EQ(serializer.Serialize(dict), "2:b;1:a;");
    // A failed item adds the zero pair; a key read twice keeps its first value.
    OrderedDictionary<int, std::string> back = serializer.DeserializeToDictionary("1:a:b;x:y;2:c;1:again;");
    // "1:a:b" splits at its first colon into 1 and "a:b", and "x:y" fails on its key and leaves
    // {0, ""} in its place. "1:again" is dropped without a log line, as the single error below
    // shows.
    EXPECT_EQ(back.Pairs(), (std::vector<std::pair<int, std::string>>{{1, "a:b"}, {0, ""}, {2, "c"}}));
    EXPECT_EQ(log.errors, std::vector<std::string>{"[ListSerializer] DeserializeList: Failed to parse item 1: x:y"});
}

TEST(InvariantText, DatesAndNumbersHaveOneFormOnEveryMachine) {
    // The 450 milliseconds are there to show that the written form drops them.
    DateTime when = *DateTime::FromCivil(2024, 3, 7, 18, 5, 9, 450, DateTimeKind::Utc);
    EXPECT_EQ(InvariantText::FormatDateTime(when), "03/07/2024 18:05:09");
    EXPECT_EQ(InvariantText::FormatShortDate(when), "03/07/2024");
    EXPECT_EQ(InvariantText::ParseDateTime("03/07/2024 18:05:09"), *DateTime::FromCivil(2024, 3, 7, 18, 5, 9));
    EXPECT_EQ(InvariantText::ParseDateTime("3/7/2024"), *DateTime::FromCivil(2024, 3, 7));
    // Seconds may be left out and the afternoon hour is converted: 6:05 PM is 18:05:00.
    EXPECT_EQ(InvariantText::ParseDateTime("3/7/2024 6:05 PM"), *DateTime::FromCivil(2024, 3, 7, 18, 5));
    // The ISO form is accepted, but its "Z" does not mark the result as UTC.
    EXPECT_EQ(InvariantText::ParseDateTime("2024-03-07T18:05:09Z")->Kind(), DateTimeKind::Unspecified);
    // Covers month first (13 is no month), a day that does not exist even in a leap year, an hour
    // out of range and trailing text.
    for (std::string_view bad : {"", "tomorrow", "13/01/2024", "02/30/2024", "03/07/2024 25:00:00", "03/07/2024x"})
        EXPECT_FALSE(InvariantText::ParseDateTime(bad)) << bad;

    EXPECT_EQ(InvariantText::FormatGeneral(0.1, 15), "0.1");
    // The second argument limits significant digits: 1e16 needs 17, more than 15, so it turns to
    // an exponent, written with a sign and at least two digits.
    EXPECT_EQ(InvariantText::FormatGeneral(1e16, 15), "1E+16");
    EXPECT_EQ(InvariantText::FormatGeneral(1e-5, 15), "1E-05");
    // As a double, 0.66f is about 0.66000003; seven digits round that away.
    EXPECT_EQ(InvariantText::FormatGeneral(0.66f, 7), "0.66");
    // Parentheses mean a negative number, and outer spaces and group commas are ignored.
    EXPECT_EQ(InvariantText::ParseNumberAnyStyle(" (1,234.5) "), -1234.5);
    EXPECT_EQ(InvariantText::ParseNumberAnyStyle("12-"), -12);
    EXPECT_EQ(InvariantText::ParseNumberAnyStyle("2.5E+3"), 2500);
    EXPECT_FALSE(InvariantText::ParseNumberAnyStyle("12x"));
    // Parentheses and a minus sign together are refused instead of cancelling out.
    EXPECT_FALSE(InvariantText::ParseNumberAnyStyle("(-1)"));
}
