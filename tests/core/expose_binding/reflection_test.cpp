/*
 * Checks how members are found, read, written, resized, cloned and copied by name at run time.
 * Each struct lists its members in a static Describe, and the tests reach them through the
 * Extensions functions, either by one name or along a DataPath. Values travel as Boxed: Boxed::Ref
 * points at a live object, so a write through it shows up in the C++ variable, while Boxed::Of
 * carries a value of its own. A LogLines made partway through a test collects the errors logged
 * from then on, which separates silent failures from reported ones.
 */
#include "core/expose/data_path_extensions.h"
#include "core/reflect/reflection_extensions.h"
#include "platform/base/programming_error.h"
#include "support/log_lines.h"

#include <gtest/gtest.h>

namespace {

using namespace Extensions;

struct Inner {
    int _speed = 1;
    std::vector<int> _values;
    static void Describe(TypeBuilder<Inner>& type) {
        type.Name("Inner");
        type.Field("_speed", &Inner::_speed);
        type.Field("_values", &Inner::_values);
    }
};

// Carries its own _f so that a Child holds two fields of one name and the lookup has to choose
// between them.
struct Parent {
    int _f = 1;
    std::string _name = "parent";
    static void Describe(TypeBuilder<Parent>& type) {
        type.Field("_f", &Parent::_f);
        type.Field("_name", &Parent::_name);
    }
};

struct Child : Parent {
    int _f = 2;  // hides the parent's
    std::string _text = "t";
    std::vector<Inner> _items;
    std::vector<int> _numbers;
    Inner _inner;
    static void Describe(TypeBuilder<Child>& type) {
        type.Name("Child");
        // Brings the parent's fields into Child's description. They come before Child's own, and
        // the copying test relies on that order twice: for the final value of _f and for the
        // position of its log lines.
        type.Base<Parent>();
        type.Field("_f", &Child::_f);
        type.Field("_text", &Child::_text);
        type.Field("_items", &Child::_items);
        type.Field("_numbers", &Child::_numbers);
        type.Field("_inner", &Child::_inner);
    }
};

TEST(Reflection, TheBaseMostMemberOfANameIsFound) {
    Child child;
    Boxed root = Boxed::Ref(child);
    EXPECT_EQ(*GetFieldOrProperty(root, "_f").As<int>(), 1);
    // The write picks the same member as the read above: Parent::_f goes from 1 to 7, and the
    // hiding Child::_f stays at 2.
    SetFieldOrProperty(root, "_f", Boxed::Of(7));
    EXPECT_EQ(child.Parent::_f, 7);
    EXPECT_EQ(child._f, 2);
    EXPECT_TRUE(HasFieldOrProperty(root, "_text", ValueInfoOf<std::string>()));
    // A given type must match as well as the name, so the string field does not count as an int.
    EXPECT_FALSE(HasFieldOrProperty(root, "_text", ValueInfoOf<int>()));
    EXPECT_EQ(TypeName(*GetFieldOrPropertyType(root.Info(), "_items")), "List<Inner>");

    // Lookups without the last flag come first, so the empty log shows that they fail silently.
    // The two calls with true then add one line each, worded differently for an object and for a
    // bare type.
    LogLines log;
    EXPECT_TRUE(GetFieldOrProperty(root, "_missing").IsNull());
    EXPECT_TRUE(log.errors.empty());
    GetFieldOrProperty(root, "_missing", true);
    GetFieldOrPropertyType(root.Info(), "_missing", true);
    EXPECT_EQ(log.errors, (std::vector<std::string>{"Property \"_missing\" not found on Child!",
                                                    "Property \"_missing\" not found on type Child!"}));
    // A value of the wrong type is a caller's mistake and throws, unlike a missing name, which
    // yields null.
    EXPECT_THROW(SetFieldOrProperty(root, "_text", Boxed::Of(3)), ProgrammingError);
}

TEST(Reflection, ListsResizeInPlaceWithinTheAllowedDirection) {
    std::vector<int> list{1, 2, 3};
    Boxed boxed = Boxed::Ref(list);
    // The two flags allow growing and shrinking, in that order. With growth forbidden, asking for
    // 5 leaves the 3 elements alone, and the result still refers to the same vector.
    EXPECT_EQ(SetArrayOrListSize(boxed, 5, false, true).Address(), &list);
    EXPECT_EQ(list.size(), 3u);
    SetArrayOrListSize(boxed, 5, true, false);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 0, 0}));
    // Shrinking from 5 to 1 is refused here because just growth is allowed; the next call leaves
    // both flags at their defaults and does shrink.
    SetArrayOrListSize(boxed, 1, true, false);
    EXPECT_EQ(list.size(), 5u);
    SetArrayOrListSize(boxed, 1);
    EXPECT_EQ(list, std::vector<int>{1});
    // With a null Boxed there is no list to resize, so the type passed in front decides what gets
    // built: a new vector of two zeros. Without that type, null stays null, as the last call of
    // this group shows.
    Boxed made = SetArrayOrListSize(ValueInfoOf<std::vector<int>>(), Boxed(), 2);
    EXPECT_EQ(*made.As<std::vector<int>>(), (std::vector<int>{0, 0}));
    EXPECT_TRUE(SetArrayOrListSize(Boxed(), 4, true, true).IsNull());

    SetArrayOrListElement(boxed, 1, Boxed::Of(9));  // beyond the count: ignored
    SetArrayOrListElement(boxed, 0, Boxed::Of(9));
    EXPECT_EQ(list, std::vector<int>{9});
    // Reading past the end throws, although writing to the same index was ignored.
    EXPECT_THROW(GetArrayOrListElement(boxed, 1), std::out_of_range);
    EXPECT_EQ(GetArrayOrListSize(Boxed::Of(5)), 0);
    EXPECT_FALSE(GetArrayOrListElementType(ValueInfoOf<int>()));
}

TEST(Reflection, StoringAListRefillsTheMembersOwnList) {
    Child child;
    child._numbers = {1, 2};
    // Two elements are replaced by two, so the vector needs no new allocation. An unchanged data
    // pointer then shows that the member was refilled, not swapped for the incoming list.
    const int* storage = child._numbers.data();
    std::vector<int> incoming{5, 6};
    Boxed root = Boxed::Ref(child);
    SetFieldOrProperty(root, "_numbers", Boxed::Ref(incoming));
    EXPECT_EQ(child._numbers, incoming);
    EXPECT_EQ(child._numbers.data(), storage);
    // Changing the source afterwards must not reach the child, because the elements were copied
    // and the storage is not shared.
    incoming[0] = 50;
    EXPECT_EQ(child._numbers[0], 5);

    // A list stored back into itself after resizing in place keeps its elements.
    Boxed own = GetFieldOrProperty(root, "_numbers");
    // The box refers to child._numbers itself, so source and target of the next store are one
    // vector. A refill that cleared the target before reading the source would lose 5 and 6.
    SetArrayOrListSize(own, 3);
    SetFieldOrProperty(root, "_numbers", own);
    EXPECT_EQ(child._numbers, (std::vector<int>{5, 6, 0}));

    LogLines log;
    // A list offered to a string member is dropped and the text stays "t". The flag decides
    // whether this is logged; neither call throws, unlike the int stored into _text in the first
    // test.
    SetFieldOrProperty(root, "_text", Boxed::Ref(incoming));
    EXPECT_TRUE(log.errors.empty());
    SetFieldOrProperty(root, "_text", Boxed::Ref(incoming), true);
    EXPECT_EQ(log.errors, std::vector<std::string>{"Member is not array/list!, Field=_text, Target=Child"});
    EXPECT_EQ(child._text, "t");
}

struct L6 {
    int v = 0;
    static void Describe(TypeBuilder<L6>& t) { t.Field("v", &L6::v); }
};
// Adds one level around Next, so L1 holds six nested v fields, ending in L6, which has no next.
// That is deeper than the default cloning depth.
template <typename Next>
struct Level {
    int v = 0;
    Next next;
    static void Describe(TypeBuilder<Level>& t) {
        t.Field("v", &Level::v);
        t.Field("next", &Level::next);
    }
};
using L5 = Level<L6>;
using L4 = Level<L5>;
using L3 = Level<L4>;
using L2 = Level<L3>;
using L1 = Level<L2>;

TEST(Reflection, CloningStopsAtItsDepth) {
    L1 chain;
    chain.v = 1, chain.next.v = 2, chain.next.next.v = 3, chain.next.next.next.v = 4;
    chain.next.next.next.next.v = 5, chain.next.next.next.next.next.v = 6;
    // At the default depth the fourth level's 4 still arrives, while the fifth and sixth levels
    // keep their initial 0 instead of 5 and 6.
    Boxed clone = CloneSerializedValue(Boxed::Ref(chain));
    const L1& copy = *clone.As<L1>();
    EXPECT_EQ(copy.next.next.next.v, 4);
    EXPECT_EQ(copy.next.next.next.next.v, 0);
    EXPECT_EQ(copy.next.next.next.next.next.v, 0);
    // A depth of 0 leaves no room even for a plain int, so the result is null.
    EXPECT_TRUE(CloneSerializedValue(Boxed::Of(3), 0).IsNull());

    std::vector<Inner> items(3);
    items[2]._speed = 8;
    items[2]._values = {1};
    // The list's elements are cloned into storage of their own, together with the vector inside
    // each element.
    Boxed list = CloneSerializedValue(Boxed::Ref(items));
    const auto& copied = *list.As<std::vector<Inner>>();
    ASSERT_EQ(copied.size(), 3u);
    EXPECT_NE(&copied[0], &items[0]);
    EXPECT_EQ(copied[2]._speed, 8);
    EXPECT_EQ(copied[2]._values, std::vector<int>{1});
}

struct Other {
    int _f = 0;
    float _text = 0;  // same name, another type
    std::vector<int> _numbers;
    static void Describe(TypeBuilder<Other>& t) {
        t.Field("_f", &Other::_f);
        t.Field("_text", &Other::_text);
        t.Field("_numbers", &Other::_numbers);
    }
};

TEST(Reflection, CopyingBetweenTypesTakesSameNamedSameTypedFields) {
    Child source;
    source.Parent::_f = 4;
    source._numbers = {3};
    Other target;
    LogLines log;
    // Fields without a counterpart are logged and skipped, and the call still returns true. For _f
    // the target first receives the parent's 4 and then the child's 2.
    EXPECT_TRUE(CopySerializedFields(Boxed::Ref(target), Boxed::Ref(source)));
    // Both of the source's _f fields find the one _f of the target; the derived one is copied last.
    EXPECT_EQ(target._f, 2);
    EXPECT_EQ(target._numbers, std::vector<int>{3});
    EXPECT_EQ(target._text, 0.0f);
    // Unmatched: _name, _text (another type), _items and _inner.
    EXPECT_EQ(log.errors.size(), 4u);
    // Index 1 is _text because the base's fields are visited first, which puts _name at index 0.
    EXPECT_EQ(log.errors[1], "Couldn't get equivalent field \"_text\" with type \"string\" on destination object");

    Child same;
    same._text = "kept";
    EXPECT_TRUE(CopySerializedFields(Boxed::Ref(same), Boxed::Ref(source), 1));  // depth used up at once
    EXPECT_EQ(same._text, "kept");
    // False is the answer to a null destination; running out of depth above still counted as
    // success.
    EXPECT_FALSE(CopySerializedFields(Boxed(), Boxed::Ref(source)));
}

TEST(DataPathValues, GetSetAndTypeThroughPaths) {
    Child child;
    child._items.resize(3);
    Boxed root = Boxed::Ref(child);
    using namespace DataPathExtensions;
    // An empty path stands for the root itself, so the address is the child's own.
    EXPECT_EQ(GetValue(DataPath(), root).Address(), &child);
    EXPECT_TRUE(GetValue(DataPath("_missing.x"), root).IsNull());
    EXPECT_TRUE(GetValue(DataPath("_text[0]"), root).IsNull());
    EXPECT_TRUE(GetValue(DataPath("_text"), Boxed()).IsNull());

    // Every step of this path refers to the live object, so the write lands in the third element
    // and not in a copy of it.
    SetValue(DataPath("_items[2]._speed"), root, Boxed::Of(9));
    EXPECT_EQ(child._items[2]._speed, 9);
    EXPECT_EQ(*GetValue(DataPath("_items[2]._speed"), root).As<int>(), 9);
    // A path that breaks off, at its first step or at its last, makes the write do nothing; no
    // exception is expected.
    SetValue(DataPath("_missing._speed"), root, Boxed::Of(4));
    SetValue(DataPath("_inner._nope"), root, Boxed::Of(4));
    SetValue(DataPath("_numbers[0]"), root, Boxed::Of(4));  // an empty list does not grow
    EXPECT_TRUE(child._numbers.empty());

    // Types are worked out from the type description alone, without an object, so an index into a
    // list that is empty in child still gives int.
    EXPECT_EQ(TypeName(*GetType(DataPath("_items[0]._values[1]"), root.Info())), "int");
    EXPECT_EQ(TypeName(*GetType(DataPath(), root.Info())), "Child");
    EXPECT_FALSE(GetType(DataPath("_inner[0]"), root.Info()));
    EXPECT_EQ(GetLastIndex(DataPath("[0]")), 0);
    // A path that ends in a name has no last index, which is kept apart from index 0 by nullopt.
    EXPECT_EQ(GetLastIndex(DataPath("a")), std::nullopt);
    EXPECT_EQ(GetLastElement(DataPath("a.+3")), "+3");
}

TEST(Boxed, TextFormsAndEquality) {
    EXPECT_EQ(Boxed::Of(0.1f).ToString(), "0.1");
    // Floats print with no more digits than they need: 0.1f stays "0.1" and does not show its
    // binary rounding error, while a third takes seven digits.
    EXPECT_EQ(Boxed::Of(1.0f / 3).ToString(), "0.3333333");
    EXPECT_EQ(Boxed::Of(1e10f).ToString(), "1E+10");
    EXPECT_EQ(Boxed::Of(0.1).ToString(), "0.1");
    EXPECT_EQ(Boxed::Of(true).ToString(), "True");
    EXPECT_EQ(Boxed().ToString(), "");
    // Two NaNs count as equal here, unlike with ==. Values of different types never do, even when
    // the numbers agree, as with 1 and 1.0f.
    EXPECT_TRUE(Boxed::Of(std::nanf("")).Equals(Boxed::Of(std::nanf(""))));
    EXPECT_FALSE(Boxed::Of(1).Equals(Boxed::Of(1.0f)));
    std::vector<int> a, b;
    // Both vectors are empty, so their contents match; the result is false because lists are
    // compared by identity.
    EXPECT_FALSE(Boxed::Ref(a).Equals(Boxed::Ref(b)));
    EXPECT_TRUE(Boxed::Ref(a).Equals(Boxed::Ref(a)));
}

}  // namespace

namespace {

// A record whose members are reached partly through accessors.
class Gauge {
public:
    int _value = 1;
    int _pValue() const { return _hidden; }
    void _pValue(int value) { _hidden = value; }
    const Inner& _pInner() const { return _inner; }
    void _pInner(const Inner& inner) {
        _inner = inner;
        // Counts setter calls, which lets the test tell a write through the setter from a direct
        // change to _inner.
        ++innerSets;
    }
    const std::vector<int>& _pSteps() const { return _steps; }
    void _pSteps(const std::vector<int>& steps) { _steps = steps; }
    int innerSets = 0;
    static void Describe(TypeBuilder<Gauge>& type) {
        type.Name("Gauge");
        // The name "value" is registered twice on purpose: as a field over _value and, in the next
        // line, as a property over _hidden. The different starting numbers, 1 and 5, show which
        // one was reached.
        type.Field("value", &Gauge::_value);
        type.Property<int>("value", &Gauge::_pValue, &Gauge::_pValue);
        type.Property<int>("_pValue", &Gauge::_pValue, &Gauge::_pValue);
        type.Property<Inner>("_pInner", &Gauge::_pInner, &Gauge::_pInner);
        type.Property<std::vector<int>>("_pSteps", &Gauge::_pSteps, &Gauge::_pSteps);
    }

private:
    int _hidden = 5;
    Inner _inner;
    std::vector<int> _steps;
};

TEST(Reflection, PropertiesAreReadIntoCopiesAndWrittenThroughTheirSetters) {
    Gauge gauge;
    Boxed root = Boxed::Ref(gauge);
    // A field wins over a property of the same name.
    SetFieldOrProperty(root, "value", Boxed::Of(7));
    EXPECT_EQ(gauge._value, 7);
    EXPECT_EQ(gauge._pValue(), 5);

    Boxed read = GetFieldOrProperty(root, "_pValue");
    EXPECT_EQ(*read.As<int>(), 5);
    *read.As<int>() = 9;
    EXPECT_EQ(gauge._pValue(), 5);  // a copy
    SetFieldOrProperty(root, "_pValue", Boxed::Of(9));
    EXPECT_EQ(gauge._pValue(), 9);

    std::vector<int> steps{1, 2};
    SetFieldOrProperty(root, "_pSteps", Boxed::Ref(steps));
    EXPECT_EQ(gauge._pSteps(), steps);
    EXPECT_TRUE(HasFieldOrProperty(root, "_pSteps", ValueInfoOf<std::vector<int>>()));
    // A null type accepts a member of whatever type, and the filter then decides; having a getter
    // is what marks a property here.
    EXPECT_TRUE(
        HasFieldOrProperty(root.Info(), "_pValue", nullptr, [](const FieldInfo& p) { return p.get != nullptr; }));
    EXPECT_EQ(GetSerializedFields(root.Info()).size(), 1u);  // properties are no saved data

    // A path through a property writes the changed copy back through the setter.
    DataPathExtensions::SetValue(DataPath("_pInner._values"), root, Boxed::Ref(steps));
    DataPathExtensions::SetValue(DataPath("_pInner._speed"), root, Boxed::Of(4));
    EXPECT_EQ(gauge._pInner()._speed, 4);
    EXPECT_EQ(gauge._pInner()._values, steps);
    // One setter call for each SetValue. The second write starts from a fresh copy that already
    // holds the steps stored by the first, so _values survives the change to _speed.
    EXPECT_EQ(gauge.innerSets, 2);
    EXPECT_EQ(*DataPathExtensions::GetValue(DataPath("_pInner._speed"), root).As<int>(), 4);
    EXPECT_EQ(TypeName(*DataPathExtensions::GetType(DataPath("_pSteps[0]"), root.Info())), "int");
}

}  // namespace
