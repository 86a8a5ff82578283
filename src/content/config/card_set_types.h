#pragma once
// The records that describe the game's cards: which image sets and card sets exist, the symbol pictures of an
// image set, the symbol ids that a card set uses, and the authoring table a designer checks a set with.
//
// A card set is a list of card templates. Each template is a card object (a `Card` with its symbols) built the
// first time the set is asked for its cards, and kept, inactive, for the rest of the run; the deck holds these
// templates and the in-game screen deals copies of them.
#include "platform/base/enum.h"
#include "platform/base/ref.h"

#include <string>
#include <vector>

class Card;
class SceneObject;

// The values are stored in content data and exchanged online: keep them.
QUIBBO_ENUM(eImageSet, int, INVALID = -1, CLASSIC = 0, FARMYARD = 1, WOODLAND = 2, SAFARI = 3, OCEAN = 4, SEASIDE = 5,
            PLAYTIME = 6, FAIRYTALE = 7, NIGHTTIME = 8, WIZARDRY = 9, HALLOWEEN = 10, MAX = 11)

QUIBBO_ENUM(eCardSet, int, INVALID = -1, CLASSIC_3 = 0, CLASSIC_4, CLASSIC_5, CLASSIC_6, CLASSIC_8, FARMYARD_3,
            FARMYARD_4, FARMYARD_5, FARMYARD_6, FARMYARD_8, WOODLAND_3, WOODLAND_4, WOODLAND_5, WOODLAND_6, WOODLAND_8,
            SAFARI_3, SAFARI_4, SAFARI_5, SAFARI_6, SAFARI_8, OCEAN_3, OCEAN_4, OCEAN_5, OCEAN_6, OCEAN_8, SEASIDE_3,
            SEASIDE_4, SEASIDE_5, SEASIDE_6, SEASIDE_8, PLAYTIME_3, PLAYTIME_4, PLAYTIME_5, PLAYTIME_6, PLAYTIME_8,
            FAIRYTALE_3, FAIRYTALE_4, FAIRYTALE_5, FAIRYTALE_6, FAIRYTALE_8, NIGHTTIME_3, NIGHTTIME_4, NIGHTTIME_5,
            NIGHTTIME_6, NIGHTTIME_8, WIZARDRY_3, WIZARDRY_4, WIZARDRY_5, WIZARDRY_6, WIZARDRY_8, CLASSIC_34568 = 50,
            FARMYARD_34568, WOODLAND_34568, SAFARI_34568, OCEAN_34568, HALLOWEEN_3 = 55, HALLOWEEN_4, HALLOWEEN_5,
            HALLOWEEN_6, HALLOWEEN_8, HALLOWEEN_34568 = 60, MAX = 61)

// One symbol picture of an image set.
struct ImageDefinition {
    std::string _id;  // unique within its image set; the id that card symbols carry
    std::string _sprite;
    std::string _spriteButton;             // the silhouette, used as outline and tap area
    std::vector<int> _matchingObjectives;  // `eObjective` values

    const std::string& _pID() const { return _id; }
    const std::string& _pSprite() const { return _sprite; }
    const std::string& _pSpriteButton() const { return _spriteButton; }
    const std::vector<int>& _pMatchingObjectives() const { return _matchingObjectives; }
};

// The symbol pictures of one image set.
class ImageDefinitionData {
public:
    eImageSet _imageSet = eImageSet::INVALID;
    std::vector<ImageDefinition> _imageDefinition;

    eImageSet _pImageSet() const { return _imageSet; }
    const std::vector<ImageDefinition>& _pImageDefinitions() const { return _imageDefinition; }
    // The position of the first definition with that id; -1 when there is none.
    int GetIndexOf(const std::string& id) const;
    // Every id in definition order (sorted when asked), built once: later calls give the same array.
    const std::vector<std::string>& GetIDsArray(bool sortAlphabetically);

private:
    std::vector<std::string> _idsArray;
};

struct ImageRemap {
    std::vector<std::string> _ids;
    const std::vector<std::string>& _pIDs() const { return _ids; }
};

// The symbol ids that one card set uses.
struct ImageRemapData {
    eCardSet _cardSet = eCardSet::INVALID;
    ImageRemap _imageRemap;
    std::string _outputFileName;  // for the authoring tools; play never reads it

    eCardSet _pCardSet() const { return _cardSet; }
    const ImageRemap& _pImageRemap() const { return _imageRemap; }
    const std::string& _pOutputFilename() const { return _outputFileName; }
};

// One card of a set: its name and its symbols, as image indices into the set's image definitions.
struct CardDesign {
    std::string name;
    std::vector<int> imageIndices;
    // Symbols that the packing makes the largest on this card (the first lesson's pairs).
    std::vector<int> largeIndices;
};

class CardSet {
public:
    eCardSet _cardSetType = eCardSet::INVALID;
    eImageSet _imageSet = eImageSet::INVALID;

    eCardSet _pCardSetType() const { return _cardSetType; }
    eImageSet _pImageSet() const { return _imageSet; }

    // The card templates, built on first use from the designs and the image set's pictures. An entry may be
    // none when its object is gone.
    const std::vector<Ref<SceneObject>>& _pCards();
    // The `Card` of each template in array order, skipping empty entries and templates without one.
    std::vector<Ref<Card>> GetCardsFromSceneObjects();

    // What the templates are built from; set before the first `_pCards`.
    std::vector<CardDesign> _designs;
    const ImageDefinitionData* _images = nullptr;

private:
    std::vector<Ref<SceneObject>> _cards;
    bool _built = false;
};

class CardSetData {
public:
    std::vector<CardSet> _cardSets;

    std::vector<CardSet>& _pCardSets() { return _cardSets; }
    // The largest number of cards of any set, and at least 1; it sizes the decks.
    int GetMaxCardSetCount() const;
};

// The authoring table for designing a set by hand: which image indices each card carries.
struct CardDefinition {
    std::vector<int> _imageIndices;

    std::vector<int>& _pImageIndices() { return _imageIndices; }
    void InitialiseImageIndicesArray(int size) { _imageIndices.assign(size > 0 ? size : 0, 0); }
    // 0 outside the array.
    int GetImageIndex(int position) const;
};

class CardDefinitionData {
public:
    int _imagesPerCard = 8;
    int _numberOfCards = 57;
    std::vector<CardDefinition> _cardDefinition;

    int _pImagesPerCard() const { return _imagesPerCard; }
    std::vector<CardDefinition>& _pCardDefinition() { return _cardDefinition; }
    void ResetAll();
    // Checks the table and logs what is wrong with it; gives the number of errors.
    int Verify() const;
};
