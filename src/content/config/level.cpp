/*
 * Describes a level's members to the type system and answers questions about the level from those
 * members and the loaded configuration. Describe ties the served members to the short keys that
 * RemoteValues looks up. Card set, image set and deck come from a chain of lookups starting at
 * _cardSet, run afresh on each call, with null or INVALID standing for a missing link. Prices and
 * pay come from lists indexed by stars or undo count, through one bounds-checked helper. Questions
 * about a level's place need its chapter and index to be set first; until then there is no
 * previous level and no final one.
 */
#include "content/config/level.h"

#include "content/collections/collection_datas.h"
#include "content/config/card_set_data.h"
#include "content/config/chapter.h"
#include "content/config/content_text.h"
#include "content/config/game_data.h"
#include "content/config/remote_key.h"

void Level::Sticker::Describe(TypeBuilder<Sticker>& type) {
    type.Field("_imageSet", &Sticker::_imageSet);
    // The attribute carries the described name of the sibling member above, so the two strings
    // must change together.
    type.Field("_imageId", &Sticker::_imageId).Attribute(ImageDefinitionIDAttribute("_imageSet"));
}

const ImageDefinition* Level::Sticker::_pImageDefinition() const {
    // Both halves are needed to name a symbol: a set with an empty id counts as unset, and so does
    // an id without a set.
    if (_imageSet == eImageSet::INVALID || _imageId.empty()) return nullptr;
    return GameData::GetImageDefinition(_imageSet, _imageId);
}

// The short keys are the contract with the served rows: if one is renamed here alone, a row that
// uses the old key no longer reaches its member. Two members given the same key would both be
// offered the same served value.
void Level::Describe(TypeBuilder<Level>& type) {
    type.Field("_cardSet", &Level::_cardSet).Attribute(RemoteKey("CaSe"));
    type.Field("_levelType", &Level::_levelType).Attribute(RemoteKey("LeTy"));
    type.Field("_miniGameType", &Level::_miniGameType).Attribute(RemoteKey("RoMgTy"));
    type.Field("_roundTime", &Level::_roundTime).Attribute(RemoteKey("RoTi"));
    type.Field("_memoryMatchNumCards", &Level::_memoryMatchNumCards)
        .Attribute(RemoteKey("RoMgMmNc"))
        .Attribute(SnappingSliderAttribute({8, 12, 16, 24}));
    type.Field("_memoryMatchScorePerCard", &Level::_memoryMatchScorePerCard).Attribute(RemoteKey("RoMgMmSpC"));
    type.Field("_memoryMatchBonusPercentage", &Level::_memoryMatchBonusPercentage).Attribute(RemoteKey("RoMgMmRtP"));
    type.Field("_matchesToWin", &Level::_matchesToWin).Attribute(RemoteKey("MaToWi"));
    type.Field("_extraTimePerMatch", &Level::_extraTimePerMatch).Attribute(RemoteKey("ExTiPeMa"));
    // Not marked MATCH, so serving cannot change its length. With the default 2, 2, 2, 2, 1000, a
    // served 3, 3 gives 3, 3, 2, 2, 1000.
    type.Field("_symbolCounts", &Level::_symbolCounts).Attribute(RemoteKey("SyCo"));
    type.Field("_fastMatchTime", &Level::_fastMatchTime).Attribute(RemoteKey("FaMaTi"));
    type.Field("_isAI", &Level::_isAI).Attribute(RemoteKey("IsAI"));
    type.Field("_aiPlayerID", &Level::_aiPlayerID).Attribute(RemoteKey("AiPlID"));
    type.Field("_aiSpeedModifier", &Level::_aiSpeedModifier).Attribute(RemoteKey("AiSpMo"));
    type.Field("_starScores", &Level::_starScores).Attribute(RemoteKey("StSc"));
    type.Field("_coinCosts", &Level::_coinCosts).Attribute(RemoteKey("CoCo"));
    type.Field("_coinRewards", &Level::_coinRewards).Attribute(RemoteKey("CoRe"));
    // MATCH lets the served list decide how many undos have a price, because GetUndoCost treats
    // the end of the list as the limit: a served 50, 100 prices counts 0 and 1 and gives -1 from 2
    // on.
    type.Field("_undoCosts", &Level::_undoCosts).Attribute(RemoteKey("UnCo", RemoteKey::MATCH));
    type.Field("_topCardRotationSpeed", &Level::_topCardRotationSpeed).Attribute(RemoteKey("ToCaRoSp"));
    type.Field("_bottomCardRotationSpeed", &Level::_bottomCardRotationSpeed).Attribute(RemoteKey("BoCaRoSp"));
    type.Field("_topCardRotateClockwise", &Level::_topCardRotateClockwise).Attribute(RemoteKey("ToCaRoCl"));
    type.Field("_bottomCardRotateClockwise", &Level::_bottomCardRotateClockwise).Attribute(RemoteKey("BoCaRoCl"));
    type.Field("_topCardRotatingSymbols", &Level::_topCardRotatingSymbols).Attribute(RemoteKey("ToCaRoSy"));
    type.Field("_bottomCardRotatingSymbols", &Level::_bottomCardRotatingSymbols).Attribute(RemoteKey("BoCaRoSy"));
    type.Field("_topCardSymbolRotationSpeed", &Level::_topCardSymbolRotationSpeed).Attribute(RemoteKey("ToCaSyRoSp"));
    type.Field("_bottomCardSymbolRotationSpeed", &Level::_bottomCardSymbolRotationSpeed)
        .Attribute(RemoteKey("BoCaSyRoSp"));
    type.Field("_topCardSymbolRotationDirection", &Level::_topCardSymbolRotationDirection)
        .Attribute(RemoteKey("ToCaSyRoDi"));
    type.Field("_bottomCardSymbolRotationDirection", &Level::_bottomCardSymbolRotationDirection)
        .Attribute(RemoteKey("BoCaSyRoDi"));
    type.Field("_topCardPulsingSymbols", &Level::_topCardPulsingSymbols).Attribute(RemoteKey("ToCaPuSy"));
    type.Field("_bottomCardPulsingSymbols", &Level::_bottomCardPulsingSymbols).Attribute(RemoteKey("BoCaPuSy"));
    type.Field("_topCardSymbolPulseSpeed", &Level::_topCardSymbolPulseSpeed).Attribute(RemoteKey("ToCaSyPuSp"));
    type.Field("_bottomCardSymbolPulseSpeed", &Level::_bottomCardSymbolPulseSpeed).Attribute(RemoteKey("BoCaSyPuSp"));
    type.Field("_hardLevel", &Level::_hardLevel).Attribute(RemoteKey("HaLe"));
    // Without a RemoteKey, ApplyMarked passes over this member and served rows leave it alone; the
    // same holds for _postLevelComic below.
    type.Field("_colorBG", &Level::_colorBG);
    // Under MATCH an empty served list is meaningful too: it removes every reward.
    type.Field("_completionRewardIDs", &Level::_completionRewardIDs)
        .Attribute(RemoteKey("CoReId", RemoteKey::MATCH))
        .Attribute(RewardIDAttribute());
    type.Field("_postLevelComic", &Level::_postLevelComic);
    type.Field("_unlockFeatures", &Level::_unlockFeatures).Attribute(RemoteKey("UnFe", RemoteKey::MATCH));
    type.Field("_offerRVRewardsMultiplier", &Level::_offerRVRewardsMultiplier).Attribute(RemoteKey("OfRvReMu"));
}

const CardSet* Level::_pCardSetData() const {
    return GameData::GetCardSet(_cardSet);
}

eImageSet Level::_pImageSet() const {
    const CardSet* set = _pCardSetData();
    return set ? set->_imageSet : eImageSet::INVALID;
}

const CollectableDeck* Level::_pDeck() const {
    const CollectionDatas* collections = GameData::_pCollections();
    // The collections are tested before their decks, as either may be absent. A level without a
    // card set still searches, with INVALID as the image set.
    if (!collections || !collections->_pDecks()) return nullptr;
    return collections->_pDecks()->GetDeckForImageSet(_pImageSet());
}

namespace {

// Gives the caller's own answer for an index outside the list, so short or empty lists need no
// special handling. With 0, 10, 20, 30, index 3 gives 30, while 4 and -1 give outside.
int At(const std::vector<int>& list, int index, int outside) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return outside;
    return list[static_cast<size_t>(index)];
}

}  // namespace

int Level::GetCoinCost(int stars) const {
    return At(_coinCosts, stars, 0);
}

int Level::GetCoinRewards(int stars) const {
    return At(_coinRewards, stars, 0);
}

// A count past the list gives -1 rather than 0 because 0 is a valid price: with the default 0, 0,
// 0, counts 0 to 2 are free and count 3 gives -1.
int Level::GetUndoCost(int count) const {
    return At(_undoCosts, count, -1);
}

// Stays within the chapter: index 0 gives none, and so does the unlinked index -1. The result
// points into the list that _pLevels() gives, so it must not be kept past a change to that list.
const Level* Level::GetPreviousLevel() const {
    if (_levelIndex <= 0 || !_parentChapter) return nullptr;
    const auto& levels = _parentChapter->_pLevels();
    // Catches an index that does not fit the list: with 2 levels, index 3 would ask for element 2
    // and gets none.
    if (static_cast<size_t>(_levelIndex - 1) >= levels.size()) return nullptr;
    return &levels[static_cast<size_t>(_levelIndex - 1)];
}

// Compares the size with the index plus one, as indexes start at 0: in a chapter of 10 levels,
// index 9 passes and index 8 does not.
bool Level::IsFinalLevelInChapter() const {
    return _parentChapter && static_cast<int>(_parentChapter->_pLevels().size()) == _levelIndex + 1;
}

// A goal of 0 takes the plural. The number goes in after localising, so the lookup sees the stored
// text with its placeholder intact.
std::string Objective::GetDescription(int goalCount) const {
    const std::string text = ContentText::Localised(goalCount == 1 ? _descriptionSingular : _descriptionPlural);
    return ContentText::ReplaceAll(text, "{0}", std::to_string(goalCount));
}

// None of these members carries a RemoteKey, so ApplyMarked over an Objective changes nothing.
void Objective::Describe(TypeBuilder<Objective>& type) {
    type.Field("_objectiveType", &Objective::_objectiveType);
    type.Field("_descriptionSingular", &Objective::_descriptionSingular);
    type.Field("_descriptionPlural", &Objective::_descriptionPlural);
}

void ObjectiveData::Describe(TypeBuilder<ObjectiveData>& type) {
    type.Field("_Objective", &ObjectiveData::_Objective);
}
