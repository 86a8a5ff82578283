/*
 * Lists the fields of decks and medals for the type system and works out what the collection
 * screens ask of them: localised names and pictures, rewards, content warnings and how to unlock
 * them. A deck looks up its chapter and image set in the game data on request. A medal's tiers
 * point back at their medal, so each copy or move ends in ConfigureTiers. Unlock messages are
 * returned by reference to a list that later calls refill, so a caller that wants to keep them
 * should copy them.
 */
#include "content/collections/collectable_deck.h"

#include "content/collections/reward_manager.h"
#include "content/config/card_set_data.h"
#include "content/config/chapter.h"
#include "content/config/content_text.h"
#include "content/config/game_data.h"
#include "content/medals/medals_progress_manager.h"

void CollectableDeck::Locale::Describe(TypeBuilder<Locale>& type) {
    type.Field("_preview", &Locale::_preview);
    type.Field("_tinRender", &Locale::_tinRender);
    type.Field("_lidRender", &Locale::_lidRender);
}

// `_foundChapter` is left out on purpose: it is a result remembered at run time, not content.
void CollectableDeck::Describe(TypeBuilder<CollectableDeck>& type) {
    type.Base<CollectionItem>();
    type.Field("_descriptionLocNode", &CollectableDeck::_descriptionLocNode);
    type.Field("_imageSetType", &CollectableDeck::_imageSetType);
    type.Field("_colorTitle", &CollectableDeck::_colorTitle);
    type.Field("_colorSubtitle", &CollectableDeck::_colorSubtitle);
    type.Field("_colorBackground", &CollectableDeck::_colorBackground);
    type.Field("_cardPreviewSmall", &CollectableDeck::_cardPreviewSmall);
    type.Field("_cardPreviewMedium", &CollectableDeck::_cardPreviewMedium);
    type.Field("_cardPreviewLarge", &CollectableDeck::_cardPreviewLarge);
    type.Field("_tinBaseRender", &CollectableDeck::_tinBaseRender);
    type.Field("_localeQuibbo", &CollectableDeck::_localeQuibbo);
    type.Field("_localeMarvik", &CollectableDeck::_localeMarvik);
    type.Field("_completionRewards", &CollectableDeck::_completionRewards);
    type.Field("_associatedChapter", &CollectableDeck::_associatedChapter);
}

std::string CollectableDeck::_pDescription() const {
    return ContentText::Localised(_descriptionLocNode);
}

const ImageDefinitionData* CollectableDeck::_pImageDefinitionData() const {
    return GameData::GetImageDefinitionData(_imageSetType, true);
}

// Missing image set data counts as 0 symbols, the same answer as an empty set.
int CollectableDeck::_pNumSymbolsTotal() const {
    const ImageDefinitionData* data = _pImageDefinitionData();
    return data ? static_cast<int>(data->_imageDefinition.size()) : 0;
}

// There are two sets of pictures: whatever is not the Marvik locale gets the Quibbo ones, here and
// in the two methods below.
const std::string& CollectableDeck::_pPreviewForCurrentLocale() const {
    return GameData::IsMarvikLocale() ? _localeMarvik._preview : _localeQuibbo._preview;
}

const std::string& CollectableDeck::_pTinRenderForCurrentLocale() const {
    return GameData::IsMarvikLocale() ? _localeMarvik._tinRender : _localeQuibbo._tinRender;
}

const std::string& CollectableDeck::_pTinLidRenderForCurrentLocale() const {
    return GameData::IsMarvikLocale() ? _localeMarvik._lidRender : _localeQuibbo._lidRender;
}

// The chapter set in the content wins, then the one remembered from an earlier search, then the
// first chapter whose `_deck` is this deck. A set id is looked up as it stands, with no search to
// fall back on. A search that finds nothing is not remembered, so the next call searches again.
const Chapter* CollectableDeck::_pAssociatedChapter() const {
    if (!_associatedChapter.empty()) return GameData::GetChapter(_associatedChapter);
    if (!_foundChapter.empty()) return GameData::GetChapter(_foundChapter);
    if (const auto* chapters = GameData::_pChapters())
        for (const Chapter& chapter : *chapters)
            if (chapter._deck == _id) {
                // The id is kept rather than the pointer, so later calls look the chapter up in
                // whatever game data is then loaded.
                _foundChapter = chapter._id;
                return &chapter;
            }
    return nullptr;
}

// Each definition appends its displays to the same list, so they come out in the order the rewards
// are listed.
std::vector<RewardDisplay> CollectableDeck::GetCompletionRewardDisplays() const {
    std::vector<RewardDisplay> displays;
    for (const CollectionItemRewardDefinition& definition : _completionRewards)
        definition.GetRewardDisplays(displays, eRewardSource::DECK_COMPLETE);
    return displays;
}

// The general messages are filled in first and the chapter's is added after them. A deck owned by
// default gets no chapter message, as there is nothing to complete for it. The chapter is found by
// its `_deck` alone; `_associatedChapter` plays no part here.
const std::vector<std::pair<std::string, eCallToActionArea>>& CollectableDeck::GetUnlockMessagesAndCTAs() const {
    FillUnlockMessagesAndCTAs();
    auto& list = UnlockMessageAndCTAList();
    if (_ownedByDefault) return list;
    if (const auto* chapters = GameData::_pChapters())
        for (const Chapter& chapter : *chapters)
            if (chapter._deck == _id) {
                const std::string text = ContentText::Localised("UnlockMessage.CompleteChapter");
                list.emplace_back(ContentText::ReplaceAll(text, "{CHAPTER_NAME}", chapter._pName()),
                                  ChapterCallToActionArea(chapter._id));
                // One message is enough, even if a second chapter names the same deck.
                break;
            }
    return list;
}

// Adds one line for each unset field after the base item's own warnings. With the prefix "Deck: ",
// a missing Marvik lid reads "Deck: Marvik Locale: _lidRender is not set". `_associatedChapter` is
// not checked, since leaving it empty is allowed.
void CollectableDeck::GetWarnings(std::vector<std::string>& warnings, const std::string& prefix) const {
    CollectionItem::GetWarnings(warnings, prefix);
    auto require = [&](const std::string& start, std::string_view field, bool isSet) {
        if (!isSet) warnings.push_back(start + std::string(field) + " is not set");
    };
    require(prefix, "_descriptionLocNode", !_descriptionLocNode.empty());
    require(prefix, "_cardPreviewSmall", !_cardPreviewSmall.empty());
    require(prefix, "_cardPreviewMedium", !_cardPreviewMedium.empty());
    require(prefix, "_cardPreviewLarge", !_cardPreviewLarge.empty());
    require(prefix, "_tinBaseRender", !_tinBaseRender.empty());
    require(prefix, "_colorTitle", _colorTitle._pIsSet());
    require(prefix, "_colorSubtitle", _colorSubtitle._pIsSet());
    require(prefix, "_colorBackground", _colorBackground._pIsSet());
    // The pairs hold pointers, so the locales are checked in place and not copied.
    for (const auto& [locale, name] :
         {std::pair{&_localeQuibbo, "Quibbo Locale: "}, {&_localeMarvik, "Marvik Locale: "}}) {
        require(prefix + name, "_preview", !locale->_preview.empty());
        require(prefix + name, "_tinRender", !locale->_tinRender.empty());
        require(prefix + name, "_lidRender", !locale->_lidRender.empty());
    }
    for (size_t i = 0; i < _completionRewards.size(); ++i)
        _completionRewards[i].GetWarnings(warnings, prefix + "Rewards[" + std::to_string(i) + "]: ");
}

void MedalCriteria::Describe(TypeBuilder<MedalCriteria>& type) {
    type.Field("_type", &MedalCriteria::_type);
    type.Field("_tournamentPlace", &MedalCriteria::_tournamentPlace);
    type.Field("_tournamentSeason", &MedalCriteria::_tournamentSeason);
    type.Field("_boss", &MedalCriteria::_boss);
    type.Field("_gameRules", &MedalCriteria::_gameRules);
    type.Field("_collectionItemType", &MedalCriteria::_collectionItemType);
}

// `_pTier` and `_pParentMedal` are not listed, so tiers read through these fields lack both until
// ConfigureTiers runs.
void MedalTier::Describe(TypeBuilder<MedalTier>& type) {
    type.Field("_nameLocNode", &MedalTier::_nameLocNode);
    type.Field("_targetCount", &MedalTier::_targetCount);
    type.Field("_rewards", &MedalTier::_rewards);
}

void Medal::Describe(TypeBuilder<Medal>& type) {
    type.Base<CollectionItem>();
    type.Field("_medalCriteria", &Medal::_medalCriteria);
    type.Field("_showProgress", &Medal::_showProgress);
    type.Field("_tiers", &Medal::_tiers);
}

// A medal goes by the name of its first tier, and has an empty name without tiers.
std::string Medal::_pName() const {
    return _tiers.empty() ? std::string() : ContentText::Localised(_tiers.front()._nameLocNode);
}

// A tier's number is its place in the list, from 0. Run this again whenever tiers are added,
// reordered or replaced: a new tier starts with no medal, and one taken from another medal still
// points there.
void Medal::ConfigureTiers() {
    for (size_t i = 0; i < _tiers.size(); ++i) {
        _tiers[i]._pTier = static_cast<eMedalTier>(i);
        _tiers[i]._pParentMedal = this;
    }
}

Medal::Medal(const Medal& other)
    : CollectionItem(other),
      _medalCriteria(other._medalCriteria),
      _showProgress(other._showProgress),
      _tiers(other._tiers) {
    // The copied tiers still point at `other`, which may be gone before this medal is.
    ConfigureTiers();
}

// The base item has no move of its own: it is copied, and the medal's own parts are moved.
Medal::Medal(Medal&& other) noexcept
    : CollectionItem(static_cast<const CollectionItem&>(other)),
      _medalCriteria(other._medalCriteria),
      _showProgress(other._showProgress),
      _tiers(std::move(other._tiers)) {
    // Moving the list hands over the same tiers, whose pointers still name the old medal. As the
    // move is noexcept, a growing std::vector of medals moves them instead of copying them.
    ConfigureTiers();
}

Medal& Medal::operator=(const Medal& other) {
    if (this == &other) return *this;
    CollectionItem::operator=(other);
    _medalCriteria = other._medalCriteria;
    _showProgress = other._showProgress;
    _tiers = other._tiers;
    ConfigureTiers();
    return *this;
}

Medal& Medal::operator=(Medal&& other) noexcept {
    // Moving a list onto itself may leave it emptied, so self-assignment stops here.
    if (this == &other) return *this;
    CollectionItem::operator=(static_cast<const CollectionItem&>(other));
    _medalCriteria = other._medalCriteria;
    _showProgress = other._showProgress;
    _tiers = std::move(other._tiers);
    ConfigureTiers();
    return *this;
}

namespace {

// Where the deed of a medal's criteria is done.
eCallToActionArea MedalArea(const MedalCriteria& criteria) {
    using A = eCallToActionArea;
    switch (criteria._pType()) {
        case eMedalCriteria::DEFEAT_BOSS: {
            // Relies on the five chapter areas following one another in the order of the bosses:
            // boss 0 gives CHAPTER_QUIBBYSVILLAGE itself, boss 3 the area three after it, and boss
            // 5 gives NONE. Reordering either enum sends players to the wrong chapter.
            const int boss = EnumInt(criteria._pBoss());
            return boss >= 0 && boss <= 4 ? static_cast<A>(EnumInt(A::CHAPTER_QUIBBYSVILLAGE) + boss) : A::NONE;
        }
        case eMedalCriteria::COMPLETE_DAILY_QUESTS: return A::DAILY_QUESTS;
        case eMedalCriteria::OPEN_VAULT_CHESTS: return A::TREASURE_VAULT;
        case eMedalCriteria::DO_DAILY_SPINS: return A::DAILY_SPIN;
        case eMedalCriteria::PLAY_DAILY_PUZZLE: return A::DAILY_PUZZLE;
        case eMedalCriteria::MAKE_STAR_SHOP_PURCHASES: return A::STAR_SHOP;
        case eMedalCriteria::PLAY_ONLINE_GAME_MODE: return A::ONLINE;
        case eMedalCriteria::ADD_FRIENDS:
        case eMedalCriteria::PLAY_AGAINST_FRIENDS: return A::FRIENDS;
        case eMedalCriteria::COMPLETE_DECKS: return A::DECKS;
        case eMedalCriteria::UNLOCK_COLLECTION_ITEMS:
            switch (criteria._pCollectionItemType()) {
                case eCollectionType::AVATAR: return A::AVATARS;
                case eCollectionType::FRAME: return A::FRAMES;
                case eCollectionType::BANNER: return A::BANNERS;
                case eCollectionType::SOCIAL_EMOJI: return A::EMOJIS;
                case eCollectionType::SOCIAL_PHRASE: return A::CHAT_PHRASES;
                case eCollectionType::SOCIAL_CHAT_STYLE: return A::CHAT_STYLES;
                case eCollectionType::SOCIAL_FX: return A::FX;
                case eCollectionType::DECK: return A::DECKS;
                case eCollectionType::MEDAL: return A::MEDALS;
            }
            // Reached for an item kind that has no case above.
            return A::NONE;
        default: return A::NONE;
    }
}

}  // namespace

// The list is cleared first, so repeated calls still give one pair.
const std::vector<std::pair<std::string, eCallToActionArea>>& Medal::GetUnlockMessagesAndCTAs() const {
    auto& list = UnlockMessageAndCTAList();
    list.clear();
    // The first tier's target is used however far the player has come; a medal without tiers asks
    // for 1.
    const int target = _tiers.empty() ? 1 : _tiers.front()._pTargetCount();
    list.emplace_back(GetCriteriaMessage(_medalCriteria, target), MedalArea(_medalCriteria));
    return list;
}

// Uses this tier's own target. With tiers at 5 and 20, the second asks for 20, while the medal's
// unlock message asks for 5.
std::string MedalTier::_pCriteriaMessage() const {
    return _pParentMedal ? GetCriteriaMessage(_pParentMedal->_pMedalCriteria(), _targetCount) : std::string();
}
