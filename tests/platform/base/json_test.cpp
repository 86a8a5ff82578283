/*
 * Checks the JSON tree, its parser and its writers. Parse gives null for bad text, where
 * ParseOrThrow and JsonTokenReader throw JsonError. The tests hold the kind of a number, the order
 * of members and the nesting limit fixed through reading and writing.
 */
#include "platform/base/json.h"
#include "platform/base/programming_error.h"

#include <gtest/gtest.h>

namespace {

TEST(Json, NumbersKeepTheKindTheyWereWrittenIn) {
    auto root = Json::Parse(R"({"i": 5, "big": 3000000000, "huge": 18446744073709551615, "d": 5.0, "e": 1e3,
                                 "s": "x", "b": true, "n": null, "a": [1, null]})");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->Get("i")->Type(), JsonNodeType::Int);
    // 3000000000 is past the 32-bit range and still reads as a whole number.
    EXPECT_EQ(root->Get("big")->Long(), 3000000000LL);
    // This is 2^64 - 1, too large for a signed 64-bit integer, so it becomes a Double.
    EXPECT_EQ(root->Get("huge")->Type(), JsonNodeType::Double);
    EXPECT_EQ(root->Get("d")->Type(), JsonNodeType::Double);
    EXPECT_DOUBLE_EQ(root->Get("e")->Double(), 1000);
    // A written null is a node of type None, while a member that was not written gives a null
    // pointer.
    EXPECT_EQ(root->Get("n")->Type(), JsonNodeType::None);
    EXPECT_EQ(root->Get("a")->Count(), 2u);
    EXPECT_EQ(root->Get("missing"), nullptr);
    EXPECT_THROW(root->Get("i")->String(), ProgrammingError);
}

TEST(Json, MalformedTextAndDeepNestingAreRefused) {
    for (const char* bad : {"", "{", "{\"a\":}", "[1,]", "{\"a\":1}x", "\"\xff\"", "{'a':1}"})
        EXPECT_EQ(Json::Parse(bad), nullptr) << bad;
    // Nothing but white space may follow the value, a NUL no more than anything else.
    using namespace std::string_view_literals;
    // The sv literals keep their full length; as plain C strings these texts would end at the NUL
    // and some would pass.
    for (std::string_view bad :
         {"123\0junk"sv, "[1]\0"sv, "{}\0"sv, "{\"name\":\"OK\"}\0{\"name\":\"\\u0001bad\"}"sv, "\"a\0b\""sv, "\0"sv}) {
        EXPECT_THROW(Json::ParseOrThrow(bad), JsonError) << bad.substr(0, bad.find('\0'));
        EXPECT_THROW(JsonTokenReader{bad}, JsonError);
    }
    EXPECT_NE(Json::Parse(" [1] \n\t"), nullptr);
    // Exactly kMaxJsonDepth nested arrays are accepted, and one more pair around them is refused.
    std::string deep(kMaxJsonDepth, '[');
    deep += std::string(kMaxJsonDepth, ']');
    EXPECT_NE(Json::Parse(deep), nullptr);
    EXPECT_EQ(Json::Parse("[" + deep + "]"), nullptr);
    // Brackets that never close must end in an error, not in a call stack that runs out.
    std::string hostile(100000, '[');
    EXPECT_THROW(Json::ParseOrThrow(hostile), JsonError);
}

TEST(Json, WritingReadsBackTheSameTree) {
    auto root = JsonNode::MakeObject();
    root->Set("b", JsonNode::Make(2));
    root->Set("a", JsonNode::Make("line\n\"quoted\"\x01"));
    root->Set("b", JsonNode::Make(3.0));  // replaced in place, so the order stays b, a
    root->Set("none", nullptr);
    auto list = JsonNode::MakeArray();
    list->Add(JsonNode::Make(true));
    list->Add(JsonNode::Make(std::int64_t{1} << 40));
    root->Set("list", list);
    std::string text = Json::Write(*root);
    // 3.0 keeps its fraction so that it reads back as a Double, control characters are escaped,
    // and 1 << 40 is written in full.
    EXPECT_EQ(text, R"({"b":3.0,"a":"line\n\"quoted\"\u0001","none":null,"list":[true,1099511627776]})");
    auto back = Json::Parse(text);
    ASSERT_TRUE(back);
    back->Set("none", nullptr);  // a written absent member reads back as a None node
    EXPECT_TRUE(back->Equals(*root));
    // Indentation adds only white space, so the indented text, once parsed, writes the compact
    // text again.
    EXPECT_EQ(Json::Write(*Json::Parse(Json::Write(*root, true))), text.replace(text.find("null"), 4, "null"));
    auto copy = root->DeepCopy();
    // The copy's list grows to three while the original stays at two, so the nested list is not
    // shared.
    copy->Get("list")->Add(JsonNode::Make(1));
    EXPECT_EQ(root->Get("list")->Count(), 2u);
}

TEST(Json, TheWriterRefusesMisplacedCalls) {
    JsonStreamWriter writer;
    writer.WriteObjectStart();
    // Inside an object a value needs a name first, and below a name needs its value before the
    // object may end. A refused call leaves the writer as it was, so the same writer goes on to
    // finish.
    EXPECT_THROW(writer.Write(1), JsonError);
    writer.WritePropertyName("k");
    EXPECT_THROW(writer.WriteObjectEnd(), JsonError);
    writer.Write(1e21);
    writer.WriteObjectEnd();
    EXPECT_TRUE(writer.Complete());
    EXPECT_EQ(writer.Text(), R"({"k":1E+21})");
    // One value at the root completes the text; a second is refused.
    EXPECT_THROW(writer.Write(1), JsonError);
    JsonStreamWriter pretty(true);
    pretty.WriteArrayStart();
    pretty.Write(1.0);
    pretty.WriteArrayEnd();
    EXPECT_EQ(pretty.Text(), "[\n  1.0\n]");
}

}  // namespace
