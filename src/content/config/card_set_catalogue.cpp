/*
 * Computes the card sets from their enum values and a table of five difference sets, and looks
 * sets up in a published table. `Generate` walks the enum; each value yields an image set and a
 * symbol count, from which `Designs` names the cards and fills in their symbols. `CardSets` keeps
 * one pointer to a table it does not own, and `Publish` has to run before `Get` can find a set.
 */
#include "content/config/card_set_catalogue.h"

#include "platform/base/log.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <cctype>

namespace CardSetCatalogue {

namespace {

struct Design {
    int symbols;
    int cards;
    // Modulo `cards`, the differences between two of these numbers give each non-zero remainder
    // exactly once: {0, 1, 3} modulo 7 gives 1 to 6. The single shared symbol rests on this, so
    // one number can't be changed alone.
    std::vector<int> differences;
};

const std::array<Design, 5>& DesignTable() {
    static const std::array<Design, 5> table{{{3, 7, {0, 1, 3}},
                                              {4, 13, {0, 1, 3, 9}},
                                              {5, 21, {0, 1, 4, 14, 16}},
                                              {6, 31, {0, 1, 3, 8, 12, 18}},
                                              {8, 57, {0, 1, 3, 13, 32, 36, 43, 52}}}};
    return table;
}

const Design* DesignFor(int symbolsPerCard) {
    for (const Design& design : DesignTable())
        if (design.symbols == symbolsPerCard) return &design;
    return nullptr;
}

// The first lesson deals these pairs of the classic 8-symbol cards: each pair's shared symbol is drawn large.
constexpr std::array<std::array<int, 2>, 3> kLessonPairs{{{37, 44}, {44, 22}, {22, 4}}};

// Gives positions in the card's symbol list, not image indices. Card 44 is in two pairs: it shares
// symbol 37 with card 37 and symbol 6 with card 22, at positions 4 and 1, so its result is {4, 1}.
std::vector<int> LargeOnLessonCard(int number, const std::vector<int>& symbols) {
    std::vector<int> large;
    for (auto [a, b] : kLessonPairs) {
        if (number != a && number != b) continue;
        std::vector<int> other = SymbolsOf(8, number == a ? b : a);
        for (size_t i = 0; i < symbols.size(); ++i)
            if (std::find(other.begin(), other.end(), symbols[i]) != other.end()) large.push_back(static_cast<int>(i));
    }
    return large;
}

}  // namespace

const std::vector<int>& SymbolCounts() {
    static const std::vector<int> counts{3, 4, 5, 6, 8};
    return counts;
}

int CardCount(int symbolsPerCard) {
    const Design* design = DesignFor(symbolsPerCard);
    return design ? design->cards : 0;
}

std::vector<int> SymbolsOf(int symbolsPerCard, int number) {
    const Design* design = DesignFor(symbolsPerCard);
    if (!design || number < 0 || number >= design->cards) return {};
    std::vector<int> symbols;
    // The step of 4 has no common factor with any of the five card counts, so no card repeats
    // within a set. Card 2 with 3 symbols is {8, 9, 11} modulo 7, which is {1, 2, 4}.
    for (int d : design->differences) symbols.push_back((d + 4 * number) % design->cards);
    return symbols;
}

eImageSet ImageSetOf(eCardSet set) {
    int value = EnumInt(set);
    if (value < 0 || value >= EnumInt(eCardSet::MAX)) return eImageSet::INVALID;
    // Below 50 each image set has five consecutive values, so OCEAN_5 (22) gives 22 / 5 = 4,
    // OCEAN. Values 50 to 54 are the mixed sets of image sets 0 to 4.
    if (value < 50) return static_cast<eImageSet>(value / 5);
    if (value < 55) return static_cast<eImageSet>(value - 50);
    return eImageSet::HALLOWEEN;
}

int SymbolsPerCardOf(eCardSet set) {
    int value = EnumInt(set);
    if (value < 0 || value >= EnumInt(eCardSet::MAX) || (value >= 50 && value < 55) || value == 60) return 0;
    // The enum lists sizes in the order of `SymbolCounts`: HALLOWEEN_6 is 58, and (58 - 55) % 5 =
    // 3 picks 6.
    return SymbolCounts()[(value < 50 ? value : value - 55) % 5];
}

std::string CardName(int symbolsPerCard, eImageSet imageSet, int number) {
    std::string setName = EnumName(imageSet);
    for (size_t i = 1; i < setName.size(); ++i) setName[i] = static_cast<char>(std::tolower(setName[i]));
    return fmt::format("Card_{}_{}_{:03}", symbolsPerCard, setName, number);
}

std::vector<CardDesign> Designs(eCardSet set) {
    eImageSet imageSet = ImageSetOf(set);
    if (imageSet == eImageSet::INVALID) return {};
    int perCard = SymbolsPerCardOf(set);
    // A mixed set reports 0 and takes all sizes, smallest first: 7 + 13 + 21 + 31 + 57 = 129
    // cards.
    std::vector<int> sizes = perCard ? std::vector<int>{perCard} : SymbolCounts();
    std::vector<CardDesign> designs;
    for (int size : sizes)
        for (int number = 0; number < CardCount(size); ++number) {
            CardDesign design{CardName(size, imageSet, number), SymbolsOf(size, number), {}};
            if (size == 8 && imageSet == eImageSet::CLASSIC)
                design.largeIndices = LargeOnLessonCard(number, design.imageIndices);
            designs.push_back(std::move(design));
        }
    return designs;
}

CardSetData Generate(const std::function<const ImageDefinitionData*(eImageSet)>& images) {
    CardSetData data;
    for (int value = 0; value < EnumInt(eCardSet::MAX); ++value) {
        CardSet set;
        set._cardSetType = static_cast<eCardSet>(value);
        set._imageSet = ImageSetOf(set._cardSetType);
        set._designs = Designs(set._cardSetType);
        // Only the pointer is kept, so the image data has to outlive the card sets.
        set._images = images ? images(set._imageSet) : nullptr;
        data._cardSets.push_back(std::move(set));
    }
    return data;
}

}  // namespace CardSetCatalogue

namespace CardSets {

namespace {
CardSetData*& Table() {
    static CardSetData* table = nullptr;
    return table;
}
}  // namespace

void Publish(CardSetData* table) {
    Table() = table;
}

// The result points into the table's own vector, so it goes stale if that vector reallocates.
CardSet* Get(eCardSet set) {
    if (CardSetData* table = Table())
        for (CardSet& candidate : table->_cardSets)
            if (candidate._cardSetType == set) return &candidate;
    Log::Error(
        "GameData - Couldn't get card set for eCardSet.{} - please ensure it has been added to the CardSets "
        "data asset",
        set);
    return nullptr;
}

int GetMaxCardSetCount() {
    CardSetData* table = Table();
    return table ? table->GetMaxCardSetCount() : 1;
}

}  // namespace CardSets
