/*
 * Checks that types which describe themselves through a static Describe function can be loaded
 * from JSON, written back, looked up by member name and copied through untyped pointers. Each
 * Describe hands member pointers and their names to a TypeBuilder, and the tests then reach the
 * same members through Reflect, TypeOf and ValueInfoOf. Level brings the loading cases together: a
 * base record, an enumeration, numbers, a date and vectors. The later types cover attributes hung
 * on fields, and properties that run through accessors and stay out of the written JSON.
 */
#include "platform/base/describe.h"

#include <gtest/gtest.h>

namespace {

QUIBBO_ENUM(eKind, int, INVALID = -1, REGULAR, BOSS, MAX)

struct Objective {
    std::string _tag;
    int _target = 0;
    static void Describe(TypeBuilder<Objective>& type) {
        type.Field("_tag", &Objective::_tag);
        // The mark is a name with a value: asking the field for "Expose" later gives "Tuning".
        type.Field("_target", &Objective::_target).Mark("Expose", "Tuning");
    }
};

struct Named {
    std::string _id;
    static void Describe(TypeBuilder<Named>& type) { type.Field("_id", &Named::_id); }
};

struct Level : Named {
    // The defaults differ from what the first test loads (INVALID against BOSS, 1 against 2), so a
    // member the loader skipped would fail its check.
    eKind _kind = eKind::INVALID;
    float _speed = 1;
    bool _locked = true;
    std::int64_t _seed = 0;
    DateTime _opens;
    std::vector<Objective> _objectives;
    std::vector<int> _stars;
    static void Describe(TypeBuilder<Level>& type) {
        // Brings in the members of Named, so that "_id" sits in the JSON beside Level's own
        // members and not in an object of its own.
        type.Base<Named>();
        type.Field("_kind", &Level::_kind);
        type.Field("_speed", &Level::_speed);
        type.Field("_locked", &Level::_locked);
        type.Field("_seed", &Level::_seed);
        type.Field("_opens", &Level::_opens);
        type.Field("_objectives", &Level::_objectives);
        type.Field("_stars", &Level::_stars);
    }
};

TEST(Describe, LoadsAndWritesARecordThroughItsDescription) {
    // The numbers are chosen for their conversions: a whole 2 goes into a float, 5000000000 needs
    // more than 32 bits, and 3.0 goes into an int because it has no fraction.
    auto json = Json::Parse(R"({"_id": "L1", "_kind": "BOSS", "_speed": 2, "_locked": false, "_seed": 5000000000,
        "_opens": "2027-03-01T12:00:00Z", "_objectives": [{"_tag": "bee", "_target": 3.0}], "_stars": [100, 200]})");
    Level level;
    std::vector<std::string> problems;
    // The message is only built when the load fails, so front() relies on a failed load having
    // reported at least one problem.
    ASSERT_TRUE(Reflect::FromJson(*json, level, &problems)) << problems.front();
    EXPECT_EQ(level._id, "L1");
    EXPECT_EQ(level._kind, eKind::BOSS);
    EXPECT_FLOAT_EQ(level._speed, 2);
    EXPECT_EQ(level._seed, 5000000000);
    EXPECT_EQ(level._opens.ToIso(), "2027-03-01T12:00:00Z");
    ASSERT_EQ(level._objectives.size(), 1u);
    EXPECT_EQ(level._objectives[0]._target, 3);
    auto written = Reflect::ToJson(level);
    Level again;
    ASSERT_TRUE(Reflect::FromJson(*written, again));
    // Level has no equality of its own, so the second trip is compared as JSON trees.
    EXPECT_TRUE(Reflect::ToJson(again)->Equals(*written));
    EXPECT_EQ(TypeOf<Objective>().Find("_target")->MarkValue("Expose"), "Tuning");
}

TEST(Describe, NamesThePathOfEveryMemberOfTheWrongKind) {
    // 2.5 is refused for the int _target, where the 3.0 of the test above was taken.
    auto json = Json::Parse(R"({"_kind": "SIDEWAYS", "_objectives": [{"_target": 2.5}, {"_tag": 4}],
                                 "_stars": [1, "two"], "_speed": "fast"})");
    Level level;
    // Neither the default 1 nor a cleared 0, so the last check can tell a value that was kept from
    // one that was reset.
    level._speed = 3;
    std::vector<std::string> problems;
    EXPECT_FALSE(Reflect::FromJson(*json, level, &problems));
    // Loading goes on past a wrong member, and the problems come in the order Level describes its
    // members: _speed is last in the text but second here. Indexes in a path count from 0.
    EXPECT_EQ(problems, (std::vector<std::string>{
                            "_kind: expected a member of eKind, found String",
                            "_speed: expected a number, found String",
                            "_objectives[0]._target: expected a whole number, found Double",
                            "_objectives[1]._tag: expected text, found Int",
                            "_stars[1]: expected a whole number, found String",
                        }));
    EXPECT_FLOAT_EQ(level._speed, 3);  // a wrong member keeps its value
}

}  // namespace

namespace {

struct Tag : FieldAttribute {
    std::string text;
    explicit Tag(std::string t) : text(std::move(t)) {}
};
struct SpecialTag : Tag {
    using Tag::Tag;
};
struct OtherTag : FieldAttribute {};

struct Tagged {
    int _plain = 0;
    int _special = 0;
    static void Describe(TypeBuilder<Tagged>& type) {
        type.Field("_plain", &Tagged::_plain).Attribute(Tag("plain"));
        // With two attributes on one field, a search for Tag has to pass over OtherTag and accept
        // SpecialTag through its base.
        type.Field("_special", &Tagged::_special).Attribute(OtherTag()).Attribute(SpecialTag("special"));
    }
};

TEST(Describe, AttributesAreFoundByTheirClassOrABaseOfIt) {
    const TypeInfo& type = TypeOf<Tagged>();
    EXPECT_EQ(type.Find("_plain")->FindAttribute<Tag>()->text, "plain");
    // The match goes one way only: a plain Tag does not answer to the derived class, and an
    // attribute that is not there gives null.
    EXPECT_EQ(type.Find("_plain")->FindAttribute<SpecialTag>(), nullptr);
    EXPECT_EQ(type.Find("_special")->FindAttribute<Tag>()->text, "special");
    EXPECT_NE(type.Find("_special")->FindAttribute<OtherTag>(), nullptr);
}

TEST(Describe, ValuesCanBeMadeAndCopiedWithoutTheirType) {
    ValueInfo info = ValueInfoOf<std::vector<Objective>>();
    EXPECT_EQ(*info.type, typeid(std::vector<Objective>));
    std::shared_ptr<void> made = info.make();
    std::vector<Objective> source{{"a", 1}, {"b", 2}};
    // Both pointers must point at the type the info was made for, since a void pointer carries no
    // type to check.
    info.assign(made.get(), &source);
    auto& copy = *static_cast<std::vector<Objective>*>(made.get());
    ASSERT_EQ(copy.size(), 2u);
    EXPECT_EQ(copy[1]._tag, "b");
}

}  // namespace

namespace {

class Speedy {
public:
    float _pSpeed() const { return _speed; }
    // Doubling makes a call to the setter visible: setting 3 reads back as 6, where a direct write
    // to _speed would give 3.
    void _pSpeed(float value) { _speed = value * 2; }
    const std::string& _pName() const { return _name; }
    void _pName(const std::string& value) { _name = value; }
    static void Describe(TypeBuilder<Speedy>& type) {
        // Getter and setter share one name, so the value type given here is what lets the compiler
        // pick the right overload for each argument.
        type.Property<float>("_pSpeed", &Speedy::_pSpeed, &Speedy::_pSpeed);
        type.Property<std::string>("_pName", &Speedy::_pName, &Speedy::_pName);
    }

private:
    float _speed = 1;
    std::string _name;
};

struct FasterStill : Speedy {
    int _extra = 0;
    static void Describe(TypeBuilder<FasterStill>& type) {
        type.Base<Speedy>();
        type.Field("_extra", &FasterStill::_extra);
    }
};

TEST(Describe, PropertiesGoThroughTheirAccessorsAndAreNoSavedData) {
    FasterStill record;
    const TypeInfo& type = TypeOf<FasterStill>();
    ASSERT_EQ(type.properties.size(), 2u);
    const FieldInfo& speed = *type.FindProperty("_pSpeed");
    // The depth is counted from the type that was asked: 1 means the property comes from its
    // direct base.
    EXPECT_EQ(speed.declaringDepth, 1);
    float value = 3;
    speed.set(&record, &value);
    EXPECT_EQ(record._pSpeed(), 6);
    float read = 0;
    speed.get(&record, &read);
    EXPECT_EQ(read, 6);
    // _pSpeed and _pName are known to the type but are not written; only the field is.
    EXPECT_EQ(Json::Write(*Reflect::ToJson(record)), R"({"_extra":0})");
}

}  // namespace
