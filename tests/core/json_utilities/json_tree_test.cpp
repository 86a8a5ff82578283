/*
 * Exercises the helpers that merge, copy, enumerate, search and edit whole trees. Nodes are held
 * by shared pointers, so much depends on whether a helper copies a node or hands on the same one:
 * merging copies, AddChildren shares, and removal from a list compares pointers. Many checks
 * compare written text, which also fixes the order of members.
 */
#include "core/json/json_extensions.h"

#include <gtest/gtest.h>

namespace {

using namespace Extensions;

TEST(JsonTree, MergeNestsObjectsAndLeavesItsInputsAlone) {
    JsonPtr a = LoadJson(R"({"a": {"x": 1, "y": 2}, "b": [1]})");
    JsonPtr b = LoadJson(R"({"a": {"y": 3}, "b": [2, 3], "c": true})");
    std::string aText = Json::Write(*a), bText = Json::Write(*b);
    JsonPtr merged = MergeJsonObjects(a, b);
    // Objects merge member by member, so x survives and y becomes 3, but an array is replaced
    // whole: [2,3], not [1,2,3].
    EXPECT_EQ(Json::Write(*merged), R"({"a":{"x":1,"y":3},"b":[2,3],"c":true})");
    EXPECT_EQ(Json::Write(*a), aText);
    EXPECT_EQ(Json::Write(*b), bText);
    // Growing the merged array would show up in b if the merge had kept b's own node.
    merged->Get("b")->Add(JsonNode::Make(4));
    EXPECT_EQ(Json::Write(*b), bText);

    EXPECT_EQ(Json::Write(*MergeJsonObjects(nullptr, b)), bText);
    // No node and a node that is not an object both count as an object without members.
    EXPECT_EQ(Json::Write(*MergeJsonObjects(nullptr, JsonNode::Make(1))), "{}");
}

TEST(JsonTree, AParsedEmptyObjectIsNoObject) {
    JsonPtr empty = LoadJson(R"({"e": {}, "n": 1})")->Get("e");
    std::optional<std::unordered_map<std::string, int>> dict;
    // The converter accepts everything, so the failure can come from the None node alone.
    EXPECT_FALSE(TryCopyToDictionary<int>(empty, [](const JsonPtr&, int&) { return true; }, dict));
    EXPECT_FALSE(dict);
    EXPECT_FALSE(MergeJsonObjectChildren(empty, LoadJson(R"({"n": 1})")));
    int calls = 0;
    Enumerate(empty, [&](const std::string&, const JsonPtr&) { ++calls; });
    EXPECT_EQ(calls, 0);
}

TEST(JsonTree, CopyToDictionarySkipsEmptyKeysAndRefusedValues) {
    JsonPtr data = LoadJson(R"({"a": 1, "": 2, "b": "x", "c": 3.7})");
    std::optional<std::unordered_map<std::string, int>> dict;
    DTryGetValueFromJson<int> asInt = [](const JsonPtr& node, int& out) { return TryGetIntValue(node, out); };
    ASSERT_TRUE(TryCopyToDictionary(data, asInt, dict));
    // "b" is refused because the int reader does not take text by default, and 3.7 is cut to 3.
    EXPECT_EQ(*dict, (std::unordered_map<std::string, int>{{"a", 1}, {"c", 3}}));
    EXPECT_FALSE(TryCopyToDictionary<int>(data, nullptr, dict));
}

TEST(JsonTree, RemovalIsByIdentity) {
    JsonPtr list = LoadJson(R"([{"k": 1}, {"k": 1}])");
    // The copy has equal content but is another node, so removing it must leave both elements in
    // place.
    JsonPtr copy = DeepCopyJson(list->At(1));
    TryRemove(list, copy);
    EXPECT_EQ(list->Count(), 2u);
    // Holding the node keeps it alive after removal, so the pointer comparison below is
    // meaningful.
    JsonPtr second = list->At(1);
    TryRemove(list, second);
    ASSERT_EQ(list->Count(), 1u);
    EXPECT_NE(list->At(0), second);

    JsonPtr object = LoadJson(R"({"a": 1, "b": 2})");
    TryRemove(object, "a");
    TryRemove(object, "zz");
    TryRemove(JsonNode::Make(3), "a");
    EXPECT_EQ(Json::Write(*object), R"({"b":2})");
}

TEST(JsonTree, FindingElementsById) {
    JsonPtr list = LoadJson(R"([5, {"id": 11}, {"id": "12"}, {"id": 12.7}, {"id": "name"}])");
    // The plain 5 is passed over, and the text "12" matches before 12.7 is reached. Once that
    // element is removed, 12.7 moves up to index 2 and matches as 12.
    EXPECT_EQ(FindObjectArrayElement(list, "id", 12), list->At(2));
    list->RemoveAt(2);
    EXPECT_EQ(FindObjectArrayElement(list, "id", 12), list->At(2));
    EXPECT_EQ(FindObjectArrayElement(list, "id", "name"), list->At(3));
    EXPECT_EQ(FindObjectArrayElement(list, "id", "11"), nullptr);  // strings only
    // An empty predicate finds nothing; it is not called.
    EXPECT_EQ(FindObjectArrayElement(list, "id", JsonPredicate()), nullptr);
    EXPECT_EQ(FindArrayElement(list, [](const JsonPtr& e) { return e->IsInt(); }), list->At(0));
    EXPECT_EQ(FindArrayElement(JsonNode::Make(1), [](const JsonPtr&) { return true; }), nullptr);
}

TEST(JsonTree, AddChildrenSharesNodes) {
    JsonPtr source = LoadJson(R"({"a": {"x": 1}})");
    auto target = std::make_shared<JsonNode>();
    AddChildren(target, source);
    EXPECT_EQ(target->Get("a"), source->Get("a"));
}

}  // namespace
