/*
 * Pins down the grammar and the failures of the expression evaluator. Text is parsed into tokens,
 * put into an evaluation order and worked out on a value stack; names the evaluator does not know
 * go to a handler that pops arguments and pushes a result. Bad input raises a runtime_error, while
 * TryEvaluate returns false. The last test calls the parser directly and watches its callbacks.
 */
#include "core/expressions/simple_math_expression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using Options = SimpleMathParser::EParseOptions;

float Eval(const std::string& expr, Options options = Options::NONE) {
    return SimpleMathExpression::Evaluate(expr, options, nullptr);
}

// Gives the text of the runtime_error raised, or a fixed text if none is. An exception of another
// type passes through and fails the test.
std::string Message(const std::function<void()>& run) {
    try {
        run();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "(nothing raised)";
}

TEST(MathExpression, PrecedenceAndGrouping) {
    // Powers group from the right, 2^(3^2) = 2^9 = 512, and a leading minus binds tighter than a
    // power, (-2)^2 = 4. White space goes before parsing, so 1 2 reads as 12. A function's closing
    // bracket may be missing at the end, and sign(0) is 1, not 0.
    const std::pair<const char*, float> cases[] = {
        {"2^3^2", 512}, {"8-3-2", 3},       {"8/4/2", 1},      {"-2^2", 4},
        {"2*-3", -6},   {"1 + 2 * 3", 7},   {"(1+2)*3", 9},    {"max(1,2)+min(3,4)", 5},
        {"sign(0)", 1}, {"sign(-0.5)", -1}, {"int(-2.7)", -2}, {"abs(-.5)+5.", 5.5f},
        {"1 2", 12},    {"sin(0", 0},       {"sqrt(16)", 4},   {"--3", 3},
    };
    for (const auto& [expr, expected] : cases) EXPECT_FLOAT_EQ(Eval(expr), expected) << expr;
    EXPECT_FLOAT_EQ(Eval("atan2(1,1)"), std::numbers::pi_v<float> / 4);
    EXPECT_TRUE(std::isinf(Eval("1/0")));
    EXPECT_TRUE(std::isnan(Eval("sqrt(-1)")));
}

TEST(MathExpression, AlgebraInX) {
    EXPECT_FLOAT_EQ(SimpleMathExpression::EvaluateForX("2x^2+3x-1", 2), 13);
    EXPECT_FLOAT_EQ(SimpleMathExpression::EvaluateForX("-x^2", 2), 4);
    EXPECT_FLOAT_EQ(SimpleMathExpression::EvaluateForX("3(x+1)", 1), 6);
    // x before a bracket is a factor, not a function name: 4 * 2 = 8.
    EXPECT_FLOAT_EQ(SimpleMathExpression::EvaluateForX("x(2)", 4), 8);
    EXPECT_FLOAT_EQ(SimpleMathExpression::EvaluateForX("sin(X)", 0), 0);
    EXPECT_FLOAT_EQ(SimpleMathExpression::EvaluateForX("xx", 3), 9);
    EXPECT_EQ(Message([] { SimpleMathExpression::EvaluateForX("y+1", 1); }), "Unexpected variable: y");
    EXPECT_EQ(Message([] { SimpleMathExpression::Evaluate("2x", Options::NONE, nullptr); }),
              "Failed to parse expression: 2x");
    EXPECT_FLOAT_EQ(SimpleMathExpression::Evaluate("2x", Options::IMPLICIT_MULTIPLICATION,
                                                   [](std::string_view, SimpleMathExpression::IValueStack& stack) {
                                                       float v = 5;
                                                       stack.PushValues({&v, 1});
                                                       return true;
                                                   }),
                    10);
}

TEST(MathExpression, NamedTokensAndFailures) {
    SimpleMathExpression expr("speed * level_2 + bonus(3)", Options::PROGRAM);
    // A function's arguments are already on the stack when its name reaches the handler. bonus
    // pops 3 and pushes 30, so the whole is 2 * 5 + 30 = 40; returning false reports the token as
    // unhandled.
    auto handler = [](std::string_view name, SimpleMathExpression::IValueStack& stack) {
        float values[1] = {0};
        if (name == "speed")
            values[0] = 2;
        else if (name == "level_2")
            values[0] = 5;
        else if (name == "bonus" && stack.PopValues(1, values))
            values[0] *= 10;
        else
            return false;
        stack.PushValues(values);
        return true;
    };
    EXPECT_FLOAT_EQ(expr.Evaluate(handler), 40);
    EXPECT_FLOAT_EQ(expr.Evaluate(handler), 40);  // the order is kept and reused
    EXPECT_EQ(Message([&] { expr.Evaluate(nullptr); }), "Unhandled token: speed");

    // Starts at 7 to show that a failure sets the result to 0.
    float result = 7;
    EXPECT_FALSE(SimpleMathExpression::TryEvaluate("1+", Options::NONE, nullptr, result));
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Message([] { Eval("1+"); }), "Failed to evaluate expression: 1+");
    EXPECT_FALSE(SimpleMathExpression::TryEvaluate("1,2", Options::NONE, nullptr, result));
    EXPECT_FALSE(SimpleMathExpression::TryEvaluate("", Options::NONE, nullptr, result));
    EXPECT_EQ(Message([] { Eval("5%2"); }), "Failed to parse expression: 5%2");
    // Parsing lets the open bracket through; it only fails when evaluation meets it as a token.
    EXPECT_EQ(Message([] { Eval("(1"); }), "Unhandled token: (");
    EXPECT_NE(Message([] { Eval("1)"); }), "(nothing raised)");
    EXPECT_NE(Message([] { Eval("abs()"); }), "(nothing raised)");
}

TEST(MathParser, ReportsTokensAndWhereItStopped) {
    std::vector<std::string> tokens;
    int end = -1;
    bool ok = SimpleMathParser::ParseExpression(
        "a_1 * -(2.5, f(x))", [&](std::string_view t, float) { tokens.push_back("n" + std::string(t)); },
        [&](std::string_view t, int arity) { tokens.push_back("o" + std::string(t) + std::to_string(arity)); },
        [&](std::optional<std::string_view> f) { tokens.push_back("(" + std::string(f.value_or(""))); },
        [&] { tokens.push_back(")"); }, [&](std::string_view v) { tokens.push_back("v" + std::string(v)); },
        [&] { tokens.push_back(","); }, [&](int at) { end = at; });
    EXPECT_TRUE(ok);
    // The first letter tells which callback ran: n number, o operator with its arity, v variable.
    // The multiplication reports 0 and the leading minus -1, hence o--1; an opening bracket
    // carries the function's name if it has one.
    EXPECT_EQ(tokens, (std::vector<std::string>{"va_1", "o*0", "o--1", "(", "n2.5", ",", "(f", "vx", ")", ")"}));
    EXPECT_EQ(end, 15);  // the length without white space

    bool bad = SimpleMathParser::ParseExpression(
        "1+#", [](std::string_view, float) {}, [](std::string_view, int) {}, [](std::optional<std::string_view>) {},
        [] {}, [](std::string_view) {}, [] {}, [&](int at) { end = at; });
    EXPECT_FALSE(bad);
    // Position 2 is the #, the first character that cannot be parsed.
    EXPECT_EQ(end, 2);
}

}  // namespace
