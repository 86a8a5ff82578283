// Outside text of any shape must give an answer or an orderly refusal, never a crash or a hang.
#include "core/expressions/simple_math_expression.h"
#include "core/json/json_extensions.h"
#include "core/text/text_reader.h"
#include "platform/base/log.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Gives a text of 0 to maxLength characters. The alphabet must not be empty, or size() - 1 wraps
// round to a huge index.
std::string RandomText(std::mt19937& generator, std::string_view alphabet, size_t maxLength) {
    std::uniform_int_distribution<size_t> length(0, maxLength);
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    std::string text(length(generator), ' ');
    for (char& c : text) c = alphabet[pick(generator)];
    return text;
}

class RandomInput : public ::testing::Test {
protected:
    void SetUp() override { Log::SetMinimumLevel(LogLevel::Error); }
    // A fixed seed, and a new fixture for each test, so the same inputs come up whichever tests
    // are run. With another standard library the distributions may pick differently.
    std::mt19937 generator{20261228};
};

TEST_F(RandomInput, ExpressionsEvaluateOrRefuse) {
    for (int i = 0; i < 3000; ++i) {
        std::string expr = RandomText(generator, "0123456789.+-*/^%(),xXyab sinmaxt_", 24);
        try {
            // The value is of no interest. Only a runtime_error counts as a refusal; an exception
            // of another type escapes and fails the test.
            SimpleMathExpression::EvaluateForX(expr, 1.5f);
        } catch (const std::runtime_error&) {
        }
    }
}

TEST_F(RandomInput, TheTextReaderAlwaysMovesOnOrStops) {
    for (int i = 0; i < 3000; ++i) {
        TextReader reader(RandomText(generator, "ab1_ =\"'\\/*()[]{}\n\r\t.-,", 40));
        std::string key, value;
        // Each round consumes at least one character, so the text runs out well within the rounds.
        char c;
        for (int round = 0; round < 50 && reader.HasCurrentChar(c); ++round) {
            reader.ReadSimpleKeyValuePair('=', key, value);
            reader.ReadChars(',', false, true, nullptr);
            reader.ConsumeCurrentChar();
        }
        // At most 40 characters meet 50 rounds, so text left over means the reader stood still.
        EXPECT_FALSE(reader.HasCurrentChar(c));
    }
}

TEST_F(RandomInput, JsonLoadsOrGivesNone) {
    const std::string seed = R"({"a": [1, 2.5, {"b": null}], "c": "d\u00e9", "e": true})";
    std::uniform_int_distribution<size_t> position(0, seed.size() - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int i = 0; i < 3000; ++i) {
        std::string text = seed;
        // The three positions may coincide, and the bytes may break the syntax or the encoding. A
        // null result is accepted; what does load must write back as some text.
        for (int k = 0; k < 3; ++k) text[position(generator)] = static_cast<char>(byte(generator));
        JsonPtr loaded = Extensions::LoadJson(text);
        if (loaded) EXPECT_FALSE(Extensions::SafeToJson(loaded).empty());
    }
}

}  // namespace
