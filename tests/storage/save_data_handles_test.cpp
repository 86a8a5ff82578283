/*
 * Tests the typed handles that sit on top of the save data groups: single values, lists and
 * dictionaries. A value handle caches what it read and writes a change through at once. A list or
 * dictionary changes its items in memory, writes them as one text during a whole-store save, and
 * reads them again after a load. The tests therefore change or delete keys in `memory` behind a
 * handle's back, which shows whether it used its cache or the store.
 */
#include "memory_backend.h"
#include "storage/savedata/save_data_dictionary.h"
#include "storage/savedata/save_data_list.h"
#include "storage/savedata/save_data_value.h"
#include "storage/serialize/serializer_utils.h"
#include "storage_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class HandleTest : public StoreTest {
protected:
    HandleTest() {
        SaveDataFacade::SetDefaultBackend(memory);
        StartSaveData();
        // Subscribed after start-up, so `wholeSaves` counts just the saves that a test or its
        // handles cause.
        SaveDataFacade::_pOnSave().Subscribe([this] { ++wholeSaves; });
    }
    NullableText Stored(const std::string& key) { return memory->GetString(key, std::nullopt); }

    std::shared_ptr<MemoryBackend> memory = std::make_shared<MemoryBackend>();
    int wholeSaves = 0;
};

// Accepts any text unchanged, including the empty one and the word "null", so whatever a test
// finds changed was changed by the list.
bool ParseText(std::string_view text, NullableText& item) {
    item = std::string(text);
    return true;
}

}  // namespace

// --- Typed values ---

TEST_F(HandleTest, AFirstReadOfAMissingKeyWritesTheDefaultAndCachesIt) {
    int defaults = 0;
    // The default comes from a function that counts its calls: the first gives 10, the second 20.
    SaveDataValue<std::int32_t> coins(
        "coins", SaveDataFacade::GetInt, SaveDataFacade::SetInt, [&] { return ++defaults * 10; },
        SaveDataFacade::GroupPtr(),
        /*saveOnSet=*/true);
    EXPECT_EQ(coins._pValue(), 10);
    EXPECT_EQ(memory->GetInt("coins", 0), 10);
    EXPECT_EQ(wholeSaves, 0) << "writing the default asks for no save";
    memory->SetInt("coins", 99);
    EXPECT_EQ(coins._pValue(), 10) << "the cache is not refreshed from the store";
    EXPECT_EQ(defaults, 1);

    SaveDataValue<std::int32_t> present("coins", SaveDataFacade::GetInt, SaveDataFacade::SetInt,
                                        [&] { return ++defaults * 10; });
    // The getter needs a fallback, so the second default of 20 is made and then dropped in favour
    // of the stored 99.
    EXPECT_EQ(present._pValue(), 99);
    EXPECT_EQ(defaults, 2) << "the default is made once per miss, also for a present key";
}

TEST_F(HandleTest, WritesOfTheCachedValueAreSkippedAndOthersSaveWhenAsked) {
    SaveDataValue<std::int32_t> coins("coins", SaveDataFacade::GetInt, SaveDataFacade::SetInt, 0,
                                      SaveDataFacade::GroupPtr(), true);
    // Nothing is cached yet, so the handle cannot know that 0 equals the stored value and has to
    // write, although 0 is also its default.
    coins._pValue(0);
    EXPECT_EQ(memory->GetInt("coins", -1), 0) << "a write before any read is never skipped";
    EXPECT_EQ(wholeSaves, 1);
    coins._pValue(0);
    EXPECT_EQ(wholeSaves, 1);
    coins._pValue(5);
    EXPECT_EQ(wholeSaves, 2);
    // Delete also empties the cache and asks for a save. The next read is a miss again, so it
    // returns the default and writes the key back.
    coins.Delete();
    EXPECT_FALSE(memory->HasKey("coins"));
    EXPECT_EQ(wholeSaves, 3);
    EXPECT_EQ(coins._pValue(), 0);
    EXPECT_TRUE(memory->HasKey("coins"));
}

TEST_F(HandleTest, EqualityFollowsEachType) {
    // A plain == finds NaN unequal to itself, which would turn each repeated assignment into a
    // write and a save.
    SaveDataValue<float> volume("volume", SaveDataFacade::GetFloat, SaveDataFacade::SetFloat, NAN);
    EXPECT_TRUE(std::isnan(volume._pValue()));
    // The key is deleted behind the handle. If it is still absent after the next assignment, that
    // assignment was skipped.
    memory->DeleteKey("volume");
    volume._pValue(NAN);
    EXPECT_FALSE(memory->HasKey("volume")) << "NaN over a cached NaN is skipped";
    volume._pValue(0.0f);
    memory->DeleteKey("volume");
    volume._pValue(-0.0f);
    EXPECT_FALSE(memory->HasKey("volume")) << "-0 over +0 is skipped";

    DateTime when = *DateTime::FromCivil(2024, 3, 7, 18, 5, 9);
    SaveDataValue<DateTime> last("last", SaveDataFacade::GetDateTime, SaveDataFacade::SetDateTime, when);
    EXPECT_EQ(last._pValue(), when);
    memory->DeleteKey("last");
    // The same clock time with another kind counts as equal, so changing just the kind does not
    // reach the store.
    last._pValue(when.WithKind(DateTimeKind::Utc));
    EXPECT_FALSE(memory->HasKey("last")) << "the kind is not compared";

    SaveDataValue<NullableText> name("name", SaveDataFacade::GetString, SaveDataFacade::SetString, NullableText());
    EXPECT_EQ(name._pValue(), std::nullopt);
    name._pValue(std::string());
    EXPECT_EQ(Stored("name"), "") << "the empty text differs from none";
    memory->DeleteKey("name");
    name._pValue(std::string());
    EXPECT_FALSE(memory->HasKey("name"));
}

TEST_F(HandleTest, AGroupIdIsResolvedOnFirstUseAndNeverOnTheGlobalGroupByMistake) {
    int holder = 0;
    // The lock stops the group from being made, which is how the test gets a handle whose group is
    // unavailable.
    SaveDataFacade::RequestExclusiveAccess(&holder);
    SaveDataValue<std::int32_t> seconds("seconds", SaveDataFacade::GetInt, SaveDataFacade::SetInt, 7,
                                        std::string("SAFETIMER"));
    EXPECT_EQ(seconds._pValue(), 7);
    seconds._pValue(8);
    // The bare key is where the value would land if the handle fell back to the global group.
    EXPECT_FALSE(memory->HasKey("seconds"));
    EXPECT_TRUE(HasError(log, "[SaveDataValue] Group is not available: SAFETIMER"));
    SaveDataFacade::ReleaseExclusiveAccess(&holder);

    // The failed attempt is not remembered: the handle looks for its group again and, with the
    // lock gone, creates it. The 8 refused earlier never reached the store.
    seconds._pValue(9);
    EXPECT_EQ(memory->GetInt("SAFETIMER_seconds", 0), 9);
    auto group = SaveDataFacade::FindSaveDataGroup("SAFETIMER");
    ASSERT_TRUE(group);
    EXPECT_EQ(group->GetInt("seconds", 0), 9);
}

// --- Lists ---

TEST_F(HandleTest, AListWritesItsTextOnlyInAWholeStoreSave) {
    SaveDataList<int> levels("levels", SerializerUtils::TryParseInt);
    // Counting is the first use, and it triggers the load.
    EXPECT_EQ(levels.Count(), 0u);
    EXPECT_EQ(Stored("levels"), "") << "the first load writes the empty text";
    levels.Add(3);
    levels.Add(5);
    EXPECT_EQ(Stored("levels"), "");
    SaveDataFacade::Save();
    // Each item is followed by a separator, the last one included.
    EXPECT_EQ(Stored("levels"), "3;5;");
    // Changed behind the list. The second save would overwrite it if the list still regarded
    // itself as changed after the first.
    memory->SetString("levels", std::string("changed"));
    SaveDataFacade::Save();
    EXPECT_EQ(Stored("levels"), "changed") << "an unchanged list writes nothing";

    // From {3, 5}: the insert gives {1, 3, 5}, SetAt gives {1, 3, 4}, removing 9 changes nothing,
    // and RemoveAt(1) leaves {1, 4}.
    levels.Insert(0, 1);
    levels.SetAt(2, 4);
    EXPECT_EQ(levels.IndexOf(4), 2);
    EXPECT_FALSE(levels.Remove(9));
    levels.RemoveAt(1);
    EXPECT_THROW(levels[5], ProgrammingError);
    std::vector<int> items(levels.begin(), levels.end());
    EXPECT_EQ(items, (std::vector<int>{1, 4}));
}

TEST_F(HandleTest, AListLoadsAgainAfterEveryWholeStoreLoad) {
    LogLines lines;
    // The empty piece parses as 0 and stays an item, "x" fails and is dropped, and the last
    // separator opens no further item. Positions in messages count from 0 and include empty
    // pieces.
    memory->SetString("levels", std::string("3;;x;5;"));
    SaveDataList<int> levels("levels", SerializerUtils::TryParseInt);
    std::vector<int> items(levels.begin(), levels.end());
    EXPECT_EQ(items, (std::vector<int>{3, 0, 5}));
    EXPECT_EQ(lines.errors, std::vector<std::string>{"[SaveDataList] LoadList: Failed to parse item 2: x"});

    // The load re-reads the text that the list's handle holds, and replaces what was added meanwhile.
    levels.Add(8);
    SaveDataFacade::Load();
    EXPECT_EQ(levels.Count(), 3u);
}

TEST_F(HandleTest, ItemsBeforeTheFirstLoadAreGoneAfterIt) {
    // Restarted without a load, so that items can be added while the store is still unloaded.
    SaveDataFacade::Shutdown();
    SaveDataFacade::SetDefaultBackend(memory);
    SaveDataFacade::InitOnLoad();
    memory->SetString("names", std::string("a;b;"));
    SaveDataList<NullableText> names("names", ParseText);
    names.Add(std::nullopt);
    names.Add(std::string("with;separator"));
    // The stored "a;b;" does not show yet, because before the first load the list knows just what
    // was added to it.
    EXPECT_EQ(names.Count(), 2u);
    SaveDataFacade::Load();
    std::vector<NullableText> items(names.begin(), names.end());
    EXPECT_EQ(items, (std::vector<NullableText>{"a", "b"}));

    names.Add(std::nullopt);
    names.Add(std::string("c;d"));
    names.Add(std::string());
    SaveDataFacade::Save();
    // Items are written unescaped: none becomes "null", "c;d" keeps its separator, and the empty
    // text adds nothing but one.
    EXPECT_EQ(Stored("names"), "a;b;null;c;d;;");
    SaveDataFacade::Load();
    std::vector<NullableText> reread(names.begin(), names.end());
    // Reading back therefore differs from what was added: none returns as the text "null", "c;d"
    // as two items, and the empty text at the end is gone.
    EXPECT_EQ(reread, (std::vector<NullableText>{"a", "b", "null", "c", "d"}));
}

TEST_F(HandleTest, ADeletedListRemovesItsKeyAndWritesItAgainAtTheNextSave) {
    SaveDataList<int> levels("levels", SerializerUtils::TryParseInt);
    levels.Add(1);
    SaveDataFacade::Save();
    // The key disappears at once, but the list stays usable and counts as changed, so the next
    // save writes its empty text.
    levels.Delete();
    EXPECT_FALSE(memory->HasKey("levels"));
    SaveDataFacade::Save();
    EXPECT_EQ(Stored("levels"), "");
}

// --- Dictionaries ---

TEST_F(HandleTest, ADictionaryKeepsPlacesOfReplacedValuesAndAddsNewOnesAtTheEnd) {
    SaveDataDictionary<std::string, int> counts("counts", SerializerUtils::TryParseString,
                                                SerializerUtils::TryParseInt);
    SaveDataFacade::Save();
    EXPECT_FALSE(memory->HasKey("counts")) << "nothing is read or written before the first use";
    // Counting is the first use. It loads the dictionary, and from then on it takes part in
    // whole-store saves.
    EXPECT_EQ(counts.Count(), 0u);
    SaveDataFacade::Save();
    EXPECT_EQ(Stored("counts"), "");
    counts.Add("a", 1);
    counts.Add("b", 2);
    counts.Set("a", 5);
    counts.Set("c", 3);
    // Add insists on a new key and throws, leaving the value at 5; Set is the call that replaces.
    EXPECT_THROW(counts.Add("a", 9), ProgrammingError);
    EXPECT_EQ(counts.Count(), 3u);
    SaveDataFacade::Save();
    EXPECT_EQ(Stored("counts"), "a:5;b:2;c:3;");
    EXPECT_FALSE(counts.Remove("zz"));
    EXPECT_TRUE(counts.Remove("b"));
    // Removing a pair needs both halves to match. The key "a" exists but holds 5, so nothing is
    // removed.
    EXPECT_FALSE(counts.Remove(std::pair<std::string, int>("a", 1)));
    int value = -1;
    EXPECT_FALSE(counts.TryGetValue("b", value));
    // A miss resets the output to 0 instead of leaving the caller's -1, so the return value has to
    // be checked.
    EXPECT_EQ(value, 0);
    EXPECT_EQ(counts["c"], 3);
    SaveDataFacade::Save();
    EXPECT_EQ(Stored("counts"), "a:5;c:3;");
    counts.Clear();
    SaveDataFacade::Save();
    EXPECT_EQ(Stored("counts"), "");
}

TEST_F(HandleTest, ADictionaryDropsBadAndRepeatedPairsAndLoadsTheRest) {
    LogLines lines;
    // A pair is split at its first colon, so "k:a:b" gives "k" the value "a:b". "nokey" has no
    // colon, and "k:again" loses to the earlier pair with the same key.
    memory->SetString("pairs", std::string("k:a:b;nokey;1x:2;k:again;n:null;"));
    SaveDataDictionary<std::string, NullableText> pairs("pairs", SerializerUtils::TryParseString,
                                                        [](std::string_view text, NullableText& value) {
                                                            value = std::string(text);
                                                            return true;
                                                        });
    EXPECT_EQ(pairs.Count(), 3u);
    EXPECT_EQ(pairs["k"], "a:b");
    EXPECT_EQ(pairs["1x"], "2");
    EXPECT_EQ(pairs["n"], "null");
    // A dictionary reads its pairs through the list's loading, which is why a pair that does not
    // parse is reported under the list's name.
    EXPECT_EQ(lines.errors,
              (std::vector<std::string>{"[SaveDataList] LoadList: Failed to parse item 1: nokey",
                                        "[SaveDataDictionary] LoadList: Dropped a repeated key: k:again"}));

    SaveDataDictionary<int, int> scores("scores", std::string("TEC"), SerializerUtils::TryParseInt,
                                        SerializerUtils::TryParseInt);
    // Written straight into the backend, before the dictionary is first used and before its group
    // loads.
    memory->SetString("TEC_scores", std::string("x:1;2:2;"));
    SaveDataFacade::FindOrCreateSaveDataGroup("TEC")->Load(nullptr);
    EXPECT_EQ(scores.Keys(), std::vector<int>{2}) << "a failed pair is not the zero pair";
    scores.Set(7, 8);
    SaveDataFacade::Save();
    // The pair that failed to parse is gone for good once a change makes the dictionary write its
    // text again.
    EXPECT_EQ(Stored("TEC_scores"), "2:2;7:8;");
}
