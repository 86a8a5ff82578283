/*
 * Answers questions about one item from three sources: its own content fields, the player's
 * records behind a single static pointer, and GameData for collections and event seasons. The
 * records may not be installed and the collections may be null, and both cases are handled with a
 * fallback. Placements decide most of the rest: whether the shop shows an item, whether computer
 * opponents may use it, and which unlock texts it gets. GetWarnings builds on these answers to
 * check the content.
 */
#include "content/collections/collection_item.h"

#include "content/collections/collection_datas.h"
#include "content/config/content_text.h"
#include "content/config/game_data.h"
#include "core/utilities/text_compare.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/frame/ui_data.h"

#include <algorithm>
#include <cctype>

// Neither the kind nor ownership is a field: the derived struct fixes the kind through
// _pCollectionType, and ownership belongs to the records.
void CollectionItem::Describe(TypeBuilder<CollectionItem>& type) {
    type.Field("_id", &CollectionItem::_id);
    type.Field("_nameLocNode", &CollectionItem::_nameLocNode);
    type.Field("_hiddenIfNotOwned", &CollectionItem::_hiddenIfNotOwned);
    type.Field("_ownedByDefault", &CollectionItem::_ownedByDefault);
    type.Field("_rarity", &CollectionItem::_rarity);
    type.Field("_coinCost", &CollectionItem::_coinCost);
    type.Field("_spriteAssetRef", &CollectionItem::_spriteAssetRef);
    type.Field("_rewardPlacements", &CollectionItem::_rewardPlacements);
    type.Field("_categoryID", &CollectionItem::_categoryID);
}

// Looks for the text at every start in _id, never in the displayed name. A search of 3 characters
// in an id of 6 is tried at starts 0 to 3. An empty search compares two empty strings at start 0.
// The sum in the loop's condition avoids an unsigned subtraction, which would wrap for a search
// longer than the id.
bool CollectionItem::MatchesSearch(std::string_view search) const {
    if (search.size() > _id.size()) return false;
    for (size_t at = 0; at + search.size() <= _id.size(); ++at)
        if (Utils::EqualsIgnoringCase(std::string_view(_id).substr(at, search.size()), search)) return true;
    return false;
}

std::string CollectionItem::_pName() const {
    return ContentText::Localised(_nameLocNode);
}

// Returns a reference to the pointer itself, so that SetRecords can assign through it. Being a
// local static, it is null from the first call on, even if that comes during the start-up of other
// static objects. All kinds of item share it.
ICollectionItemRecords*& CollectionItem::Records() {
    static ICollectionItemRecords* records = nullptr;
    return records;
}

// Only the pointer is stored and the previous records are not deleted, so the caller has to keep
// the object alive until it installs another one or null.
void CollectionItem::SetRecords(ICollectionItemRecords* records) {
    Records() = records;
}

// Until the profile installs its records, an item is owned exactly when every player owns it from the start.
bool CollectionItem::_pIsOwned() const {
    // The records have the last word: once they are installed, _ownedByDefault is no longer
    // consulted here.
    if (auto* records = Records()) return records->IsOwned(*this);
    return _ownedByDefault;
}

bool CollectionItem::_pIsNotifying() const {
    auto* records = Records();
    return records && records->IsNotifying(*this);
}

bool CollectionItem::_pIsSelected() const {
    auto* records = Records();
    return records && records->IsSelected(*this);
}

// Const because the change goes to the record and not to the item. Without records the call does
// nothing, as with SetOwned and ResetProgress below.
void CollectionItem::_pIsSelected(bool selected) const {
    if (auto* records = Records()) records->SetSelected(*this, selected);
}

void CollectionItem::SetOwned(bool owned, bool notify) const {
    if (auto* records = Records()) records->SetOwned(*this, owned, notify);
}

void CollectionItem::ResetProgress() const {
    if (auto* records = Records()) records->ResetProgress(*this);
}

// Compares id and kind, not the object: a copy of a listed item counts as referenced too. False
// also when there are no collections, which is why GetWarnings tests for them first.
bool CollectionItem::_pIsReferencedInCollectionData() const {
    const CollectionDatas* collections = GameData::_pCollections();
    return collections && collections->GetItem(_id, _pCollectionType(), false) != nullptr;
}

bool CollectionItem::IsInPlacement(eRewardPlacement kind) const {
    return std::any_of(_rewardPlacements.begin(), _rewardPlacements.end(),
                       [kind](const RewardPlacement& placement) { return placement._placement == kind; });
}

// Compares the whole placement, where the overload above looks only at its kind.
bool CollectionItem::IsInPlacement(const RewardPlacement& placement) const {
    if (std::find(_rewardPlacements.begin(), _rewardPlacements.end(), placement) != _rewardPlacements.end())
        return true;
    // The daily spin and the treasure vault also offer the drops of a running season. An item with
    // nothing but an active SEASONAL_DROP is therefore in a DAILY_SPIN placement here, while the
    // overload by kind answers false.
    if (placement._placement == eRewardPlacement::DAILY_SPIN ||
        placement._placement == eRewardPlacement::TREASURE_VAULT)
        return _pIsInActiveSeasonalDrop();
    return false;
}

namespace {

// One placement has to pass all the tests by itself. A null season stands for any season. With
// mustBeActive, an item with drops in an inactive and in an active season passes through the
// second.
bool HasSeasonal(const std::vector<RewardPlacement>& placements, eRewardPlacement kind, bool mustBeActive,
                 const eEventSeason* season) {
    for (const RewardPlacement& placement : placements) {
        if (placement._placement != kind) continue;
        if (season && placement._eventSeason != *season) continue;
        if (mustBeActive && !GameData::IsEventSeasonActive(placement._eventSeason)) continue;
        return true;
    }
    return false;
}

}  // namespace

bool CollectionItem::_pIsInActiveSeasonalDrop() const {
    return HasSeasonal(_rewardPlacements, eRewardPlacement::SEASONAL_DROP, true, nullptr);
}

bool CollectionItem::_pIsInActiveSeasonalPurchase() const {
    return HasSeasonal(_rewardPlacements, eRewardPlacement::SEASONAL_PURCHASE, true, nullptr);
}

// Counts a purchase of any season, running or not, so _pShowInInspector_CoinCost keeps showing the
// price out of season.
bool CollectionItem::_pIsSeasonalPurchase() const {
    return IsInPlacement(eRewardPlacement::SEASONAL_PURCHASE);
}

bool CollectionItem::IsSeasonalDrop(eEventSeason season) const {
    return HasSeasonal(_rewardPlacements, eRewardPlacement::SEASONAL_DROP, false, &season);
}

bool CollectionItem::IsSeasonalPurchase(eEventSeason season) const {
    return HasSeasonal(_rewardPlacements, eRewardPlacement::SEASONAL_PURCHASE, false, &season);
}

// The first seasonal placement in content order decides, whether or not its season is active;
// later ones are not tried. Null when the item has no seasonal placement.
const EventSeason* CollectionItem::GetAssociatedEventSeason() const {
    for (const RewardPlacement& placement : _rewardPlacements) switch (placement._placement) {
            case eRewardPlacement::SEASONAL_DROP:
            case eRewardPlacement::SEASONAL_PURCHASE:
            case eRewardPlacement::SEASONAL_COLLECTABLES:
            case eRewardPlacement::SEASONAL_LEADERBOARD: return GameData::GetEventSeason(placement._eventSeason);
            default: break;
        }
    return nullptr;
}

bool CollectionItem::_pShowInCoinShop() const {
    // Comes before the placements: what everyone owns is not for sale, even if a shop placement is
    // still listed.
    if (_ownedByDefault) return false;
    return IsInPlacement(eRewardPlacement::STAR_SHOP) || IsInPlacement(eRewardPlacement::REWARD_VIDEO) ||
           _pIsInActiveSeasonalPurchase();
}

// Asks neither the records nor _ownedByDefault, so an item owned by default needs one of these
// placements as well.
bool CollectionItem::_pAiCanUse() const {
    return IsInPlacement(eRewardPlacement::STAR_SHOP) || IsInPlacement(eRewardPlacement::GENERIC_REWARD_DROP);
}

std::vector<std::pair<std::string, eCallToActionArea>>& CollectionItem::UnlockMessageAndCTAList() {
    static std::vector<std::pair<std::string, eCallToActionArea>> _unlockMessageAndCTAList;
    return _unlockMessageAndCTAList;
}

const std::vector<std::pair<std::string, eCallToActionArea>>& CollectionItem::GetUnlockMessagesAndCTAs() const {
    FillUnlockMessagesAndCTAs();
    return UnlockMessageAndCTAList();
}

void CollectionItem::FillUnlockMessagesAndCTAs() const {
    auto& list = UnlockMessageAndCTAList();
    // Has to come before the early return. The list is shared by all items, so one owned by
    // default would otherwise show the texts of the item asked before it.
    list.clear();
    if (_ownedByDefault) return;
    const CollectionDatas* collections = GameData::_pCollections();
    if (collections) {
        // Filled by the lookup and read only when a medal was found.
        eMedalTier tier = eMedalTier::NOT_OWNED;
        if (const Medal* medal = collections->_pMedals()->GetMedalThatUnlocksItem(*this, tier)) {
            // A bronze reward comes with earning the medal, so it gets the unlock text; a reward
            // of another tier gets the upgrade text.
            std::string text =
                ContentText::Localised(tier == eMedalTier::BRONZE ? "UnlockMessage.RewardedByMedalUnlock"
                                                                  : "UnlockMessage.RewardedByMedalUpgrade");
            text = ContentText::ReplaceAll(text, "{MEDAL_NAME}", medal->_pName());
            text = ContentText::ReplaceAll(text, "{MEDAL_TIER}", ContentText::MedalTierName(EnumInt(tier)));
            list.emplace_back(text, eCallToActionArea::MEDALS);
        }
        if (const CollectableDeck* deck = collections->_pDecks()->GetDeckThatUnlocksItem(this)) {
            std::string text = ContentText::Localised("UnlockMessage.RewardedByDeckComplete");
            list.emplace_back(ContentText::ReplaceAll(text, "{DECK_NAME}", deck->_pName()), eCallToActionArea::DECKS);
        }
    }
    for (const RewardPlacement& placement : _rewardPlacements) {
        if (placement._placement == eRewardPlacement::SEASONAL_LEADERBOARD) {
            // Only the highest leaderboard tier is worth telling. The comparison is strict, so
            // equal tiers don't remove each other: of tiers 1, 3 and 3, the first is dropped and
            // both others stay.
            const bool outranked =
                std::any_of(_rewardPlacements.begin(), _rewardPlacements.end(), [&](const RewardPlacement& other) {
                    return other._placement == eRewardPlacement::SEASONAL_LEADERBOARD && other._tier > placement._tier;
                });
            if (outranked) continue;
        }
        std::string text;
        eCallToActionArea area = eCallToActionArea::NONE;
        // A placement that has no message to give returns false and adds no pair.
        if (placement.GetUnlockMessageAndCTA(text, area)) list.emplace_back(text, area);
    }
}

namespace {

// The string_view is turned into a string because the two can't be joined with + directly.
void RequireSet(std::vector<std::string>& warnings, const std::string& prefix, std::string_view field, bool isSet) {
    if (!isSet) warnings.push_back(prefix + std::string(field) + " is not set");
}

}  // namespace

// Appends to the list and never clears it, so one list can gather the problems of many items.
void CollectionItem::GetWarnings(std::vector<std::string>& warnings, const std::string& prefix) const {
    if (_id.empty()) {
        warnings.push_back(prefix + "_id is not set");
        // The other checks need an id to look the item up. Overrides still go on after this
        // return: an avatar with neither _id nor _background gets two warnings.
        return;
    }
    const CollectionDatas* collections = GameData::_pCollections();
    const CollectionData* collection = collections ? collections->GetCollection(_pCollectionType()) : nullptr;
    if (collections && !_pIsReferencedInCollectionData())
        warnings.push_back(prefix + "Item has not been added to " + (collection ? collection->_assetName : "") +
                           ". Item won't be available ingame.");
    // Placements that yield no message don't count as a way to unlock the item. The call refills
    // the shared list, so a reference to it taken earlier changes its content here.
    if (!_ownedByDefault && _pCollectionType() != eCollectionType::MEDAL && GetUnlockMessagesAndCTAs().empty())
        warnings.push_back(prefix +
                           "Item is not unlockable (e.g. not owned by default, no reward placements and no medal "
                           "rewards it)");
    if (_pShowInInspector_NameLocNode() && (_nameLocNode.empty() || !ProjectLocalisationFacade::HasNode(_nameLocNode)))
        warnings.push_back(prefix + "_nameLocNode is not a valid localisation key");
    if (_pShowInInspector_SpriteAssetRef()) RequireSet(warnings, prefix, "_spriteAssetRef", !_spriteAssetRef.empty());
    // An empty category is allowed; only an id that the collection doesn't know is reported.
    if (!_categoryID.empty() && collection && !collection->GetCategory(_categoryID, false))
        warnings.push_back(prefix + "Invalid category ID: \"" + _categoryID +
                           "\" - ensure the category has been added to " + collection->_assetName);
}

void Avatar::Describe(TypeBuilder<Avatar>& type) {
    type.Base<CollectionItem>();
    type.Field("_background", &Avatar::_background);
}

void Avatar::GetWarnings(std::vector<std::string>& warnings, const std::string& prefix) const {
    CollectionItem::GetWarnings(warnings, prefix);
    RequireSet(warnings, prefix, "_background", !_background.empty());
}

void SocialChatStyle::Describe(TypeBuilder<SocialChatStyle>& type) {
    type.Base<CollectionItem>();
    type.Field("_icon", &SocialChatStyle::_icon);
    type.Field("_iconStroke", &SocialChatStyle::_iconStroke);
    type.Field("_color", &SocialChatStyle::_color);
}

// The style stores only the enum value and asks UIData for the scheme at each call.
UIData::ChatStyleColors SocialChatStyle::_pColors() const {
    return UIData::GetChatStyleColors(_color);
}

// Works on a copy of the colour, so making it opaque leaves the scheme from _pColors as it is.
Color SocialChatStyle::_pColorBubbleFill() const {
    Color fill = _pColors()._bubbleFill;
    fill.a = 1;
    return fill;
}

Color SocialChatStyle::_pColorStroke() const {
    Color stroke = _pColors()._stroke;
    stroke.a = 1;
    return stroke;
}

void SocialChatStyle::GetWarnings(std::vector<std::string>& warnings, const std::string& prefix) const {
    CollectionItem::GetWarnings(warnings, prefix);
    // A style without an icon is complete; one with an icon needs its stroke as well.
    if (!_icon.empty()) RequireSet(warnings, prefix, "_iconStroke", !_iconStroke.empty());
}
