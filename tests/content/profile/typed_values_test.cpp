/*
 * Checks saved values and collections against the fixture's store. A single value reaches the
 * store as soon as it is set, while a list or dictionary is written as one text when the facade
 * saves. Loading reads those texts back.
 */
#include "content/profile/save_data_typed_lists.h"
#include "content/profile/save_data_typed_value.h"
#include "profile_fixture.h"

#include <gtest/gtest.h>

using TypedValues = ProfileTest;

TEST_F(TypedValues, AValueAnnouncesOnlyRealChangesAfterWritingThem) {
    std::vector<int> heard;
    std::vector<int> storedWhenHeard;
    SaveDataIntValue value{"count", [] { return 7; },
                           [&](const int& v) {
                               heard.push_back(v);
                               // Reading the store inside the callback shows that the new value
                               // was written before the listener ran.
                               storedWhenHeard.push_back(store.GetInt("count"));
                           }};
    EXPECT_EQ(value._pValue(), 7);
    EXPECT_EQ(store.GetInt("count"), 7);
    // Writing the value already held is no change, so the listener stays silent; storing the
    // default 7 did not call it either.
    value._pValue(7);
    EXPECT_TRUE(heard.empty());
    value._pValue(8);
    EXPECT_EQ(store.GetInt("count"), 8);
    EXPECT_EQ(heard, std::vector<int>{8});
    EXPECT_EQ(storedWhenHeard, std::vector<int>{8});
    value.Delete();
    EXPECT_FALSE(SaveDataFacade::HasKey("count"));
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(TypedValues, AFirstWriteToAnAbsentKeyStoresTheDefaultThenTheValue) {
    int heard = 0;
    SaveDataStringValue name{"name", [] { return std::string("Quibby"); }, [&](const std::string&) { ++heard; }};
    // Joined at run time, this equals the default by content. The default is stored first, so the
    // write changes nothing and is not announced.
    name._pValue(std::string("Quib") + "by");
    EXPECT_EQ(heard, 0);
    name._pValue("Tamsi");
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(store.GetString("name"), "Tamsi");

    SaveDataStringValue unnamed{"unnamed"};
    EXPECT_EQ(unnamed._pValue(), "");
    SaveDataDateTimeValue date{"date"};
    EXPECT_EQ(date._pValue(), DateTime::MinValue());
    SaveDataBoolValue flag{"flag", [] { return true; }};
    EXPECT_TRUE(flag._pValue());
}

TEST_F(TypedValues, ListsAndDictionariesWriteTheirTextsWhenTheStoreSaves) {
    SaveDataIntList ints{"ints"};
    ints.Add(4);
    // Growing pads with zeros and a smaller minimum never shrinks, hence "4;0;0;" below: each
    // entry, the last included, ends in a semicolon.
    ints.SetCountAtLeast(3);
    EXPECT_EQ(ints.Count(), 3u);
    ints.SetCountAtLeast(2);
    EXPECT_EQ(ints.Count(), 3u);

    SaveDataStringIntDictionary powerUps{"powerups"};
    powerUps.Set("HAMMER", 2);
    SaveDataStringDateTimeDictionary ends{"ends"};
    DateTime end = *DateTime::FromCivil(2027, 3, 1, 18, 5, 9);
    ends.Set("DUEL_CLASSIC_DAILY", end);
    SaveDataStringBoolDictionary flags{"flags"};
    flags.Set("a", true);
    SaveDataStringStringDictionary ids{"ids"};
    // The value holds a colon, the same character that parts key from value in "HAMMER:2;", and
    // must still come back whole.
    ids.Set("a", "x:y");

    SaveDataFacade::Save();
    EXPECT_EQ(store.GetString("ints"), "4;0;0;");
    EXPECT_EQ(store.GetString("powerups"), "HAMMER:2;");
    EXPECT_EQ(store.GetString("flags"), "a:True;");
    // Loading after the save takes the date and the text through their stored form before they are
    // compared.
    SaveDataFacade::Load();
    DateTime read;
    ASSERT_TRUE(ends.TryGetValue("DUEL_CLASSIC_DAILY", read));
    EXPECT_EQ(read, end);
    std::string text;
    ASSERT_TRUE(ids.TryGetValue("a", text));
    EXPECT_EQ(text, "x:y");
}
