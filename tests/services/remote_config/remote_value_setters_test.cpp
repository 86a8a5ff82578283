// The value setters: where a value is looked up, which JSON kinds convert, the range check and the change answer.
#include "platform/base/enum.h"
#include "services/remote_config/remote_config_facade.h"
#include "support/log_lines.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The setters match text against these names and numbers, so renaming or renumbering a member
// changes what the enumeration test expects.
QUIBBO_ENUM(eTint, int, RED = 0, GREEN = 1, BLUE = 2)

JsonPtr J(std::string_view text) {
    return Json::Parse(text);
}

TEST(RemoteValueSetters, ValuesAreFoundInObjectsAndKeyValueArrays) {
    int value = 0;
    // The answer tells whether the variable changed, not whether a value was found. The first
    // argument only names the variable in log lines, and the last two are the allowed range.
    EXPECT_TRUE(RemoteConfigFacade::SetIntHelper("v", value, J(R"({"n": 5})"), "n", 0, 10));
    EXPECT_EQ(value, 5);
    // The entry for "x" has no "Value" and is passed over without harm on the way to "n".
    EXPECT_TRUE(
        RemoteConfigFacade::SetIntHelper("v", value, J(R"([{"Key": "x"}, {"Key": "n", "Value": 7}])"), "n", 0, 10));
    EXPECT_EQ(value, 7);
    EXPECT_TRUE(RemoteConfigFacade::SetIntHelper("v", value, J("3"), "", 0, 10));
    EXPECT_EQ(value, 3);
    // Unchanged, missing, of the wrong kind: false, and the variable keeps its value.
    EXPECT_FALSE(RemoteConfigFacade::SetIntHelper("v", value, J(R"({"n": 3})"), "n", 0, 10));
    EXPECT_FALSE(RemoteConfigFacade::SetIntHelper("v", value, J(R"({"m": 4})"), "n", 0, 10));
    EXPECT_FALSE(RemoteConfigFacade::SetIntHelper("v", value, J(R"({"n": "4"})"), "n", 0, 10));
    // The range passed is the whole of int, so it is the number's size that is refused. It has to
    // be caught before the conversion, because casting an out-of-range floating-point value to int
    // is undefined in C++.
    EXPECT_FALSE(RemoteConfigFacade::SetIntHelper("v", value, J(R"({"n": 4e20})"), "n", INT32_MIN, INT32_MAX));
    EXPECT_FALSE(RemoteConfigFacade::SetIntHelper("v", value, nullptr, "n", 0, 10));
    EXPECT_EQ(value, 3);
    // The fraction is cut off, not rounded: 9.9 gives 9.
    EXPECT_TRUE(RemoteConfigFacade::SetIntHelper("v", value, J(R"({"n": 9.9})"), "n", 0, 10));
    EXPECT_EQ(value, 9);
}

TEST(RemoteValueSetters, AValueOutOfRangeIsRefusedAndLogged) {
    LogLines log;
    float value = 1;
    // The log line names only the limit that was broken: max for 12.5, min for -1.
    EXPECT_FALSE(RemoteConfigFacade::SetFloatHelper("Ads.delay", value, J(R"({"d": 12.5})"), "d", 0, 10));
    EXPECT_FALSE(RemoteConfigFacade::SetFloatHelper("Ads.delay", value, J(R"({"d": -1})"), "d", 0, 10));
    EXPECT_EQ(value, 1);
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_EQ(log.errors[0], "[RemoteConfigFacade] Invalid value: var='Ads.delay', max=10, new=12.5");
    EXPECT_EQ(log.errors[1], "[RemoteConfigFacade] Invalid value: var='Ads.delay', min=0, new=-1");
    // The limits themselves are allowed, so 10 passes with a maximum of 10.
    EXPECT_TRUE(RemoteConfigFacade::SetFloatHelper("Ads.delay", value, J(R"({"d": 10})"), "d", 0, 10));
}

TEST(RemoteValueSetters, EachTypeTakesOnlyItsKinds) {
    bool flag = false;
    // A number is not taken for a truth value, not even 1.
    EXPECT_FALSE(RemoteConfigFacade::SetBoolHelper("b", flag, J(R"({"b": 1})"), "b"));
    EXPECT_TRUE(RemoteConfigFacade::SetBoolHelper("b", flag, J(R"({"b": true})"), "b"));
    std::uint64_t big = 0;
    // A negative number is refused for an unsigned variable instead of wrapping round to a huge
    // one.
    EXPECT_FALSE(RemoteConfigFacade::SetULongHelper("u", big, J(R"({"u": -5.0})"), "u", 0, UINT64_MAX));
    EXPECT_TRUE(RemoteConfigFacade::SetULongHelper("u", big, J(R"({"u": 5})"), "u", 0, UINT64_MAX));
    std::optional<std::string> text;
    EXPECT_FALSE(RemoteConfigFacade::SetStringHelper("s", text, J(R"({"s": 2.5})"), "s"));
    // The last argument lets other kinds be turned into text. Without it the same 2.5 is refused
    // one line above. A JSON false becomes "False", with a capital.
    EXPECT_TRUE(RemoteConfigFacade::SetStringHelper("s", text, J(R"({"s": 2.5})"), "s", true));
    EXPECT_EQ(text, "2.5");
    EXPECT_TRUE(RemoteConfigFacade::SetStringHelper("s", text, J(R"({"s": false})"), "s", true));
    EXPECT_EQ(text, "False");
    // None and empty text are different values.
    std::optional<std::string> none;
    EXPECT_TRUE(RemoteConfigFacade::SetStringHelper("s", none, J(R"({"s": ""})"), "s"));
    EXPECT_EQ(none, "");
}

TEST(RemoteValueSetters, EnumerationsByNameIgnoringCaseOrByNumber) {
    eTint tint = eTint::RED;
    EXPECT_TRUE(RemoteConfigFacade::SetEnumHelper("t", tint, J(R"({"t": "blue"})"), "t"));
    EXPECT_EQ(tint, eTint::BLUE);
    // This overload takes plain text, which may hold a number: "1" is GREEN.
    EXPECT_TRUE(RemoteConfigFacade::SetEnumHelper("t", tint, std::string("1")));
    EXPECT_EQ(tint, eTint::GREEN);
    EXPECT_FALSE(RemoteConfigFacade::SetEnumHelper("t", tint, std::string("PURPLE")));
    EXPECT_FALSE(RemoteConfigFacade::SetEnumHelper("t", tint, J(R"({"t": ""})"), "t"));
    // A JSON number is refused, although the text "1" was accepted. 2 would be BLUE and the
    // variable holds GREEN, so false cannot merely mean unchanged here.
    EXPECT_FALSE(RemoteConfigFacade::SetEnumHelper("t", tint, J(R"({"t": 2})"), "t"));
    EXPECT_EQ(tint, eTint::GREEN);
}

TEST(RemoteValueSetters, ArraysAreWalkedByIndexOrById) {
    std::vector<std::string> seen;
    const JsonPtr rows = J(R"([{"id": "a", "d": 1}, {"id": ""}, 5, {"id": "b"}, {"id": "c", "d": 3}])");
    LogLines log;
    // Of the five rows only "a" and "c" reach the callback. The row with the empty id and "b",
    // which lacks "d", are logged and skipped; the bare 5 is skipped without a log line. The
    // callback's true ends the walk and becomes the answer.
    EXPECT_TRUE(RemoteConfigFacade::ProcessArrayHelper(rows, "id", "d", [&](const std::string& id, const JsonPtr&) {
        seen.push_back(id);
        return id == "c";
    }));
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "c"}));
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_EQ(log.errors[0], "[RemoteConfigFacade] [IterateArrayHelper] Null or empty elementId");
    EXPECT_EQ(log.errors[1], "[RemoteConfigFacade] [IterateArrayHelper] Failed to find elementDataKey: d");

    int calls = 0;
    // Without id keys the callback gets the index. It never says true, so all three elements are
    // visited and the answer is false.
    EXPECT_FALSE(RemoteConfigFacade::ProcessArrayHelper(J("[1, 2, 3]"), [&](const int&, const JsonPtr&) {
        ++calls;
        return false;
    }));
    EXPECT_EQ(calls, 3);
    // An empty array never reaches the callback, so the answer is false even though the callback
    // would say true.
    EXPECT_FALSE(RemoteConfigFacade::ProcessArrayHelper(J("[]"), [&](const int&, const JsonPtr&) { return true; }));
}

}  // namespace
