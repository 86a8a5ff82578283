// Binding remote configuration onto marked fields: objects with nested records and lists, lists by position,
// arrays of objects by a matcher, key/value arrays, the change reports and the logged refusals.
#include "services/remote_config/remote_config_reader.h"
#include "core/reflect/boxed.h"
#include "platform/base/enum.h"
#include "platform/base/json.h"
#include "services/remote_config/remote_config_debug_pages.h"
#include "support/log_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace {

// The member names are data here: the "Boost" text in the JSON is matched against them with case
// ignored, so "triple" gives TRIPLE.
QUIBBO_ENUM(eBoost, int, NONE = 0, DOUBLE = 1, TRIPLE = 2)

using Field = RemoteConfigReader::ConfigurableFieldAttribute;
using KeyValue = RemoteConfigReader::ConfigurableKeyValueAttribute;

// Serves both as a nested record and as a list element. The tests rely on its defaults, 10 and 1,
// to tell a member that was left alone from one that was written.
struct Stage {
    int _goal = 10;
    float _speed = 1;
    static void Describe(TypeBuilder<Stage>& type) {
        type.Field("_goal", &Stage::_goal).Attribute(Field("Goal"));
        // The mark carries no name, and the test data addresses this member by its own name,
        // "_speed".
        type.Field("_speed", &Stage::_speed).Attribute(Field());
    }
};

// Carries two independent sets of marks: Field for binding from an object, KeyValue for binding
// from a key/value array. Some members have both, some only one, and the names differ in case
// ("Title" against "title"), so a binding that read the wrong set would show.
struct Tuning {
    bool _open = false;
    std::int64_t _big = 0;
    std::string _title = "Old";
    eBoost _boost = eBoost::NONE;
    Stage _stage;
    std::vector<int> _steps{1, 2, 3};
    std::vector<Stage> _stages{Stage{}, Stage{}};
    int _untouched = 7;
    static void Describe(TypeBuilder<Tuning>& type) {
        type.Field("_open", &Tuning::_open).Attribute(Field("Open")).Attribute(KeyValue("open"));
        type.Field("_big", &Tuning::_big).Attribute(Field("Big"));
        type.Field("_title", &Tuning::_title).Attribute(Field("Title")).Attribute(KeyValue("title"));
        type.Field("_boost", &Tuning::_boost).Attribute(Field("Boost"));
        type.Field("_stage", &Tuning::_stage).Attribute(Field("Stage")).Attribute(KeyValue("stage"));
        // With this option the list takes the length of the data, growing from three to five in
        // one test and shrinking to two in another. It is given on both marks because each kind of
        // binding is tested with it; a list bound without it keeps its length.
        type.Field("_steps", &Tuning::_steps)
            .Attribute(Field("Steps", Expose::EFieldOptions::RESIZE_TO_MATCH))
            .Attribute(KeyValue("steps", Expose::EFieldOptions::RESIZE_TO_MATCH));
        type.Field("_stages", &Tuning::_stages).Attribute(Field("Stages"));
        type.Field("_untouched", &Tuning::_untouched).Attribute(KeyValue("untouched"));
    }
};

// Records the id of every reported change, in order and with repeats. The callback holds a pointer
// to this object, so the object must outlive the binding call it is handed to.
struct Changes {
    std::vector<std::string> ids;
    ExposeUI::DOnValueChanged Callback() {
        return [this](const std::string& id, const ValueInfo&, const Boxed&, const Boxed&) { ids.push_back(id); };
    }
    bool Has(const std::string& id) const { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
};

TEST(RemoteConfigReader, AnObjectIsBoundOntoTheMarkedFieldsByName) {
    Tuning tuning;
    Changes changes;
    // Boxed::Ref lets the reader write into the local variable itself, which is why the checks
    // below can look at tuning directly.
    RemoteConfigReader::ConfigureObject("Tuning", Boxed::Ref(tuning), Json::Parse(R"({
        "Open": true, "Big": 12345678901, "Title": "New", "Boost": "triple",
        "Stage": {"Goal": 20, "_speed": "fast"}, "Steps": [4, 5, 6, 7, 8]})"),
                                        changes.Callback());
    EXPECT_TRUE(tuning._open);
    // The number is above 4294967295, so it would not survive a step through a 32-bit integer.
    EXPECT_EQ(tuning._big, 12345678901);
    EXPECT_EQ(tuning._title, "New");
    EXPECT_EQ(tuning._boost, eBoost::TRIPLE) << "a member name in any case";
    EXPECT_EQ(tuning._stage._goal, 20);
    EXPECT_EQ(tuning._stage._speed, 1) << "a value of the wrong kind is left alone";
    EXPECT_EQ(tuning._steps, (std::vector<int>{4, 5, 6, 7, 8}));
    // A change id starts with the name given to the call and goes on with the C++ member names,
    // not the JSON keys: "Stage" and "Goal" are reported as "Tuning._stage._goal".
    EXPECT_TRUE(changes.Has("Tuning._open"));
    EXPECT_TRUE(changes.Has("Tuning._stage._goal"));
    // Index 4 exists only after the list has grown from three to five, so added elements are
    // reported too.
    EXPECT_TRUE(changes.Has("Tuning._steps[4]"));
    EXPECT_FALSE(changes.Has("Tuning._stage._speed"));
    // The same again changes nothing and reports nothing.
    changes.ids.clear();
    // The keys this data leaves out keep their members as the first call set them, without a
    // report.
    RemoteConfigReader::ConfigureObject("Tuning", Boxed::Ref(tuning), Json::Parse(R"({"Open": true, "Title": "New"})"),
                                        changes.Callback());
    EXPECT_TRUE(changes.ids.empty());
}

TEST(RemoteConfigReader, AListIsBoundByPositionWithoutResizing) {
    std::vector<int> steps{1, 2, 3};
    // No resize option is passed, so the surplus 6 and 5 are dropped. The shorter list below then
    // overwrites slot 0 and leaves the 8 and 7 from this call in place.
    RemoteConfigReader::ConfigureArray("Steps", Boxed::Ref(steps), Json::Parse("[9, 8, 7, 6, 5]"));
    EXPECT_EQ(steps, (std::vector<int>{9, 8, 7}));
    RemoteConfigReader::ConfigureArray("Steps", Boxed::Ref(steps), Json::Parse("[4]"));
    EXPECT_EQ(steps, (std::vector<int>{4, 8, 7}));
}

TEST(RemoteConfigReader, ObjectsInAListAreBoundToTheElementsTheirMatcherPicks) {
    std::vector<Stage> stages(3);
    Changes changes;
    const JsonPtr data = Json::Parse(R"([{"At": 2, "Goal": 30}, {"At": 0, "Goal": 5}, {"At": 2, "Goal": 99}])");
    // The matcher gets a list index and a data element. Index 0 pairs with the second entry, index
    // 1 with none, and index 2 fits both the first and the third, of which the first, 30, is used.
    RemoteConfigReader::ConfigureObjectArray(
        "Stages", Boxed::Ref(stages), data,
        [](int index, const JsonPtr& element) { return element->Get("At")->Int() == index; }, changes.Callback());
    EXPECT_EQ(stages[0]._goal, 5);
    EXPECT_EQ(stages[1]._goal, 10) << "no match leaves it unchanged";
    EXPECT_EQ(stages[2]._goal, 30) << "the first match wins";
    // Either spelling of the element path is accepted; the number of reports is printed if neither
    // is found.
    EXPECT_TRUE(changes.Has("Stages.[2]._goal") || changes.Has("Stages[2]._goal")) << changes.ids.size();

    LogLines log;
    std::vector<int> plain{1};
    // An int has no members to bind, so the element is refused. The single error goes with the
    // single list element, although the data has three entries and the matcher accepts them all.
    RemoteConfigReader::ConfigureObjectArray("Plain", Boxed::Ref(plain), data,
                                             [](int, const JsonPtr&) { return true; });
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("ObjectArrayReader.OnValueField: Unexpected value field: "), std::string::npos);
}

TEST(RemoteConfigReader, AKeyValueArraySetsOnlyTheMembersWhoseKeysItHolds) {
    Tuning tuning;
    Changes changes;
    // "Title" is the member's Field name, while its key is "title", so this entry also shows that
    // Field marks do not count at the top level. Inside the "stage" entry they do, which is how
    // "Goal" is found.
    RemoteConfigReader::ConfigureObjectFromKeyValueArray("Tuning", Boxed::Ref(tuning), Json::Parse(R"([
        {"Key": "open", "Value": true}, {"Key": "Title", "Value": "wrong case"},
        {"Key": "stage", "Value": {"Goal": 42}}, {"Key": "steps", "Value": [3, 2]}])"),
                                                         changes.Callback());
    EXPECT_TRUE(tuning._open);
    EXPECT_EQ(tuning._title, "Old") << "keys match exactly";
    EXPECT_EQ(tuning._stage._goal, 42) << "members inside an entry are bound by their field marks";
    EXPECT_EQ(tuning._steps, (std::vector<int>{3, 2}));
    EXPECT_EQ(tuning._untouched, 7);
    EXPECT_FALSE(changes.Has("Tuning._untouched"));
}

TEST(RemoteConfigReader, AKeyValuePageNameIsListedOnce) {
    Tuning tuning;
    LogLines log;
    // The page is handed a getter that refers to the local tuning, so it has to be destroyed
    // before this test returns.
    RemoteConfigDebugMenu::CreateConfigurableKeyValuesMenu<KeyValue>("TUNING", "Tuning",
                                                                     [&tuning] { return Boxed::Ref(tuning); });
    // The menu name alone decides: another object name does not make it a different page.
    RemoteConfigDebugMenu::CreateConfigurableKeyValuesMenu<KeyValue>("TUNING", "Other",
                                                                     [&tuning] { return Boxed::Ref(tuning); });
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0],
              "[RemoteConfigDebugMenu] CreateConfigurableKeyValuesMenu: Menu name already exists: TUNING");
    // Index 0 holds only while no other page is listed, so a test that creates a page must also
    // destroy it, as the next line does.
    EXPECT_EQ(RemoteConfigDebugMenu::FindDebugMenuIndexByName("TUNING"), 0);
    RemoteConfigDebugMenu::DestroyMenu("TUNING");
    EXPECT_EQ(RemoteConfigDebugMenu::FindDebugMenuIndexByName("TUNING"), -1);
}

}  // namespace
