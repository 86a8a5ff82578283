/*
 * Tests the two stores that keep log messages: LogData, a list of lines with events for added and
 * removed ones, and LogBuffer, a ring of characters with a fixed size. Both make room by dropping
 * their oldest content, and the tests read back what is left after overfilling them. LogLines
 * captures what the code under test writes to the engine log.
 */
#include "devtools/log/debug_log_serializer.h"
#include "devtools/log/log_buffer.h"
#include "devtools/log/log_data.h"
#include "support/log_lines.h"

#include <gtest/gtest.h>

namespace {

using VornEngine::DebugTools::LogType;

TEST(LogLines, AFullStoreDropsTheOldestAndReusesItsLine) {
    // The store holds 3 lines and cuts part messages to 4 characters, so the fourth message pushes
    // out "first" and is itself shortened to "four".
    LogData data(3, 4);
    std::vector<std::string> added, removed;
    // The handlers copy the text out, because the line they are handed may be refilled with a
    // later message.
    data._pOnLineAdded().Subscribe([&](const LogData::ILine& line) { added.push_back(line._pPartMessage()); });
    data._pOnLineRemoved().Subscribe([&](const LogData::ILine& line) { removed.push_back(line._pFullMessage()); });
    for (const char* message : {"first", "second", "third", "fourth"}) data.OnLog(message, "", LogType::Warning);
    EXPECT_EQ(removed, std::vector<std::string>{"first"}) << "the dropped line is reported with its content";
    EXPECT_EQ(added.back(), "four") << "the part message is cut to its length";
    std::vector<std::string> kept;
    for (const LogData::ILine& line : data) kept.push_back(line._pFullMessage());
    EXPECT_EQ(kept, (std::vector<std::string>{"second", "third", "fourth"}));
    EXPECT_EQ(data._pLastLine()->_pFullMessage(), "fourth");
    EXPECT_THROW(data.begin().Reset(), std::logic_error);

    // The filter returns true for a message to keep. Filtering and pausing both leave the last
    // line as it was.
    data._pLineFilter([](const std::string& message, const std::string&, LogType) { return message != "skip"; });
    data.OnLog("skip", "", LogType::Log);
    data._pIsLoggingPaused(true);
    data.OnLog("paused", "", LogType::Log);
    EXPECT_EQ(data._pLastLine()->_pFullMessage(), "fourth");
    data.Reset();
    // One line was dropped earlier and Reset reports the three still held, which makes four.
    EXPECT_EQ(removed.size(), 4u);
    EXPECT_EQ(data._pLastLine(), nullptr);

    LogData none(2, 0);
    none.OnLog("abc", "", LogType::Log);
    none.OnLog("", "", LogType::Log);
    EXPECT_EQ((*none.begin())._pPartMessage(), "");
}

TEST(LogRing, EntriesFitTheirPowerOfTwoAndMakeRoomOldestFirst) {
    EXPECT_EQ(LogBuffer::GetBufferSizeInChars(LogBuffer::EBufferSize::_1K), 1024);
    LogLines log;
    LogBuffer zero(LogBuffer::EBufferSize::ZERO, false);
    // Even an empty message is refused by a ring of size zero.
    zero.Log("");
    EXPECT_EQ(log.errors, std::vector<std::string>{"[LogBuffer] message too long"});

    LogBuffer test(LogBuffer::EBufferSize::TEST, false);
    test.Log(std::string(28, 'a'));
    EXPECT_EQ(test.ToString(), std::string(28, 'a') + "\n");
    test.Log(std::string(29, 'b'));
    EXPECT_EQ(test.ToString(), std::string(28, 'a') + "\n") << "a refused entry leaves the others";

    LogBuffer ring(LogBuffer::EBufferSize::TEST, false);
    for (const char* text : {"one", "two", "three", "four", "five", "wrapping"}) ring.LogWarning(text);
    ring.LogError("last");
    // The three entries left hold 16 characters. "four" would make 20, well under the 28 a single
    // entry may have, so an entry takes up room beyond its text.
    EXPECT_EQ(ring.ToString(), "WARN: five\nWARN: wrapping\nERROR: last\n");
    EXPECT_GE(ring._pNextEntryPos(), ring._pFirstEntryPos());
    EXPECT_LT(ring._pNextEntryPos() - ring._pFirstEntryPos(), 32);
    // The second argument empties the ring after the dump. The level picks the engine log's
    // channel, so the "ERROR: " prefix is not repeated in the text.
    ring.DumpToEngineLog("> ", true);
    EXPECT_EQ(log.errors.back(), "> last");
    EXPECT_EQ(ring.ToString(), "");
}

TEST(LogRing, EntriesReadBackAsTheyWereWrittenAndABrokenSequenceAsReplacements) {
    LogBuffer ring(LogBuffer::EBufferSize::_1K, false);
    ring.Log("caf\u00e9 \u20ac \U0001F600");
    // These are the first two bytes of a four-byte sequence, and each comes back as its own
    // replacement character.
    ring.Log("cut \xF0\x9F");
    EXPECT_EQ(ring.ToString(), "caf\u00e9 \u20ac \U0001F600\ncut \uFFFD\uFFFD\n");
    // A character past the basic plane takes two of the ring's units: 28 units fill the test ring, 29 do not.
    LogBuffer test(LogBuffer::EBufferSize::TEST, false);
    test.Log(std::string(26, 'a') + "\U0001F600");
    EXPECT_EQ(test.ToString(), std::string(26, 'a') + "\U0001F600\n");
    test.Clear();
    test.Log(std::string(27, 'a') + "\U0001F600");
    EXPECT_EQ(test.ToString(), "");
}

TEST(LogRing, StampedEntriesBeginWithTheTime) {
    LogBuffer stamped(LogBuffer::EBufferSize::_1K, true);
    stamped.Log("hello");
    const std::string text = stamped.ToString();
    // Only the shape of the stamp is checked, so the result does not depend on when the test runs.
    EXPECT_EQ(text.front(), '@');
    EXPECT_NE(text.find(": hello\n"), std::string::npos);
}

}  // namespace
