/*
 * Moves values between described objects and two outside forms, JSON documents and a key-value
 * settings store. Both directions walk the members that carry a given attribute: ExposeAttribute
 * selects what JSON may set, ExposePrefs::Attribute what the store saves and loads. JSON values
 * are looked up by display path, while change reports use the root name and the data path. Tuning
 * holds members of many kinds, with defaults chosen so that a refused or skipped value can be told
 * from a stored one.
 */
#include "core/expose/expose_json.h"
#include "core/expose/expose_prefs.h"
#include "core/json/json_extensions.h"
#include "platform/store/settings_store.h"
#include "support/log_lines.h"

#include <gtest/gtest.h>

namespace {

QUIBBO_ENUM(eMode, int, EASY, HARD)

struct Audio {
    float volume = 0.5f;
    static void Describe(TypeBuilder<Audio>& type) {
        type.Name("Audio");
        type.Field("volume", &Audio::volume).Attribute(ExposeAttribute()).Attribute(ExposePrefs::Attribute());
    }
};

// The defaults matter to the tests. The first two lists hold five elements so that shorter input
// shows whether a list shrinks, and fixed holds two so that longer input shows whether it grows.
struct Tuning {
    int count = 1;
    float speed = 1;
    double ratio = 1;
    std::int64_t big = 0;
    bool on = false;
    std::string title = "t";
    eMode mode = eMode::EASY;
    float volume = 0;
    std::vector<int> matched{1, 2, 3, 4, 5};
    std::vector<int> fitted{1, 2, 3, 4, 5};
    std::vector<int> fixed{1, 2};
    Audio audio;
    static void Describe(TypeBuilder<Tuning>& type) {
        type.Name("Tuning");
        // Takes the field builder by non-const reference, which a temporary cannot bind to, so the
        // fields marked through it are first kept in a named variable.
        auto both = [&](auto& field) { field.Attribute(ExposeAttribute()).Attribute(ExposePrefs::Attribute()); };
        auto count = type.Field("count", &Tuning::count);
        both(count);
        auto speed = type.Field("speed", &Tuning::speed);
        both(speed);
        // Without the prefs mark this member can be set from JSON but is left out of the settings
        // store. The same goes for mode, volume, fitted and fixed.
        type.Field("ratio", &Tuning::ratio).Attribute(ExposeAttribute());
        type.Field("big", &Tuning::big).Attribute(ExposeAttribute()).Attribute(ExposePrefs::Attribute());
        auto on = type.Field("on", &Tuning::on);
        both(on);
        auto title = type.Field("title", &Tuning::title);
        both(title);
        type.Field("mode", &Tuning::mode).Attribute(ExposeAttribute());
        // The display path puts this value under "Audio" in a document, while the audio member
        // below reads from "audio". The two differ in case alone, and the first test fills both to
        // show they are kept apart.
        type.Field("volume", &Tuning::volume).Attribute(ExposeAttribute("Audio.Volume"));
        type.Field("matched", &Tuning::matched)
            .Attribute(ExposeAttribute(Expose::EFieldOptions::RESIZE_TO_MATCH))
            .Attribute(ExposePrefs::Attribute());
        type.Field("fitted", &Tuning::fitted).Attribute(ExposeAttribute(Expose::EFieldOptions::RESIZE_TO_FIT));
        type.Field("fixed", &Tuning::fixed).Attribute(ExposeAttribute());
        auto audio = type.Field("audio", &Tuning::audio);
        both(audio);
    }
};

TEST(ExposeJson, ReadsByDisplayPathWithStrictKinds) {
    Tuning tuning;
    LogLines log;
    JsonPtr json = Extensions::LoadJson(R"({"speed": 3, "ratio": 2, "big": 2.9, "on": "true", "title": "New",
        "count": "7", "mode": "HARD", "Audio": {"Volume": 0.25}, "audio": {"volume": 0.75},
        "fixed": [9, 8, 7]})");
    ExposeJson::ReadJsonObject<ExposeAttribute>("T", Boxed::Ref(tuning), json);
    EXPECT_EQ(tuning.count, 1);     // text is no number
    EXPECT_EQ(tuning.speed, 3.0f);  // an integer into a float
    EXPECT_EQ(tuning.ratio, 2.0);
    // The fraction is cut off: 2.9 is stored as 2.
    EXPECT_EQ(tuning.big, 2);
    // The text "true" is not accepted as a boolean.
    EXPECT_FALSE(tuning.on);
    EXPECT_EQ(tuning.title, "New");
    EXPECT_EQ(tuning.volume, 0.25f);
    EXPECT_EQ(tuning.audio.volume, 0.75f);
    EXPECT_EQ(tuning.fixed, (std::vector<int>{9, 8}));  // no resizing allowed
    EXPECT_EQ(tuning.mode, eMode::EASY);
    // This is the whole log, so the text given for count and on was refused silently, and so was
    // the surplus third value for fixed.
    EXPECT_EQ(log.errors, std::vector<std::string>{"[ExposeJson] DefaultSetFieldValue: Unsupported field type: eMode"});
}

TEST(ExposeJson, ListsFollowTheirResizeOptions) {
    Tuning tuning;
    std::vector<std::string> changes;
    auto onChanged = [&](const std::string& id, const ValueInfo&, const Boxed&, const Boxed& now) {
        changes.push_back(id + "=" + now.ToString());
    };
    JsonPtr json = Extensions::LoadJson(R"({"matched": [1, 7, 8], "fitted": [1, 7, 8]})");
    ExposeJson::ReadJsonObject<ExposeAttribute>("T", Boxed::Ref(tuning), json, nullptr, onChanged);
    EXPECT_EQ(tuning.matched, (std::vector<int>{1, 7, 8}));
    // RESIZE_TO_FIT does not shrink the list for a shorter array, so the old 4 and 5 stay behind
    // the three values read. RESIZE_TO_MATCH cut the other list to three.
    EXPECT_EQ(tuning.fitted, (std::vector<int>{1, 7, 8, 4, 5}));
    // Element 0 already held 1 in both lists, so neither reports it. Shrinking matched is reported
    // as one change to the list, ahead of its elements; fitted kept its length and has no such
    // entry.
    EXPECT_EQ(changes, (std::vector<std::string>{"T.matched=List<int>", "T.matched[1]=7", "T.matched[2]=8",
                                                 "T.fitted[1]=7", "T.fitted[2]=8"}));
}

TEST(ExposeJson, WrongShapesAndMissingDocumentsChangeNothing) {
    Tuning tuning;
    LogLines log;
    ExposeJson::ReadJsonObject<ExposeAttribute>("T", Boxed::Ref(tuning),
                                                Extensions::LoadJson(R"({"audio": [1], "matched": {"a": 1}})"));
    EXPECT_EQ(tuning.audio.volume, 0.5f);
    EXPECT_EQ(tuning.matched.size(), 5u);
    // A document of the wrong shape is passed over in silence, unlike a missing one.
    EXPECT_TRUE(log.errors.empty());

    ExposeJson::ReadJsonObject<ExposeAttribute>("T", Boxed::Ref(tuning), nullptr);
    // One error for each marked member: eight plain values, then three lists, then audio. That
    // puts the first list's message at index 8 and the object's last. The walk does not go on into
    // audio, whose volume would have added a thirteenth.
    EXPECT_EQ(log.errors.size(), 12u);
    EXPECT_EQ(log.errors.front(), "[ExposeJson] Reader.OnValueField: Current data is null");
    EXPECT_EQ(log.errors[8], "[ExposeJson] Reader.OnArrayField: Current data is null");
    EXPECT_EQ(log.errors.back(), "[ExposeJson] Reader.OnObjectField: Current data is null");
}

TEST(ExposeJson, ACustomSetterAndARootList) {
    std::vector<Audio> list(3);
    std::vector<std::string> seen;
    // Takes the place of the default store step. It just records what it is offered, so the list
    // itself is not written.
    ExposeJson::DSetFieldValue setter = [&](const std::string& root, const ExposeUI::ObjectData& node,
                                            const JsonPtr& value) {
        seen.push_back(root + "." + node._pDataPath()._pFullPath() + "=" + Json::Write(*value));
    };
    ExposeJson::ReadJsonArray<ExposeAttribute>("L", Boxed::Ref(list),
                                               Extensions::LoadJson(R"([{"volume": 1}, {"volume": 2}])"), setter);
    // A root list has no member name, so its data paths start with the index. The third element
    // has no counterpart in the document and gets no call.
    EXPECT_EQ(seen, (std::vector<std::string>{"L.[0].volume=1", "L.[1].volume=2"}));
    EXPECT_EQ(list.size(), 3u);
}

TEST(ExposePrefs, SavesUnderDisplayPathKeysAndLoadsBack) {
    SettingsStore store;
    Tuning saved;
    // The value for big does not fit in 32 bits.
    saved.count = 42, saved.speed = 0.1f, saved.big = 9000000000, saved.on = true, saved.title = "Hi";
    saved.matched = {7, 8};
    saved.audio.volume = 0.3f;
    ExposePrefs::SaveObject(store, "Tuning", Boxed::Ref(saved));
    // Each list element has a key of its own and no key holds the length, which decides how the
    // list loads back below.
    EXPECT_EQ(store.Keys(),
              (std::vector<std::string>{"Tuning_audio.volume", "Tuning_big", "Tuning_count", "Tuning_matched[0]",
                                        "Tuning_matched[1]", "Tuning_on", "Tuning_speed", "Tuning_title"}));
    // The float is saved in a short text form that still reads back as exactly 0.1f.
    EXPECT_EQ(store.GetString("Tuning_speed"), "0.1");
    EXPECT_EQ(store.GetString("Tuning_on"), "True");

    Tuning loaded;
    std::vector<std::string> changes;
    ExposePrefs::LoadObject(
        store, "Tuning", Boxed::Ref(loaded),
        [&](const std::string& id, const ValueInfo&, const Boxed&, const Boxed&) { changes.push_back(id); });
    EXPECT_EQ(loaded.count, 42);
    EXPECT_EQ(loaded.speed, 0.1f);
    EXPECT_TRUE(loaded.on);
    EXPECT_EQ(loaded.title, "Hi");
    EXPECT_EQ(loaded.audio.volume, 0.3f);
    EXPECT_EQ(loaded.big, 0);                                      // saved, never loaded
    // Two element keys exist, so the last three elements keep their defaults.
    EXPECT_EQ(loaded.matched, (std::vector<int>{7, 8, 3, 4, 5}));  // loaded at its own length
    // Change reports join the root name with a dot, whereas the store's keys join it with an
    // underscore.
    EXPECT_EQ(changes.front(), "Tuning.count");

    store.SetString("Tuning_count", "lots");
    ExposePrefs::LoadObject(store, "Tuning", Boxed::Ref(loaded));
    // Text that does not parse as an int leaves the value from the earlier load in place.
    EXPECT_EQ(loaded.count, 42);
}

// The load and save handlers are shared: a walk started from inside another, on another store, must leave the outer
// walk reading its own store.
TEST(ExposePrefs, AWalkInsideAnotherKeepsEachToItsOwnStore) {
    SettingsStore first, second;
    Tuning one, two;
    // Both values differ from the defaults, because an equal value would not be reported as a
    // change and the inner load below hangs on the report for count.
    one.count = 10, one.title = "first";
    two.count = 2, two.title = "second";
    ExposePrefs::SaveObject(first, "T", Boxed::Ref(one));
    ExposePrefs::SaveObject(second, "T", Boxed::Ref(two));

    Tuning loaded, inner;
    ExposePrefs::LoadObject(first, "T", Boxed::Ref(loaded),
                            [&](const std::string& id, const ValueInfo&, const Boxed&, const Boxed&) {
                                // count comes before title in the walk, so the inner load runs
                                // from start to end while the outer one still has title to read.
                                // If the outer walk were left on the inner store, loaded.title
                                // would read "second".
                                if (id == "T.count") ExposePrefs::LoadObject(second, "T", Boxed::Ref(inner));
                            });
    EXPECT_EQ(inner.count, 2);
    EXPECT_EQ(inner.title, "second");
    EXPECT_EQ(loaded.count, 10);
    EXPECT_EQ(loaded.title, "first");
}

}  // namespace
