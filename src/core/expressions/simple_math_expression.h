#pragma once
// An arithmetic expression read once into reverse Polish order and evaluated as often as wanted in 32-bit floats.
//
//     SimpleMathExpression::EvaluateForX("2x^2+3x-1", 2)                   // 13
//     SimpleMathExpression speed("base * (1 + level / 10)", SimpleMathParser::EParseOptions::PROGRAM);
//     float value = speed.Evaluate([&](std::string_view name, SimpleMathExpression::IValueStack& stack) {
//         float v = name == "base" ? 5 : name == "level" ? 3 : 0;
//         stack.PushValues({&v, 1});
//         return name == "base" || name == "level";
//     });
//
// Operators are + - * / ^ (power groups from the right) and the prefix minus, which binds tighter than power.
// Built in are abs, sign, sqrt, int, sin, cos, tan, asin, acos, atan, atan2, min and max; every other name goes to
// the caller's handler. Reading raises std::runtime_error "Failed to parse expression: ..."; evaluating with too few
// or too many values answers false from TryEvaluate and raises from Evaluate.
#include "core/expressions/simple_math_parser.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class SimpleMathExpression {
public:
    struct Operator {
        std::string _str;
        int _prec = 0;
        bool _left = true;
    };

    struct RpnToken {
        std::string _str;
        std::optional<float> _value;  // for numbers only
    };

    class IValueStack {
    public:
        virtual ~IValueStack() = default;
        virtual void PushValues(std::span<const float> values) = 0;
        // Pops `popCount` values into the first entries of `values`, in the order they were pushed.
        virtual bool PopValues(int popCount, std::span<float> values) = 0;
    };

    class ValueStack : public IValueStack {
    public:
        void PushValues(std::span<const float> values) override;
        bool PopValues(int popCount, std::span<float> values) override;
        void Reserve(size_t count) { _values.reserve(count); }
        size_t Count() const { return _values.size(); }

    private:
        std::vector<float> _values;
    };

    // True when it handled the token, normally by pushing one value.
    using DNamedTokenHandler = std::function<bool(std::string_view token, IValueStack& valueStack)>;

    static constexpr std::string_view LOG_TAG = "[SimpleMathExpression] ";
    static constexpr int OPERATOR_PRECEDENCE_OPEN_BRACKET = 10;
    static const std::vector<Operator>& _sOperators();

    SimpleMathExpression(std::string expr, SimpleMathParser::EParseOptions parseOptions);

    bool TryEvaluate(const DNamedTokenHandler& namedTokenHandler, float& result) const;
    float Evaluate(const DNamedTokenHandler& namedTokenHandler) const;
    // Resolves x and X to the value; any other name raises "Unexpected variable: ...".
    float EvaluateForX(float x) const;

    static bool TryEvaluate(std::string expr, SimpleMathParser::EParseOptions parseOptions,
                            const DNamedTokenHandler& namedTokenHandler, float& result);
    static float Evaluate(std::string expr, SimpleMathParser::EParseOptions parseOptions,
                          const DNamedTokenHandler& namedTokenHandler);
    // Reads with ALGEBRA: single-letter variables and implicit multiplication.
    static float EvaluateForX(std::string expr, float x);

    const std::vector<RpnToken>& _pRpnTokens() const { return _rpnTokens; }

private:
    const Operator* FindOperator(std::string_view text) const;
    bool EvaluateRpn(const DNamedTokenHandler& namedTokenHandler, float& result) const;

    std::string _expr;
    SimpleMathParser::EParseOptions _parseOptions;
    std::vector<RpnToken> _rpnTokens;
    mutable std::string _cachedOpStr;
    mutable const Operator* _cachedOp = nullptr;
};
