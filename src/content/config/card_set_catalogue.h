#pragma once
// The game's card sets, made rather than drawn by hand. A set of k symbols a card has n = k² - k + 1 cards and
// symbols; card number N holds the symbols (d + 4N) mod n for each d of a perfect difference set, so any two
// cards share exactly one symbol. Every set of one size has the same cards in the same order with the same
// symbol at each place, whatever its pictures, as online peers with different decks need. A mixed set is the
// union of one image set's five sizes.
//
// The numbering puts three different shared symbols on the first lesson's pairs, and those are drawn large.
#include "content/config/card_set_types.h"

#include <functional>
#include <vector>

namespace CardSetCatalogue {

// 3, 4, 5, 6 and 8: the symbol counts a card can have.
const std::vector<int>& SymbolCounts();
// The image indices on card number `number` of a set with `symbolsPerCard` symbols; empty for another count.
std::vector<int> SymbolsOf(int symbolsPerCard, int number);
// How many cards (and symbols) a set of that count has; 0 for another count.
int CardCount(int symbolsPerCard);
// The image set of a card set, and its symbols per card (0 for a mixed set).
eImageSet ImageSetOf(eCardSet set);
int SymbolsPerCardOf(eCardSet set);
// "Card_8_Classic_004".
std::string CardName(int symbolsPerCard, eImageSet imageSet, int number);

std::vector<CardDesign> Designs(eCardSet set);
// Every card set of the game, each building its templates from the image set that `images` gives.
CardSetData Generate(const std::function<const ImageDefinitionData*(eImageSet)>& images);

}  // namespace CardSetCatalogue

// The card-set table that decks are dealt from.
namespace CardSets {

// The game configuration publishes its `_cardSets` table as it loads; a test may publish one of its own.
void Publish(CardSetData* table);
// The set of that type, or none with an error logged.
CardSet* Get(eCardSet set);
// The largest set's card count, at least 1.
int GetMaxCardSetCount();

}  // namespace CardSets
