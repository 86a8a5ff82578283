#pragma once
// Splits a one-line arithmetic expression into tokens and reports each through a callback: numbers, operators,
// brackets and function calls, variables and argument separators.
//
//     SimpleMathParser::ParseExpression("2x^2 + sin(x)", onNumber, onOperator, onOpen, onClose, onVariable,
//                                       onSeparator, onEnd, SimpleMathParser::EParseOptions::ALGEBRA);
//
// Numbers have no exponents ("1e5" is 1 followed by the name e5), and a "-" right before a number where an operand
// is due is part of the number. A text with a space in it loses all its white space first.
#include "platform/base/enum.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class SimpleMathParser {
public:
    QUIBBO_NESTED_ENUM(EParseOptions, int, NONE = 0, IMPLICIT_MULTIPLICATION = 1, SINGLE_LETTER_VARIABLES = 2,
                       ALGEBRA = 3, PROGRAM = 0)

    using OnNumber = std::function<void(std::string_view text, float value)>;
    // Arity 0 for an infix operator, -1 for the prefix minus.
    using OnOperator = std::function<void(std::string_view text, int arity)>;
    // The function's name, or none for a plain bracket.
    using OnOpenParenthesis = std::function<void(std::optional<std::string_view> functionName)>;
    using OnCloseParenthesis = std::function<void()>;
    using OnVariable = std::function<void(std::string_view name)>;
    using OnSeparator = std::function<void()>;
    // The position reached: the end, or the character that could not be read.
    using OnEnd = std::function<void(int endIndex)>;

    // True when the whole text was read.
    static bool ParseExpression(std::string_view expr, const OnNumber& onNumber, const OnOperator& onOperator,
                                const OnOpenParenthesis& onOpenParenthesis,
                                const OnCloseParenthesis& onCloseParenthesis, const OnVariable& onVariable,
                                const OnSeparator& onSeparator, const OnEnd& onEnd,
                                EParseOptions parseOptions = EParseOptions::NONE);

    static bool IsNumber(std::string_view str, int start, int& length, float& value);
    static bool IsOperator(std::string_view str, int start, bool isExpectingInfixOrPostfix, int& length, int& arity);
    static bool IsName(std::string_view str, int start, int& length, std::string& name, bool& isFunction,
                       EParseOptions options);

    // Removes every run of white space, as "\s+" would match it.
    static std::string _sMatchWhitespace(std::string_view text);
};
