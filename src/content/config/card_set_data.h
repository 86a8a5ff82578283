#pragma once
// The symbol pictures of the image sets and the card sets dealt from them.
//
// An image set is 57 symbols picked round a theme (assets/data/image_sets.json): each has an id, a picture, a main
// colour and categories, and from the colour and categories follow the objectives that a match on it counts for.
// The card sets are generated, not drawn: card i of a set of n cards holds the symbols (d + i) mod n for each d of
// a difference set, so any two cards of a plain set share exactly one symbol, and all sets of one size have the
// same card order and the same symbol at the same place. A mixed set is the union of an image set's five sizes.
#include "content/config/game_enums.h"
#include "platform/base/describe.h"

#include <memory>
#include <string>
#include <vector>

// One symbol picture.
struct ImageDefinition {
    std::string _id;
    std::string _sprite;        // picture name
    std::string _spriteButton;  // its silhouette, for outlines and tap areas
    std::vector<eObjective> _matchingObjectives;
    // The authored colour and categories the objectives follow from.
    std::string _colour;
    std::vector<std::string> _categories;

    const std::string& _pID() const { return _id; }
    const std::string& _pSprite() const { return _sprite; }
    const std::string& _pSpriteButton() const { return _spriteButton; }
    const std::vector<eObjective>& _pMatchingObjectives() const { return _matchingObjectives; }

    static void Describe(TypeBuilder<ImageDefinition>& type);
};

// The symbols of one image set.
struct ImageDefinitionData {
    eImageSet _imageSet = eImageSet::INVALID;
    std::string _name;  // the asset's name, as messages give it
    std::string _theme;
    std::vector<ImageDefinition> _imageDefinition;

    eImageSet _pImageSet() const { return _imageSet; }
    const std::vector<ImageDefinition>& _pImageDefinitions() const { return _imageDefinition; }
    // The position of the first definition with that id; -1 when there is none.
    int GetIndexOf(const std::string& id) const;
    // All ids in definition order (sorted when asked), built on first request and then kept as they are.
    const std::vector<std::string>& GetIDsArray(bool sortAlphabetically = false) const;

    static void Describe(TypeBuilder<ImageDefinitionData>& type);

private:
    mutable std::vector<std::string> _idsArray;
};

// The symbol ids that one card set uses, in symbol-index order.
struct ImageRemap {
    std::vector<std::string> _ids;
    const std::vector<std::string>& _pIDs() const { return _ids; }
    static void Describe(TypeBuilder<ImageRemap>& type);
};

struct ImageRemapData {
    eCardSet _cardSet = eCardSet::INVALID;
    ImageRemap _imageRemap;
    std::string _outputFileName;

    eCardSet _pCardSet() const { return _cardSet; }
    const ImageRemap& _pImageRemap() const { return _imageRemap; }
    const std::string& _pOutputFilename() const { return _outputFileName; }
    static void Describe(TypeBuilder<ImageRemapData>& type);
};

// One card of a set: its name and the symbols it holds, by index into the image set and by id.
struct CardTemplate {
    std::string _name;  // "Card_8_Classic_004"
    std::vector<int> _imageIndices;
    std::vector<std::string> _symbolIds;
    int _symbolsPerCard() const { return static_cast<int>(_imageIndices.size()); }
};

struct CardSet {
    eCardSet _cardSetType = eCardSet::INVALID;
    eImageSet _imageSet = eImageSet::INVALID;
    std::vector<CardTemplate> _cards;

    eCardSet _pCardSetType() const { return _cardSetType; }
    eImageSet _pImageSet() const { return _imageSet; }
    const std::vector<CardTemplate>& _pCards() const { return _cards; }
};

// How cards of one size are generated: n cards over n symbols, each holding (d + i) mod n.
struct CardSetDifferences {
    int _symbolsPerCard = 0;
    int _n = 0;
    std::vector<int> _d;
    static void Describe(TypeBuilder<CardSetDifferences>& type);
};

struct CardSetData {
    std::vector<CardSet> _cardSets;
    const std::vector<CardSet>& _pCardSets() const { return _cardSets; }
    // The longest card list of any set, and at least 1.
    int GetMaxCardSetCount() const;
};

namespace CardSets {

// The image set and the symbols a card of a card set (0 for a mixed set).
eImageSet ImageSetOf(eCardSet set);
int SymbolsPerCardOf(eCardSet set);
bool IsMixed(eCardSet set);

// The cards of one size: names, indices and the symbol ids of `images` at those indices.
std::vector<CardTemplate> Generate(const CardSetDifferences& differences, const ImageDefinitionData& images);
// Every card set of the enumeration, from the difference table and the image sets; the remap of each set lists the
// symbol ids it uses.
void GenerateAll(const std::vector<CardSetDifferences>& table, const std::vector<ImageDefinitionData>& images,
                 CardSetData& cardSets, std::vector<ImageRemapData>& remaps);

// The objectives a symbol of this colour and these categories counts for, in the image set it belongs to.
std::vector<eObjective> ObjectivesFor(eImageSet set, const std::string& colour,
                                      const std::vector<std::string>& categories);

}  // namespace CardSets
