/*
 * Describes four content records and answers lookups on two tables. An integer goes through the
 * ranges to an output; an id is either drawn by weight or asked for its share. Both weight methods
 * work against the sum of the entries, so the chances need not add up to 100.
 */
#include "content/collections/value_tables.h"

#include "platform/base/log.h"
#include "platform/base/random.h"

void IntRangeRemap::Describe(TypeBuilder<IntRangeRemap>& type) {
    type.Field("_rangeMin", &IntRangeRemap::_rangeMin);
    type.Field("_rangeMax", &IntRangeRemap::_rangeMax);
    type.Field("_outValue", &IntRangeRemap::_outValue);
}

void IntRangeRemapData::Describe(TypeBuilder<IntRangeRemapData>& type) {
    type.Field("_defaultOutput", &IntRangeRemapData::_defaultOutput);
    type.Field("_rangeRemapData", &IntRangeRemapData::_rangeRemapData);
}

// Ranges may overlap: list order decides, so a narrow range must stand before a wider one that
// contains it.
int IntRangeRemapData::Remap(int input) const {
    for (const IntRangeRemap& range : _rangeRemapData)
        if (range._rangeMin <= input && input <= range._rangeMax) return range._outValue;
    return _defaultOutput;
}

void PercentChance::Describe(TypeBuilder<PercentChance>& type) {
    type.Field("_percentChance", &PercentChance::_percentChance);
    type.Field("_id", &PercentChance::_id);
}

void PercentChanceData::Describe(TypeBuilder<PercentChanceData>& type) {
    type.Field("_percentChances", &PercentChanceData::_percentChances);
}

std::string PercentChanceData::GetRandomID(const std::string& defaultId) const {
    float total = 0;
    for (const PercentChance& chance : _percentChances) total += chance._percentChance;
    float r = Random::Range(0.0f, total);
    // With chances 20, 30 and 50, a roll of 60 drops to 40, then to 10, and lands on the third
    // entry.
    for (const PercentChance& chance : _percentChances) {
        if (r <= chance._percentChance) return chance._id;
        r -= chance._percentChance;
    }
    // Reached with an empty list, or when float rounding leaves a remainder above the last chance.
    Log::Error("Couldn't get PercentChance ID");
    return defaultId;
}

float PercentChanceData::GetPercentChance(float baseChance, const std::string& id) const {
    float total = 0;
    const PercentChance* found = nullptr;
    for (const PercentChance& chance : _percentChances) {
        total += chance._percentChance;
        if (!found && chance._id == id) found = &chance;
    }
    if (!found || total <= 0) {
        Log::Info("<color=#FF8800><b>Couldn't get PercentChance for ID</b> \"{}\"", id);
        return 0;
    }
    // The total check above keeps this from dividing by zero. Chances 20 and 60 with a base of 100
    // give the first id 20 * 100 / 80 = 25.
    return found->_percentChance * baseChance / total;
}
