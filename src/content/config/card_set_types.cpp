/*
 * Provides lookups on image definitions and card sets, and the reset and check of the
 * hand-authoring table. `ResetAll` sizes that table from its two counts and fills it with zeros;
 * once the indices are entered, `Verify` tests that any two cards share exactly one symbol.
 * `Verify` only logs and counts, and changes nothing.
 */
#include "content/config/card_set_types.h"

#include "platform/base/log.h"

#include <algorithm>

int ImageDefinitionData::GetIndexOf(const std::string& id) const {
    for (size_t i = 0; i < _imageDefinition.size(); ++i)
        if (_imageDefinition[i]._id == id) return static_cast<int>(i);
    return -1;
}

const std::vector<std::string>& ImageDefinitionData::GetIDsArray(bool sortAlphabetically) {
    // The sort flag counts only on the call that fills the array, so the definitions must be
    // complete by then. The sort compares character codes, which puts upper case before lower
    // case.
    if (_idsArray.empty()) {
        for (const ImageDefinition& definition : _imageDefinition) _idsArray.push_back(definition._id);
        if (sortAlphabetically) std::stable_sort(_idsArray.begin(), _idsArray.end());
    }
    return _idsArray;
}

int CardSetData::GetMaxCardSetCount() const {
    size_t most = 1;
    for (const CardSet& set : _cardSets) most = std::max(most, set._designs.size());
    return static_cast<int>(most);
}

int CardDefinition::GetImageIndex(int position) const {
    // 0 is also a valid image index, so a caller can't tell a bad position from the first image.
    return position >= 0 && position < static_cast<int>(_imageIndices.size()) ? _imageIndices[position] : 0;
}

void CardDefinitionData::ResetAll() {
    // Discards all entered indices. A negative card count is treated as 0.
    _cardDefinition.assign(std::max(_numberOfCards, 0), {});
    for (CardDefinition& definition : _cardDefinition) definition.InitialiseImageIndicesArray(_imagesPerCard);
}

int CardDefinitionData::Verify() const {
    Log::Info("<color=#ffff80><b>CARD VERIFICATION STARTED</b></color>");
    int errors = 0;
    if (static_cast<int>(_cardDefinition.size()) != _numberOfCards) {
        errors = 1;
        Log::Info("<color=#ff4040><b>WARNING</b> Only {} Cards Defined (Should Be {})</color>", _cardDefinition.size(),
                  _numberOfCards);
    }
    for (size_t a = 0; a < _cardDefinition.size(); ++a) {
        const auto& first = _cardDefinition[a]._imageIndices;
        if (static_cast<int>(first.size()) != _imagesPerCard) {
            ++errors;
            Log::Info("<color=#ff4040><b>WARNING</b> Card {} Has Image Count Of {} (Should Be {})</color>", a,
                      first.size(), _imagesPerCard);
        }
        // Each pair is checked once. Straight after a reset with the default counts, all 57 * 56 /
        // 2 = 1596 pairs fail, each with 8 * 8 = 64 matches.
        for (size_t b = a + 1; b < _cardDefinition.size(); ++b) {
            int matches = 0;
            // Counts equal pairs of positions, so a symbol repeated on one card counts twice
            // against a card that has it once.
            for (int x : first)
                for (int y : _cardDefinition[b]._imageIndices) matches += x == y;
            if (matches != 1) {
                ++errors;
                Log::Info("<color=#ff8000><b>WARNING</b> Card {} & Card {} Have {} Matches!</color>", a, b, matches);
            }
        }
    }
    Log::Info("<color=#80ff80><b>VERIFICATION COMPLETE</b></color><color=#ff8080> {} Error(s)</color>", errors);
    return errors;
}
