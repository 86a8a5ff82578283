#pragma once
// A tuning formula kept in data: a sum of terms, each a multiplier times a power of x, with a readable text of the
// formula for whoever edits the data.
//
//     FunctionOfX cost;   // loaded from a record: segments 2·x^3 and 5·x^0
//     float price = cost.Run(level);
#include "platform/base/describe.h"

#include <cstdint>
#include <string>
#include <vector>

class FunctionOfX {
public:
    struct FunctionSegment {
        float _multiplier = 1;
        std::int32_t _powerInt = 0;
        bool _doUsePowerFloat = false;
        float _powerFloat = 0;

        float Power() const { return _doUsePowerFloat ? _powerFloat : static_cast<float>(_powerInt); }

        static void Describe(TypeBuilder<FunctionSegment>& type) {
            type.Field("_multiplier", &FunctionSegment::_multiplier);
            type.Field("_powerInt", &FunctionSegment::_powerInt);
            type.Field("_doUsePowerFloat", &FunctionSegment::_doUsePowerFloat);
            type.Field("_powerFloat", &FunctionSegment::_powerFloat);
        }
    };

    // Marks the description member, so that editing tools show it beside the segments.
    struct FunctionOfXDescriptionAttribute : FieldAttribute {};

    std::vector<FunctionSegment> _segments;
    std::string _functionDescriptionString;

    // The sum of the terms at x; 0 with no terms. The working values below are left as the last term had them.
    float Run(float forX);
    // "3x^2 -2x + 1", highest power first; "0" with no terms. Sorts the segments by power on the way.
    static std::string MakeFunctionDescriptionString(std::vector<FunctionSegment>& segments);

    float returnValue = 0;
    float tempPow = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;

    static void Describe(TypeBuilder<FunctionOfX>& type) {
        type.Field("_segments", &FunctionOfX::_segments);
        type.Field("_functionDescriptionString", &FunctionOfX::_functionDescriptionString)
            .Attribute(FunctionOfXDescriptionAttribute{});
    }
};
