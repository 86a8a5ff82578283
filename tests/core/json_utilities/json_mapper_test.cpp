/*
 * Feeds literal JSON text to LoadJson and checks the node tree, or the null pointer, that comes
 * back. Null has two kinds here: a document with nothing to store gives it silently, while refused
 * or malformed text also logs one error. LogLines therefore has to exist before the calls whose
 * messages are counted.
 */
#include "core/json/json_extensions.h"
#include "support/log_lines.h"

#include <gtest/gtest.h>

namespace {

using Extensions::LoadJson;

TEST(JsonMapper, NullMembersBecomeTextAndNullElementsVanish) {
    JsonPtr root = LoadJson(R"({"a": 1, "b": null, "c": [1, null, 2], "d": {"e": 5.0, "f": 3000000000}})");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->Get("a")->Int(), 1);
    EXPECT_EQ(root->Get("b")->String(), "Null");
    // The null element is dropped and the rest close up, so the text's third element, 2, is found
    // at index 1.
    ASSERT_EQ(root->Get("c")->Count(), 2u);
    EXPECT_EQ(root->Get("c")->At(1)->Int(), 2);
    // 5.0 stays a Double although it is whole; 3000000000 is above 2147483647, the largest int,
    // and so becomes a Long.
    EXPECT_EQ(root->Get("d")->Get("e")->Type(), JsonNodeType::Double);
    EXPECT_EQ(root->Get("d")->Get("f")->Type(), JsonNodeType::Long);
}

TEST(JsonMapper, DocumentsThatStoreNoObjectMemberGiveNone) {
    LogLines log;
    EXPECT_EQ(LoadJson("{}"), nullptr);
    EXPECT_EQ(LoadJson("[1, 2]"), nullptr);
    EXPECT_EQ(LoadJson("[{}]"), nullptr);
    EXPECT_EQ(LoadJson(""), nullptr);
    EXPECT_TRUE(log.errors.empty());

    JsonPtr array = LoadJson(R"([{"x": 1}, 7])");
    ASSERT_TRUE(array);
    ASSERT_TRUE(array->IsArray());
    EXPECT_EQ(array->At(0)->Get("x")->Int(), 1);
    EXPECT_EQ(array->At(1)->Int(), 7);

    // An empty object inside a document stays a None node.
    JsonPtr inner = LoadJson(R"({"empty": {}, "n": 1})");
    EXPECT_EQ(inner->Get("empty")->Type(), JsonNodeType::None);
}

TEST(JsonMapper, PlainRootValuesAreRefusedAndMalformedTextIsLogged) {
    LogLines log;
    EXPECT_EQ(LoadJson("5"), nullptr);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0], "[JsonMapperLite] Unexpected Token when reading JSONData");

    EXPECT_EQ(LoadJson("{"), nullptr);
    ASSERT_EQ(log.errors.size(), 2u);
    // Searching backwards from position 0 can match at the start alone, which makes this a prefix
    // test and leaves the parser's own wording open.
    EXPECT_EQ(log.errors[1].rfind("[JsonExtensions] LoadJson: Exception:\n", 0), 0u) << log.errors[1];

    // Nesting past the limit is malformed text, not a stack overflow.
    std::string deep = "{\"a\":" + std::string(100000, '[');
    EXPECT_EQ(LoadJson(deep), nullptr);
    EXPECT_EQ(log.errors.size(), 3u);
}

TEST(JsonMapper, LaterMembersOfTheSameNameReplaceEarlierOnes) {
    JsonPtr root = LoadJson(R"({"a": 1, "b": 2, "a": "x"})");
    ASSERT_EQ(root->Count(), 2u);
    // The replacement keeps the first one's place: "a" is still member 0, and the count stays 2.
    EXPECT_EQ(root->MemberAt(0).first, "a");
    EXPECT_EQ(root->Get("a")->String(), "x");
}

}  // namespace
