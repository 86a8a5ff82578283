/*
 * Checks AnyValue, which holds nothing, a simple text, an array or an object. The Try methods
 * answer a question for the wrong kind with false and a reset result, while direct calls such as
 * Count or Add throw ProgrammingError. Arrays keep their order, and objects are reached by exact
 * key.
 */
#include "core/values/any_value.h"

#include <gtest/gtest.h>

namespace {

TEST(AnyValue, KindsAnswerTheirOwnQuestionsOnly) {
    AnyValue simple = AnyValue::NewSimple("5");
    EXPECT_EQ(simple._pType(), EAnyValueType::SIMPLE);
    std::string text;
    EXPECT_TRUE(simple.TryGetSimpleValue(text));
    EXPECT_EQ(text, "5");
    // Starts at 9 so that the reset to 0 can be seen; the field pointer below starts non-null for
    // the same reason.
    int length = 9;
    EXPECT_FALSE(simple.TryGetArrayLength(length));
    EXPECT_EQ(length, 0);
    const AnyValue* field = &simple;
    EXPECT_FALSE(simple.TryGetObjectField("a", field));
    EXPECT_EQ(field, nullptr);
    EXPECT_THROW(simple.Count(), ProgrammingError);
    EXPECT_THROW(simple.Add(AnyValue()), ProgrammingError);
    EXPECT_THROW(AnyValue().Count(), ProgrammingError);
    EXPECT_EQ(AnyValue()._pType(), EAnyValueType::NULL_);
    // The trailing underscore avoids the NULL macro and does not appear in the printed name.
    EXPECT_EQ(EnumName(EAnyValueType::NULL_), "NULL");
}

TEST(AnyValue, ArraysAreLists) {
    AnyValue array = AnyValue::NewArray();
    array.Add(AnyValue::NewSimple("a"));
    array.Add(AnyValue::NewSimple("b"));
    EXPECT_EQ(array.Count(), 2);
    const AnyValue* element = nullptr;
    ASSERT_TRUE(array.TryGetArrayElement(1, element));
    EXPECT_EQ(element->_pSimpleValue(), "b");
    EXPECT_FALSE(array.TryGetArrayElement(2, element));
    EXPECT_EQ(element, nullptr);
    array.Insert(0, AnyValue::NewSimple("z"));
    // The insert makes the list z, a, b, so b is at 2. The search value is a new object, so values
    // are compared by content.
    EXPECT_EQ(array.IndexOf(AnyValue::NewSimple("b")), 2);
    EXPECT_TRUE(array.Remove(AnyValue::NewSimple("a")));
    EXPECT_FALSE(array.Contains(AnyValue::NewSimple("a")));
    std::vector<std::string> seen;
    for (const AnyValue& value : array) seen.push_back(value._pSimpleValue());
    EXPECT_EQ(seen, (std::vector<std::string>{"z", "b"}));
    EXPECT_THROW(array.ContainsKey("a"), ProgrammingError);
    array.Clear();
    EXPECT_EQ(array.Count(), 0);
}

TEST(AnyValue, ObjectsAreMapsWithExactKeys) {
    AnyValue object = AnyValue::NewObject();
    object.Add("a", AnyValue::NewSimple("1"));
    object.Add("A", AnyValue::NewSimple("2"));
    EXPECT_EQ(object.Count(), 2);
    EXPECT_EQ(object.Keys(), (std::vector<std::string>{"a", "A"}));
    EXPECT_EQ(object["A"]._pSimpleValue(), "2");
    // Reading an absent key throws and does not add it.
    EXPECT_THROW(object["b"], std::out_of_range);
    // A key already present is refused, not overwritten.
    EXPECT_THROW(object.Add("a", AnyValue()), ProgrammingError);
    AnyValue got;
    EXPECT_TRUE(object.TryGetValue("a", got));
    EXPECT_EQ(got, AnyValue::NewSimple("1"));
    EXPECT_TRUE(object.Contains(AnyValue::Field{"a", AnyValue::NewSimple("1")}));
    // Both key and value must match, so "a" survives for the next removal.
    EXPECT_FALSE(object.Remove(AnyValue::Field{"a", AnyValue::NewSimple("9")}));
    EXPECT_TRUE(object.Remove("a"));
    EXPECT_FALSE(object.ContainsKey("a"));
    // An object cannot take a value without a key.
    EXPECT_THROW(object.Add(AnyValue()), ProgrammingError);
}

}  // namespace
