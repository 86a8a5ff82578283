#pragma once
// The collectables: avatars, frames, banners, chat emojis, phrases and styles, effects, decks and medals. Each item
// is content with an id unique in its collection, a name, a rarity, a coin price, a picture and the placements it
// can be obtained from. Whether the player owns an item lives in the item's record, which the profile keeps; the
// profile registers how to reach those records (`CollectionItem::SetRecords`).
#include "content/collections/collection_enums.h"
#include "content/collections/reward_placement.h"
#include "content/config/game_enums.h"
#include "content/config/game_tables.h"
#include "platform/base/describe.h"
#include "platform/base/math.h"
#include "ui/frame/ui_data.h"

#include <string>
#include <utility>
#include <vector>

class CollectionItem;
struct CollectableDeck;
struct Medal;

// The player's records of collection items, as the profile keeps them.
class ICollectionItemRecords {
public:
    virtual ~ICollectionItemRecords() = default;
    virtual bool IsOwned(const CollectionItem& item) const = 0;
    virtual void SetOwned(const CollectionItem& item, bool owned, bool notify) = 0;
    virtual bool IsNotifying(const CollectionItem& item) const = 0;
    virtual void ResetProgress(const CollectionItem& item) = 0;
    virtual bool IsSelected(const CollectionItem& item) const = 0;
    virtual void SetSelected(const CollectionItem& item, bool selected) = 0;
};

class CollectionItem {
public:
    std::string _id;
    std::string _nameLocNode;
    bool _hiddenIfNotOwned = false;
    bool _ownedByDefault = false;
    eRarity _rarity = eRarity::COMMON;
    int _coinCost = 10;
    std::string _spriteAssetRef;
    std::vector<RewardPlacement> _rewardPlacements;
    std::string _categoryID;

    virtual ~CollectionItem() = default;
    static void Describe(TypeBuilder<CollectionItem>& type);

    // --- In slot order ---
    virtual bool MatchesSearch(std::string_view search) const;
    virtual eCollectionType _pCollectionType() const = 0;
    virtual std::string _pName() const;
    virtual bool _pShowInInspector_NameLocNode() const { return true; }
    virtual bool _pShowInInspector_OwnedByDefault() const { return true; }
    virtual bool _pShowInInspector_RewardPlacements() const { return !_ownedByDefault; }
    virtual bool _pShowInInspector_Rarity() const { return !_ownedByDefault; }
    virtual bool _pShowInInspector_SpriteAssetRef() const { return true; }
    virtual bool _pShowInInspector_CoinCost() const { return _pShowInCoinShop() || _pIsSeasonalPurchase(); }
    // The (text, area) pairs that tell how to unlock the item: one shared list, refilled by every call.
    virtual const std::vector<std::pair<std::string, eCallToActionArea>>& GetUnlockMessagesAndCTAs() const;
    // Adds one text, starting with the prefix, for each problem of the item's content.
    virtual void GetWarnings(std::vector<std::string>& warnings, const std::string& prefix) const;

    // --- Fields ---
    const std::string& _pId() const { return _id; }
    const std::string& _pSpriteAssetRef() const { return _spriteAssetRef; }
    eRarity _pRarity() const { return _rarity; }
    bool _pOwnedByDefault() const { return _ownedByDefault; }
    int _pCoinCost() const { return _coinCost; }
    bool _pHiddenIfNotOwned() const { return _hiddenIfNotOwned; }
    const std::string& _pCategoryID() const { return _categoryID; }
    bool _pIsReferencedInCollectionData() const;

    // --- The player's record ---
    bool _pIsOwned() const;
    bool _pIsNotifying() const;
    // Hidden for being unowned.
    bool _pIsHidden() const { return _hiddenIfNotOwned && !_pIsOwned(); }
    bool _pIsSelected() const;
    void _pIsSelected(bool selected) const;
    void SetOwned(bool owned, bool notify) const;
    void ResetProgress() const;
    // Installs the profile's records; none restores the content's own answers (owned exactly when owned by default).
    static void SetRecords(ICollectionItemRecords* records);

    // --- Placements and the shop ---
    bool IsInPlacement(eRewardPlacement kind) const;
    bool IsInPlacement(const RewardPlacement& placement) const;
    bool _pIsInActiveSeasonalDrop() const;
    bool _pIsInActiveSeasonalPurchase() const;
    bool _pIsSeasonalPurchase() const;
    bool IsSeasonalDrop(eEventSeason season) const;
    bool IsSeasonalPurchase(eEventSeason season) const;
    const EventSeason* GetAssociatedEventSeason() const;
    bool _pShowInCoinShop() const;
    // Computer opponents only wear items sold in the shop or dropped as rewards.
    bool _pAiCanUse() const;

protected:
    static std::vector<std::pair<std::string, eCallToActionArea>>& UnlockMessageAndCTAList();
    void FillUnlockMessagesAndCTAs() const;
    static ICollectionItemRecords*& Records();
};

struct Avatar : CollectionItem {
    std::string _background;
    eCollectionType _pCollectionType() const override { return eCollectionType::AVATAR; }
    const std::string& _pBackground() const { return _background; }
    void GetWarnings(std::vector<std::string>& warnings, const std::string& prefix) const override;
    static void Describe(TypeBuilder<Avatar>& type);
};

struct Frame : CollectionItem {
    eCollectionType _pCollectionType() const override { return eCollectionType::FRAME; }
    static void Describe(TypeBuilder<Frame>& type) { type.Base<CollectionItem>(); }
};

struct Banner : CollectionItem {
    eCollectionType _pCollectionType() const override { return eCollectionType::BANNER; }
    static void Describe(TypeBuilder<Banner>& type) { type.Base<CollectionItem>(); }
};

struct SocialEmoji : CollectionItem {
    eCollectionType _pCollectionType() const override { return eCollectionType::SOCIAL_EMOJI; }
    static void Describe(TypeBuilder<SocialEmoji>& type) { type.Base<CollectionItem>(); }
};

struct SocialPhrase : CollectionItem {
    eCollectionType _pCollectionType() const override { return eCollectionType::SOCIAL_PHRASE; }
    bool _pShowInInspector_SpriteAssetRef() const override { return false; }
    static void Describe(TypeBuilder<SocialPhrase>& type) { type.Base<CollectionItem>(); }
};

struct SocialChatStyle : CollectionItem {
    std::string _icon, _iconStroke;
    eChatStyleColor _color = eChatStyleColor::WHITE;
    eCollectionType _pCollectionType() const override { return eCollectionType::SOCIAL_CHAT_STYLE; }
    bool _pShowInInspector_SpriteAssetRef() const override { return false; }
    const std::string& _pIcon() const { return _icon; }
    const std::string& _pIconStroke() const { return _iconStroke; }
    // The colours of the style's chat bubbles, from the shared look: the scheme as it stands, and its fill and
    // stroke made opaque.
    UIData::ChatStyleColors _pColors() const;
    Color _pColorBubbleFill() const;
    Color _pColorStroke() const;
    void GetWarnings(std::vector<std::string>& warnings, const std::string& prefix) const override;
    static void Describe(TypeBuilder<SocialChatStyle>& type);
};

struct SocialFx : CollectionItem {
    eCollectionType _pCollectionType() const override { return eCollectionType::SOCIAL_FX; }
    static void Describe(TypeBuilder<SocialFx>& type) { type.Base<CollectionItem>(); }
};
