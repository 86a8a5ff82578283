/*
 * Evaluates a sum of power terms and writes the same terms out as text. Run keeps its working
 * values in members, so one object must not be evaluated from two threads at once.
 */
#include "core/device_helpers/function_of_x.h"

#include "platform/base/number_text.h"

#include <algorithm>
#include <cmath>

float FunctionOfX::Run(float forX) {
    returnValue = 0;
    x = 0;
    for (const FunctionSegment& segment : _segments) {
        ++x;
        float power = 1;
        y = 0;
        // A fractional exponent goes through std::pow, with 0 and 1 answered directly; a whole one
        // is multiplied out. For 2x^3 + 5 at x = 2 the terms are 16 and 5, giving 21.
        if (segment._doUsePowerFloat) {
            power = segment._powerFloat == 0   ? 1
                    : segment._powerFloat == 1 ? forX
                                               : std::pow(forX, segment._powerFloat);
        } else {
            for (; y < segment._powerInt; ++y) power *= forX;
        }
        tempPow = power;
        returnValue += segment._multiplier * power;
    }
    return returnValue;
}

std::string FunctionOfX::MakeFunctionDescriptionString(std::vector<FunctionSegment>& segments) {
    if (segments.empty()) return "0";
    // This reorders the caller's own vector. Terms of equal power may end up in either order.
    std::sort(segments.begin(), segments.end(),
              [](const FunctionSegment& a, const FunctionSegment& b) { return a.Power() > b.Power(); });
    std::string text;
    for (size_t i = 0; i < segments.size(); ++i) {
        const FunctionSegment& segment = segments[i];
        const float power = segment.Power();
        if (i > 0 && segment._multiplier >= 0) text += "+ ";
        // A multiplier of 1 is left out before x, but a constant term must print it or the term
        // would be blank.
        if (segment._multiplier != 1 || power == 0) text += NumberText::Format(segment._multiplier);
        if (power != 0) {
            text += "x";
            if (power != 1) text += "^" + NumberText::Format(power);
        }
        if (i + 1 < segments.size()) text += " ";
    }
    return text;
}
