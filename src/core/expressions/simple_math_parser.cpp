/*
 * Scans an expression once from left to right and reports its pieces through callbacks, building
 * no tree and applying no precedence. One flag, expectingOperand, carries the grammar: it decides
 * whether a "-" is a sign or a subtraction and whether two neighbours imply a product. The Is...
 * helpers test one position and report how much they matched, and ParseExpression alone moves
 * forward. Matching brackets and counting operands is left to the callbacks.
 */
#include "core/expressions/simple_math_parser.h"

#include "platform/base/number_text.h"

#include <cctype>

namespace {

// True when at least one bit is shared, so a combined flag would match on any of its parts.
bool Has(SimpleMathParser::EParseOptions options, SimpleMathParser::EParseOptions flag) {
    return (static_cast<int>(options) & static_cast<int>(flag)) != 0;
}

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::string SimpleMathParser::_sMatchWhitespace(std::string_view text) {
    std::string out;
    // The cast matters because std::isspace is undefined for negative char values.
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) out += c;
    return out;
}

// Takes one leading minus and at most one point, and no exponent: "1.2.3" matches "1.2" with
// length 3. A lone "-" or "." has no digit and is refused, which leaves "-" for IsOperator.
bool SimpleMathParser::IsNumber(std::string_view str, int start, int& length, float& value) {
    size_t at = static_cast<size_t>(start);
    size_t end = at;
    if (end < str.size() && str[end] == '-') ++end;
    int digits = 0;
    bool point = false;
    for (; end < str.size(); ++end) {
        if (IsDigit(str[end]))
            ++digits;
        else if (str[end] == '.' && !point)
            point = true;
        else
            break;
    }
    length = 0;
    value = 0;
    if (digits == 0) return false;
    std::string text(str.substr(at, end - at));
    // "5." and ".5" are whole numbers of their own; the parser below wants a digit on both sides of the point.
    if (text.back() == '.') text.pop_back();
    // Pads the parser's copy only: "-.5" becomes "-0.5". The length still comes from the source, 3
    // here, or the scan would skip a character.
    if (size_t dot = text.find('.'); dot != std::string::npos && (dot == 0 || !IsDigit(text[dot - 1])))
        text.insert(dot, "0");
    auto parsed = NumberText::ParseFloat(text);
    if (!parsed) return false;
    length = static_cast<int>(end - at);
    value = *parsed;
    return true;
}

bool SimpleMathParser::IsOperator(std::string_view str, int start, bool isExpectingInfixOrPostfix, int& length,
                                  int& arity) {
    length = 0;
    arity = 0;
    if (static_cast<size_t>(start) >= str.size()) return false;
    char c = str[static_cast<size_t>(start)];
    // After an operand six signs are accepted, with arity 0. Before one only "-" is, with arity
    // -1, so "+2" does not parse.
    if (isExpectingInfixOrPostfix) {
        if (std::string_view("%*+-/^").find(c) == std::string_view::npos) return false;
        length = 1;
        return true;
    }
    if (c != '-') return false;
    length = 1;
    arity = -1;
    return true;
}

bool SimpleMathParser::IsName(std::string_view str, int start, int& length, std::string& name, bool& isFunction,
                              EParseOptions options) {
    length = 0;
    name.clear();
    isFunction = false;
    size_t at = static_cast<size_t>(start);
    bool singleLetters = Has(options, EParseOptions::SINGLE_LETTER_VARIABLES);
    if (at >= str.size() || !(IsLetter(str[at]) || (str[at] == '_' && !singleLetters))) return false;
    size_t end = at + 1;
    while (end < str.size() && (IsLetter(str[end]) || IsDigit(str[end]) || str[end] == '_')) ++end;
    bool bracketFollows = end < str.size() && str[end] == '(';
    // With single letters, "xy" yields "x" and leaves "y" for the next round, while "sin(" stays
    // whole as a function. The run is not split before a bracket, so "xsin(" names the function
    // "xsin". With implicit multiplication as well, "x(" is the variable x times a bracket.
    if (singleLetters) {
        if (end - at == 1 && bracketFollows && Has(options, EParseOptions::IMPLICIT_MULTIPLICATION))
            bracketFollows = false;
        else if (end - at > 1 && !bracketFollows)
            end = at + 1;
    }
    length = static_cast<int>(end - at);
    name = std::string(str.substr(at, end - at));
    isFunction = bracketFollows;
    return true;
}

bool SimpleMathParser::ParseExpression(std::string_view expr, const OnNumber& onNumber, const OnOperator& onOperator,
                                       const OnOpenParenthesis& onOpenParenthesis,
                                       const OnCloseParenthesis& onCloseParenthesis, const OnVariable& onVariable,
                                       const OnSeparator& onSeparator, const OnEnd& onEnd, EParseOptions parseOptions) {
    // Positions given to onEnd count in this copy, and the views handed to the callbacks point
    // into locals, so a callback must copy text it wants to keep.
    std::string text = expr.find(' ') != std::string_view::npos ? _sMatchWhitespace(expr) : std::string(expr);
    const int size = static_cast<int>(text.size());
    bool expectingOperand = true;
    int pos = 0;
    while (pos < size) {
        int length = 0;
        int arity = 0;
        float value = 0;
        std::string name;
        bool isFunction = false;
        char c = text[static_cast<size_t>(pos)];
        if (expectingOperand) {
            // Numbers are tried before the prefix minus, so "-2^2" starts with the number -2,
            // while "-x" falls through to the operator.
            if (IsNumber(text, pos, length, value)) {
                onNumber(std::string_view(text).substr(static_cast<size_t>(pos), static_cast<size_t>(length)), value);
                expectingOperand = false;
            } else if (IsName(text, pos, length, name, isFunction, parseOptions)) {
                if (isFunction) {
                    onOpenParenthesis(name);
                    // IsName does not count the bracket, so it is skipped here. An operand is
                    // still expected, which makes "f()" stop at the ")".
                    ++length;
                } else {
                    onVariable(name);
                    expectingOperand = false;
                }
            } else if (c == '(') {
                onOpenParenthesis(std::nullopt);
                length = 1;
            } else if (IsOperator(text, pos, false, length, arity)) {
                onOperator(std::string_view(text).substr(static_cast<size_t>(pos), 1), arity);
            } else {
                onEnd(pos);
                return false;
            }
        } else {
            // Operators must be tested before the implied product: IsNumber accepts a sign and
            // would read "3-2" as 3 times -2.
            if (IsOperator(text, pos, true, length, arity)) {
                onOperator(std::string_view(text).substr(static_cast<size_t>(pos), 1), 0);
                expectingOperand = true;
            } else if (c == ')') {
                onCloseParenthesis();
                length = 1;
            } else if (c == ',') {
                onSeparator();
                length = 1;
                expectingOperand = true;
            } else if (Has(parseOptions, EParseOptions::IMPLICIT_MULTIPLICATION) &&
                       (IsNumber(text, pos, length, value) ||
                        IsName(text, pos, length, name, isFunction, parseOptions) || c == '(')) {
                onOperator("*", 0);
                // Nothing is consumed; the next round reads the same character as an operand, so
                // the loop still advances. The implied "*" is an ordinary one to the callback:
                // "1/2x" groups as (1/2)*x.
                length = 0;
                expectingOperand = true;
            } else {
                onEnd(pos);
                return false;
            }
        }
        pos += length;
    }
    // On success the position equals the text's length; on a failed scan it is the index of the
    // character that did not fit.
    onEnd(pos);
    return true;
}
