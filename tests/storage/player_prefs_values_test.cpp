/*
 * The value, list and dictionary wrappers each tie one store key to a cached copy in memory, and
 * these tests pin when that copy is read, written and dropped. The tests change the store behind a
 * wrapper's back, or swap it through DeviceStore::Attach, to tell cached reads from fresh ones.
 * Lists and dictionaries are kept as one text with a semicolon after each entry, rewritten on
 * every change.
 */
#include "storage/prefs/player_prefs_dictionary.h"
#include "storage/prefs/player_prefs_list.h"
#include "storage/prefs/player_prefs_utils.h"
#include "storage/prefs/player_prefs_value.h"
#include "storage/serialize/serializer_utils.h"
#include "storage_fixture.h"

#include <gtest/gtest.h>

using PrefsValueTest = StoreTest;

TEST_F(PrefsValueTest, AValueReadsOnceWritesOnChangeAndFlushesWhenAsked) {
    // Each run of the factory gives a new number, so the value itself shows how often the default
    // was made: 1 at first, 2 after Delete.
    int defaults = 0;
    PlayerPrefsValue<int> launches(
        "launches", StoreValues::GetInt, StoreValues::SetInt, [&] { return ++defaults; },
        /*saveOnSet=*/true);
    EXPECT_EQ(launches._pValue(), 1);
    EXPECT_EQ(launches._pValue(), 1);
    EXPECT_EQ(defaults, 1);
    EXPECT_FALSE(store.HasKey("launches")) << "reading writes nothing";

    // 1 equals the cached default, so the write is skipped even though the store has no such key
    // yet.
    launches._pValue(1);
    EXPECT_FALSE(store.HasKey("launches")) << "the value read last is not written again";
    launches._pValue(2);
    EXPECT_EQ(store.GetInt("launches"), 2);
    EXPECT_FALSE(store.HasUnflushedChanges());
    launches.Delete();
    EXPECT_FALSE(store.HasKey("launches"));
    EXPECT_EQ(launches._pValue(), 2) << "after Delete the default is made again";
    EXPECT_EQ(store.Keys(), std::vector<std::string>{}) << "its key never joins the key-type registry";

    PlayerPrefsValue<bool> tutorial("tutorial", PlayerPrefsUtils::GetBool, PlayerPrefsUtils::SetBool, false);
    tutorial._pValue(false);
    // False is also the default, but nothing has been read yet, so there is no cached value to
    // compare with. The fallback 5 tells a stored 0 from a missing key.
    EXPECT_EQ(store.GetInt("tutorial", 5), 0) << "a write before any read is never skipped";
    EXPECT_TRUE(store.HasUnflushedChanges()) << "without save-on-set nothing is flushed";
}

TEST_F(PrefsValueTest, AValueCachedFromAReplacedStoreIsReadAgainFromTheNewOne) {
    store.SetInt("launches", 7);
    PlayerPrefsValue<int> launches("launches", StoreValues::GetInt, StoreValues::SetInt, 0);
    EXPECT_EQ(launches._pValue(), 7);
    SettingsStore next;
    next.SetInt("launches", 3);
    DeviceStore::Attach(&next);
    EXPECT_EQ(launches._pValue(), 3) << "the last game's value is not the next game's";
    launches._pValue(7);
    EXPECT_EQ(next.GetInt("launches"), 7) << "a write equal to the old store's value still reaches the new one";
    // Besides testing the way back, this stops the device store from pointing at the local store,
    // which is destroyed when the test ends.
    DeviceStore::Attach(&store);
    EXPECT_EQ(launches._pValue(), 7);
}

TEST_F(PrefsValueTest, AListRewritesItsTextOnEveryChange) {
    // The empty part between the two semicolons is skipped, so two tips are read, and the next
    // change writes the text without the gap.
    store.SetString("tips", "shop;;map;");
    PlayerPrefsList<std::string> tips("tips", SerializerUtils::TryParseString);
    EXPECT_EQ(tips.Count(), 2u);
    tips.Add("chest");
    EXPECT_EQ(store.GetString("tips"), "shop;map;chest;");
    EXPECT_FALSE(tips.Remove("nothing"));
    EXPECT_TRUE(tips.Remove("shop"));
    tips.Insert(0, "first");
    EXPECT_EQ(store.GetString("tips"), "first;map;chest;");
    // The list does not see this write, so it still counts its own three entries. Delete then
    // drops both the text and the cached entries.
    store.SetString("tips", "elsewhere");
    EXPECT_EQ(tips.Count(), 3u) << "the text is read once";
    tips.Delete();
    EXPECT_FALSE(store.HasKey("tips"));
    EXPECT_EQ(tips.Count(), 0u);
}

TEST_F(PrefsValueTest, ADictionaryKeepsTheOrderItsKeysCameIn) {
    PlayerPrefsDictionary<std::string, int> best("best", SerializerUtils::TryParseString, SerializerUtils::TryParseInt);
    best.Set("b", 2);
    best.Set("a", 1);
    // Setting a key that is already there changes its value in place, so "b" stays first. Add
    // refuses such a key and leaves the text as it was.
    best.Set("b", 3);
    EXPECT_EQ(store.GetString("best"), "b:3;a:1;");
    EXPECT_THROW(best.Add("a", 5), ProgrammingError);
    EXPECT_EQ(store.GetString("best"), "b:3;a:1;");
    EXPECT_TRUE(best.Remove(std::pair<std::string, int>("b", 3)));
    EXPECT_FALSE(best.Remove("b"));
    EXPECT_EQ(store.GetString("best"), "a:1;");

    // A second dictionary on the same key has nothing cached, so it proves that the stored text
    // can be parsed back.
    PlayerPrefsDictionary<std::string, int> again("best", SerializerUtils::TryParseString,
                                                  SerializerUtils::TryParseInt);
    EXPECT_EQ(again["a"], 1);
    EXPECT_TRUE(again.ContainsKey("a"));
}
