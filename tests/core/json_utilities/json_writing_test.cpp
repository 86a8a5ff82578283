/*
 * Covers turning nodes and plain values into JSON text. BeginJson hands out one shared writer and
 * EndJson returns its text and frees it; SafeToJson needs that same writer, so it fails while a
 * document is open. WriteJsonData works on a writer the caller owns. Problems reach a message
 * handler, whose answer can let the walk continue.
 */
#include "core/json/json_extensions.h"
#include "support/log_lines.h"

#include <gtest/gtest.h>

namespace {

using namespace Extensions;

QUIBBO_ENUM(eColour, int, RED, GREEN)

TEST(JsonSharedWriter, OneDocumentAtATime) {
    LogLines log;
    JsonStreamWriter* writer = BeginJson();
    ASSERT_NE(writer, nullptr);
    WriteValue(*writer, "n", 1);
    EXPECT_EQ(BeginJson(), nullptr);
    std::string handled;
    // The open document is in the way, so the handler is told and empty text returned, yet the
    // member already written survives until EndJson.
    EXPECT_EQ(SafeToJson(LoadJson(R"({"a":1})"), [&](std::string_view m) { handled += m; }), "");
    EXPECT_EQ(handled, "Cannot write json");
    EXPECT_EQ(EndJson(), std::optional<std::string>(R"({"n":1})"));
    EXPECT_EQ(EndJson(), std::nullopt);
    // The second of the two equal lines comes from SafeToJson, which tries to begin a document
    // itself.
    EXPECT_EQ(log.errors,
              (std::vector<std::string>{"BeginJson: need to EndJson() first!", "BeginJson: need to EndJson() first!",
                                        "EndJson: need to BeginJson() first!"}));
}

TEST(JsonSharedWriter, ValuesAreWrittenByTheirType) {
    JsonStreamWriter* writer = BeginJson();
    ASSERT_NE(writer, nullptr);
    // A float is written as quoted text, and so is the short below, while double and long double
    // become bare numbers. A whole double keeps its ".0".
    WriteValue(*writer, "f", 1.5f);
    WriteValue(*writer, "d", 1.5);
    WriteValue(*writer, "w", 2.0);
    WriteValue(*writer, "b", true);
    WriteValue(*writer, "l", std::int64_t{-3000000000});
    WriteValue(*writer, "u", std::uint64_t{18446744073709551615u});
    WriteValue(*writer, "s", "q\"t");
    WriteValue(*writer, "e", eColour::GREEN);
    WriteValue(*writer, "h", static_cast<short>(7));
    WriteValue(*writer, "m", 12.5L);
    WriteArray(*writer, "ints", std::vector<int>{1, 2});
    WriteList(*writer, "flags", std::vector<bool>{true, false});
    WriteArray(*writer, "texts", std::vector<std::string>{"a"});
    EXPECT_EQ(EndJson().value(),
              R"({"f":"1.5","d":1.5,"w":2.0,"b":true,"l":-3000000000,"u":18446744073709551615,"s":"q\"t",)"
              R"("e":"GREEN","h":"7","m":12.5,"ints":[1,2],"flags":[true,false],"texts":["a"]})");
}

TEST(JsonWriting, AbsentChildrenMakeSafeToJsonFail) {
    std::vector<std::string> messages;
    auto record = [&](std::string_view m) { messages.emplace_back(m); };
    auto root = JsonNode::MakeObject();
    root->Set("a", JsonNode::Make(1));
    root->Set("gone", nullptr);
    EXPECT_EQ(SafeToJson(root, record), "");
    // The walk reports the exact cause first, then the call as a whole reports failure. The member
    // already written is discarded.
    EXPECT_EQ(messages, (std::vector<std::string>{"Null or invalid object value", "Failed to write json"}));

    auto list = JsonNode::MakeArray();
    list->Add(nullptr);
    messages.clear();
    EXPECT_EQ(SafeToJson(list, record), "");
    EXPECT_EQ(messages.front(), "Null array element");

    // The shared writer is free again after a failure.
    root->Remove("gone");
    // Had a failed call left its document open, this one would give empty text too.
    EXPECT_EQ(SafeToJson(root), R"({"a":1})");
    EXPECT_EQ(SafeToJson(nullptr, record), "");
    EXPECT_EQ(SafeToJson(std::make_shared<JsonNode>()), "");
}

TEST(JsonWriting, TheHandlerCanLetWritingGoOn) {
    auto root = JsonNode::MakeObject();
    root->Set("x", std::make_shared<JsonNode>());
    JsonStreamWriter writer(false, false);
    JsonPtr seen;
    // The childless None node is a problem, but returning true accepts it, so the whole write
    // still succeeds. The handler receives the offending node itself.
    EXPECT_TRUE(WriteJsonData(writer, root, [&](const JsonPtr& node, std::string_view) {
        seen = node;
        return true;
    }));
    EXPECT_EQ(seen, root->Get("x"));
}

TEST(JsonText, PrettyPrintAndDebugListing) {
    JsonPtr root = LoadJson(R"({"a": [1, "x"], "b": {"c": true}})");
    // Parsing the text back compares content and leaves the exact spacing free.
    EXPECT_TRUE(Json::Parse(PrettyPrint(root))->Equals(*root));
    EXPECT_NE(PrettyPrint(root).find('\n'), std::string::npos);
    // Nodes are listed parents first, each type name right-aligned to 14 columns; the indentation
    // therefore says nothing about depth.
    EXPECT_EQ(ToDebug(root, "T"),
              "T:\n        Object\n         Array\n           Int\n        String\n        Object\n       Boolean\n");
}

}  // namespace

namespace {

TEST(JsonSharedWriter, ACallerMaySwitchIndentationOn) {
    JsonStreamWriter* writer = Extensions::BeginJson();
    ASSERT_NE(writer, nullptr);
    // This has to come after BeginJson, which supplies the writer, and here it precedes the first
    // value.
    writer->SetPrettyPrint(true);
    Extensions::WriteValue(*writer, "n", 1);
    std::string text = Extensions::EndJson().value();
    EXPECT_NE(text.find('\n'), std::string::npos);
    EXPECT_EQ(Json::Parse(text)->Get("n")->Int(), 1);
}

}  // namespace
