/*
 * Checks scrambling that is spread over frames, and the form data flow built on top of it. The
 * scrambler is one shared instance that handles a single request at a time and answers through a
 * callback as frames are stepped. The form flow rewrites the caller's list in place, using that
 * instance for long values when it is free and scrambling at once when it is not. The last tests
 * cover the immediate calls, entry by entry or joined into one query string.
 */
#include "core/encryption/basic_encryption.h"
#include "core/encryption/form_data_encryption.h"
#include "platform/base/log.h"
#include "support/frames.h"
#include "support/log_lines.h"

#include <gtest/gtest.h>

namespace {

class FrameSpread : public FramesTest {
protected:
    // Declared before the listener, which writes into it.
    std::vector<std::string> errors;
    int listener = Log::AddListener([this](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error) errors.emplace_back(message);
    });
    void TearDown() override {
        // The listener holds a pointer to this fixture, so it must be removed before the fixture
        // goes away.
        Log::RemoveListener(listener);
        FramesTest::TearDown();
    }
};

TEST_F(FrameSpread, ScramblesOverFramesAndAnswersOnce) {
    const std::string text(450, 'q');
    BasicEncryption& scrambler = BasicEncryption::Instance();
    std::vector<std::string> results;
    // The callback writes into a local list, so the frames that finish the run have to be stepped
    // before this test returns.
    scrambler.encrypt(text, [&](const std::string& result) { results.push_back(result); });
    EXPECT_TRUE(scrambler._pIsBusy());
    EXPECT_TRUE(results.empty());

    // While busy, a second request gets its input back at once.
    std::string refused;
    scrambler.decrypt("abc", [&](const std::string& result) { refused = result; });
    EXPECT_EQ(refused, "abc");
    EXPECT_EQ(errors, std::vector<std::string>{"[BasicEncryption] Can not decrypt because busy!"});

    Frames(3);
    EXPECT_TRUE(results.empty());  // 450 characters take several frames per pass
    Frames(30);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(scrambler._pIsBusy());
    // 1800 digits and a filler for every three of them make 2400 letters.
    EXPECT_EQ(results[0].size(), 450u * 4 + 450u * 4 / 3);
    EXPECT_EQ(BasicEncryption::DecryptImmediateFast(results[0]), text);

    std::string back;
    // The immediate call refuses a text with foreign characters, whereas this one skips them, so
    // the two are not interchangeable on damaged input.
    scrambler.decrypt(results[0] + "!?", [&](const std::string& result) { back = result; });
    Frames(40);
    EXPECT_EQ(back, text);  // characters outside the key alphabet are dropped here
}

TEST_F(FrameSpread, AFailedRunStillAnswersAndFreesTheScrambler) {
    BasicEncryption& scrambler = BasicEncryption::Instance();
    // An optional tells a callback that has not come from one that came with an empty text, which
    // is how a failure is reported here.
    std::optional<std::string> result;
    scrambler.encrypt("\xEF\xBF\xBF", [&](const std::string& r) { result = r; });
    Frames(2);
    EXPECT_EQ(result, std::string());
    EXPECT_FALSE(scrambler._pIsBusy());
    // Reset so that the second answer cannot be mistaken for the first.
    result.reset();
    scrambler.decrypt("xvk", [&](const std::string& r) { result = r; });
    Frames(2);
    EXPECT_EQ(result, std::string());
    EXPECT_FALSE(scrambler._pIsBusy());
}

TEST_F(FrameSpread, TheFormFlowScramblesEveryFlaggedEntryAndCallsBackOnce) {
    // One entry for each path: short, not flagged, long enough to be spread, empty, impossible to
    // scramble, and a last one that proves the flow goes on after the failure.
    std::vector<FormDataEntry> form{{"name", "Sam"}, {"plain", "as is", false}, {"bio", std::string(300, 'b')},
                                    {"empty", ""},   {"bad", "\xEF\xBF\xBF"},   {"last", "1"}};
    int completions = 0;
    // The list is taken by reference and changed over the coming frames, so it must stay alive and
    // untouched until the completion call.
    FormDataEncryption(form, [&] { ++completions; });  // NOLINT(bugprone-unused-raii): the flow carries on alone
    EXPECT_EQ(completions, 0);                         // the long value is being spread over frames
    Frames(40);
    ASSERT_EQ(completions, 1);
    ASSERT_EQ(form.size(), 5u);  // the entry that cannot be scrambled is left out
    // Entries keep their order, and one that is not flagged keeps its plain key and value. For the
    // flagged ones the key is scrambled as well as the value.
    EXPECT_EQ(form[1].key, "plain");
    EXPECT_EQ(BasicEncryption::DecryptImmediateFast(form[0].key), "name");
    EXPECT_EQ(BasicEncryption::DecryptImmediateFast(*form[2].value), std::string(300, 'b'));
    EXPECT_EQ(form[3].value, std::string());
    EXPECT_EQ(BasicEncryption::DecryptImmediateFast(*form[4].value), "1");
    EXPECT_NE(std::find(errors.begin(), errors.end(), "Uh oh. Encryption failed!"), errors.end());
}

TEST_F(FrameSpread, TheFormFlowScramblesAtOnceWhileTheScramblerIsBusy) {
    // Keeps the shared scrambler occupied, so the 300 characters below, which would otherwise take
    // several frames, are done before the constructor returns.
    BasicEncryption::Instance().encrypt(std::string(500, 'z'), nullptr);
    std::vector<FormDataEntry> form{{"long", std::string(300, 'l')}};
    int completions = 0;
    FormDataEncryption(form, [&] { ++completions; });  // NOLINT(bugprone-unused-raii): the flow carries on alone
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(BasicEncryption::DecryptImmediateFast(*form[0].value), std::string(300, 'l'));

    // With nothing flagged there is no work, yet the completion call still has to come.
    std::vector<FormDataEntry> none{{"k", "v", false}};
    FormDataEncryption(none, [&] { ++completions; });  // NOLINT(bugprone-unused-raii): the flow carries on alone
    EXPECT_EQ(completions, 2);
}

TEST(FormData, EntriesAloneOrJoined) {
    std::vector<FormDataEntry> form{{"a", "1"}, {"keep", "x", false}, {"b", "2 & 3"}};
    // The flagged entries are taken out, joined as escaped pairs that each end in "&", and put
    // back as one scrambled entry "q" at the end. "keep" therefore moves to the front.
    FormDataEncryption::EncryptImmediate(form, std::nullopt, "q");
    ASSERT_EQ(form.size(), 2u);
    EXPECT_EQ(form[0].key, "keep");
    EXPECT_EQ(form[1].key, "q");
    EXPECT_EQ(BasicEncryption::DecryptImmediateFast(*form[1].value), "a=1&b=2%20%26%203&");
    FormDataEncryption::DecryptImmediate(form, std::nullopt, "q");
    ASSERT_EQ(form.size(), 3u);
    EXPECT_EQ(form[1].key, "a");
    EXPECT_EQ(form[2].value, "2 & 3");

    const std::string key = "abcdefghijklmnop";
    // The entries restored from the joined form count as flagged again, since this call scrambles
    // them without further setup.
    FormDataEncryption::EncryptImmediate(form, key);
    EXPECT_EQ(form[0].key, "keep");
    EXPECT_EQ(BasicEncryption::DecryptImmediateFast(form[1].key, key), "a");
    FormDataEncryption::DecryptImmediate(form, key);
    EXPECT_EQ(form[2].value, "2 & 3");

    // A name that is not in the form leaves the list as it was.
    FormDataEncryption::DecryptImmediate(form, std::nullopt, "missing");
    EXPECT_EQ(form.size(), 3u);
}

// Joined form data is decrypted before it is split, so a pair that cannot be read must not reach the log as text.
TEST(FormData, AMalformedPairOfJoinedFormDataIsSkippedWithoutShowingIt) {
    const std::string query = "pin=4711=0815&a=1&hunter2&empty=&";
    // Built by hand, because joining through EncryptImmediate escapes special characters and would
    // not yield these broken pairs.
    std::vector<FormDataEntry> form{{"q", BasicEncryption::EncryptImmediateFast(query)}};
    LogLines log;
    FormDataEncryption::DecryptImmediate(form, std::nullopt, "q");
    // "pin" has two equals signs and "hunter2" has none, so both are dropped. "empty=" splits
    // properly and is kept as a key without a value.
    ASSERT_EQ(form.size(), 2u);
    EXPECT_EQ(form[0].key, "a");
    EXPECT_EQ(form[0].value, "1");
    EXPECT_EQ(form[1].key, "empty");
    EXPECT_FALSE(form[1].value.has_value());
    // Two pieces that do not split, and the entry made with no value.
    ASSERT_EQ(log.errors.size(), 3u);
    for (const std::vector<std::string>* lines : {&log.errors, &log.warnings})
        for (const std::string& line : *lines)
            for (const char* secret : {"4711", "0815", "hunter2", "pin"})
                EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

}  // namespace
