#pragma once
// Two small value tables of content: integer ranges that map to an output (season rewards by matches), and named
// percent chances.
#include "platform/base/describe.h"

#include <string>
#include <vector>

struct IntRangeRemap {
    int _rangeMin = 0;
    int _rangeMax = 0;
    int _outValue = 0;
    int _pRangeMin() const { return _rangeMin; }
    int _pRangeMax() const { return _rangeMax; }
    int _pOutValue() const { return _outValue; }
    static void Describe(TypeBuilder<IntRangeRemap>& type);
};

struct IntRangeRemapData {
    int _defaultOutput = 0;
    std::vector<IntRangeRemap> _rangeRemapData;
    // The output of the first range holding the input, both ends included; the default when none does.
    int Remap(int input) const;
    static void Describe(TypeBuilder<IntRangeRemapData>& type);
};

struct PercentChance {
    float _percentChance = 0;
    std::string _id;
    float _pPercentChance() const { return _percentChance; }
    const std::string& _pID() const { return _id; }
    static void Describe(TypeBuilder<PercentChance>& type);
};

struct PercentChanceData {
    std::vector<PercentChance> _percentChances;
    const std::vector<PercentChance>& _pPercentChances() const { return _percentChances; }
    // A pick in proportion to the chances, from the shared generator; the default id (with an error) when none.
    std::string GetRandomID(const std::string& defaultId) const;
    // The entry's share of the total, times the base chance; 0 for an unknown id.
    float GetPercentChance(float baseChance, const std::string& id) const;
    static void Describe(TypeBuilder<PercentChanceData>& type);
};
