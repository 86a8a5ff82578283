/*
 * Turns infix text into a flat token list with an operator stack, then runs that list on a value
 * stack. The constructor does the first half through the parser's callbacks, so "2+3*4" is stored
 * as 2 3 4 * +. Evaluation only reads the stored tokens and uses a fresh stack for each call, so
 * one object can serve many evaluations with different handlers. Names that are not built in reach
 * the handler after their arguments, which it can pop from the same stack.
 */
#include "core/expressions/simple_math_expression.h"

#include "platform/base/math.h"

#include <cmath>
#include <stdexcept>

void SimpleMathExpression::ValueStack::PushValues(std::span<const float> values) {
    _values.insert(_values.end(), values.begin(), values.end());
}

// Both sizes are checked before anything moves, so a refused pop leaves the stack and the output
// untouched.
bool SimpleMathExpression::ValueStack::PopValues(int popCount, std::span<float> values) {
    if (popCount < 0 || _values.size() < static_cast<size_t>(popCount) || values.size() < static_cast<size_t>(popCount))
        return false;
    size_t first = _values.size() - static_cast<size_t>(popCount);
    std::copy(_values.begin() + static_cast<std::ptrdiff_t>(first), _values.end(), values.begin());
    _values.resize(first);
    return true;
}

// "~" stands for the prefix minus, which the parser reports as "-" with a negative arity. Its
// level 4 beats "^", so "-x^2" is (-x)^2. The list is built once and never changed, which keeps
// the pointers from FindOperator valid.
const std::vector<SimpleMathExpression::Operator>& SimpleMathExpression::_sOperators() {
    static const std::vector<Operator> operators{
        {"+", 1, true}, {"-", 1, true}, {"*", 2, true}, {"/", 2, true}, {"^", 3, false}, {"~", 4, false},
    };
    return operators;
}

// Remembers the last operator found, so a run of equal operators skips the search. A failed search
// leaves that memory as it was.
const SimpleMathExpression::Operator* SimpleMathExpression::FindOperator(std::string_view text) const {
    if (_cachedOp && text == _cachedOpStr) return _cachedOp;
    for (const Operator& op : _sOperators())
        if (op._str == text) {
            _cachedOpStr = std::string(text);
            _cachedOp = &op;
            return &op;
        }
    return nullptr;
}

SimpleMathExpression::SimpleMathExpression(std::string expr, SimpleMathParser::EParseOptions parseOptions)
    : _expr(std::move(expr)), _parseOptions(parseOptions) {
    std::vector<Operator> stack;
    auto fail = [this] { throw std::runtime_error("Failed to parse expression: " + _expr); };
    auto isBracket = [](const Operator& op) { return op._prec == OPERATOR_PRECEDENCE_OPEN_BRACKET; };
    auto popToOutput = [&] {
        // A null value marks the token as an operator or name, which evaluation then looks up by
        // its text.
        _rpnTokens.push_back({stack.back()._str, std::nullopt});
        stack.pop_back();
    };
    bool parsed = SimpleMathParser::ParseExpression(
        _expr, [&](std::string_view text, float value) { _rpnTokens.push_back({std::string(text), value}); },
        [&](std::string_view text, int arity) {
            // A prefix minus is stacked without popping anything, because its operand is still to
            // come. In "2^-x" the "^" has to wait below it, giving 2 x ~ ^.
            if (arity < 0) {
                stack.push_back(*FindOperator("~"));
                return;
            }
            // "%" is read as an operator but has no meaning here.
            const Operator* op = FindOperator(text);
            // fail() throws, so `op` is not null from here on.
            if (!op) fail();
            while (!stack.empty() && !isBracket(stack.back()) &&
                   (stack.back()._prec > op->_prec || (stack.back()._prec == op->_prec && op->_left)))
                popToOutput();
            // Equal levels pop only for left-grouping operators. "8-3-2" becomes 8 3 - 2 - and
            // gives 3, while "2^3^2" becomes 2 3 2 ^ ^ and gives 512.
            stack.push_back(*op);
        },
        [&](std::optional<std::string_view> functionName) {
            // A function's name is kept in its bracket entry until the bracket closes. The
            // bracket's level is above every operator's, so the pop loops must test isBracket
            // first or they would move it to the output.
            stack.push_back({std::string(functionName.value_or("(")), OPERATOR_PRECEDENCE_OPEN_BRACKET, false});
        },
        [&] {
            while (!stack.empty() && !isBracket(stack.back())) popToOutput();
            if (stack.empty()) throw std::runtime_error("Mismatched close bracket in expression: " + _expr);
            Operator bracket = stack.back();
            stack.pop_back();
            // A plain bracket has done its work and vanishes; a function name goes out after its
            // arguments, so "max(1+2,3)" becomes 1 2 + 3 max. The comma emptied the stack only
            // down to the bracket, which stays for this close.
            if (bracket._str != "(") _rpnTokens.push_back({bracket._str, std::nullopt});
        },
        [&](std::string_view name) { _rpnTokens.push_back({std::string(name), std::nullopt}); },
        [&] {
            while (!stack.empty() && !isBracket(stack.back())) popToOutput();
        },
        [](int) {}, _parseOptions);
    // True from the parser means only that all the text was read. "2+" gets this far and fails in
    // evaluation, where "+" finds one value.
    if (!parsed) fail();
    while (!stack.empty()) popToOutput();
}

// Gives false when a binary operator lacks operands or the stack does not end with exactly one
// value; `result` is then 0. A name that nobody handles raises instead, also through TryEvaluate.
bool SimpleMathExpression::EvaluateRpn(const DNamedTokenHandler& namedTokenHandler, float& result) const {
    ValueStack stack;
    stack.Reserve(_rpnTokens.size());
    float pair[2] = {0, 0};
    result = 0;
    auto unary = [&](auto function) {
        if (!stack.PopValues(1, pair)) throw std::runtime_error("Stack empty while evaluating: " + _expr);
        float value = function(pair[0]);
        stack.PushValues({&value, 1});
    };
    for (const RpnToken& token : _rpnTokens) {
        if (token._value) {
            stack.PushValues({&*token._value, 1});
            continue;
        }
        const std::string& t = token._str;
        bool binary =
            t == "+" || t == "-" || t == "*" || t == "/" || t == "^" || t == "atan2" || t == "min" || t == "max";
        if (binary) {
            if (!stack.PopValues(2, pair)) return false;
            // The pop keeps push order, so the left operand comes first: "7-2" gives l = 7 and r =
            // 2. For min and max a NaN on either side makes the comparison false and yields r.
            float l = pair[0], r = pair[1], value = 0;
            if (t == "+")
                value = l + r;
            else if (t == "-")
                value = l - r;
            else if (t == "*")
                value = l * r;
            else if (t == "/")
                value = l / r;
            else if (t == "^")
                value = std::pow(l, r);
            else if (t == "atan2")
                value = std::atan2(l, r);
            else if (t == "min")
                value = l < r ? l : r;
            else
                value = l > r ? l : r;
            stack.PushValues({&value, 1});
        } else if (t == "~") {
            unary([](float v) { return -v; });
        } else if (t == "abs") {
            unary([](float v) { return std::fabs(v); });
        } else if (t == "sign") {
            // Zero counts as positive and gives 1; NaN fails the comparison and gives -1.
            unary([](float v) { return v >= 0 ? 1.0f : -1.0f; });
        } else if (t == "sqrt") {
            unary([](float v) { return std::sqrt(v); });
        } else if (t == "int") {
            // Drops the fraction toward zero, so -2.7 gives -2, not -3.
            unary([](float v) { return static_cast<float>(Mathf::ToIntOr<int>(std::trunc(v), 0)); });
        } else if (t == "sin") {
            unary([](float v) { return std::sin(v); });
        } else if (t == "cos") {
            unary([](float v) { return std::cos(v); });
        } else if (t == "tan") {
            unary([](float v) { return std::tan(v); });
        } else if (t == "asin") {
            unary([](float v) { return std::asin(v); });
        } else if (t == "acos") {
            unary([](float v) { return std::acos(v); });
        } else if (t == "atan") {
            unary([](float v) { return std::atan(v); });
        } else if (!namedTokenHandler || !namedTokenHandler(t, stack)) {
            // The handler is asked last, so it cannot replace a built-in name such as "min". An
            // empty handler counts as a refusal.
            throw std::runtime_error("Unhandled token: " + t);
        }
    }
    // Catches leftovers too: "1,2" leaves two values, and an empty expression leaves none.
    if (stack.Count() != 1) return false;
    stack.PopValues(1, pair);
    result = pair[0];
    return true;
}

bool SimpleMathExpression::TryEvaluate(const DNamedTokenHandler& namedTokenHandler, float& result) const {
    return EvaluateRpn(namedTokenHandler, result);
}

float SimpleMathExpression::Evaluate(const DNamedTokenHandler& namedTokenHandler) const {
    float result = 0;
    if (!EvaluateRpn(namedTokenHandler, result)) throw std::runtime_error("Failed to evaluate expression: " + _expr);
    return result;
}

float SimpleMathExpression::EvaluateForX(float x) const {
    return Evaluate([x](std::string_view token, IValueStack& stack) {
        if (token != "x" && token != "X") throw std::runtime_error("Unexpected variable: " + std::string(token));
        stack.PushValues({&x, 1});
        return true;
    });
}

// The static forms read the text again on every call; keep an object when the same expression is
// evaluated repeatedly.
bool SimpleMathExpression::TryEvaluate(std::string expr, SimpleMathParser::EParseOptions parseOptions,
                                       const DNamedTokenHandler& namedTokenHandler, float& result) {
    return SimpleMathExpression(std::move(expr), parseOptions).TryEvaluate(namedTokenHandler, result);
}

float SimpleMathExpression::Evaluate(std::string expr, SimpleMathParser::EParseOptions parseOptions,
                                     const DNamedTokenHandler& namedTokenHandler) {
    return SimpleMathExpression(std::move(expr), parseOptions).Evaluate(namedTokenHandler);
}

float SimpleMathExpression::EvaluateForX(std::string expr, float x) {
    return SimpleMathExpression(std::move(expr), SimpleMathParser::EParseOptions::ALGEBRA).EvaluateForX(x);
}
