#pragma once
// The two richest kinds of collection item: a collectable deck (a tin of symbol cards of one image set, completed
// by matching every symbol, and given for finishing its chapter) and a medal (an achievement with tiers, each
// reached at a target count and carrying rewards).
#include "content/collections/collection_item.h"
#include "content/collections/reward.h"

#include <string>
#include <vector>

class Chapter;
class ImageDefinitionData;

struct CollectableDeck : CollectionItem {
    struct Locale {
        std::string _preview, _tinRender, _lidRender;
        static void Describe(TypeBuilder<Locale>& type);
    };

    std::string _descriptionLocNode;
    eImageSet _imageSetType = eImageSet::CLASSIC;
    ContentColour _colorTitle, _colorSubtitle, _colorBackground;
    std::string _cardPreviewSmall, _cardPreviewMedium, _cardPreviewLarge;
    std::string _tinBaseRender;
    Locale _localeQuibbo, _localeMarvik;
    std::vector<CollectionItemRewardDefinition> _completionRewards;
    std::string _associatedChapter;  // a chapter id; empty: found among the chapters

    static void Describe(TypeBuilder<CollectableDeck>& type);

    eCollectionType _pCollectionType() const override { return eCollectionType::DECK; }
    bool _pShowInInspector_OwnedByDefault() const override { return false; }
    bool _pShowInInspector_SpriteAssetRef() const override { return false; }
    const std::vector<std::pair<std::string, eCallToActionArea>>& GetUnlockMessagesAndCTAs() const override;
    void GetWarnings(std::vector<std::string>& warnings, const std::string& prefix) const override;

    eImageSet _pImageSetType() const { return _imageSetType; }
    std::string _pDescription() const;
    const ImageDefinitionData* _pImageDefinitionData() const;
    int _pNumSymbolsTotal() const;
    const std::string& _pPreviewForCurrentLocale() const;
    const std::string& _pTinRenderForCurrentLocale() const;
    const std::string& _pTinLidRenderForCurrentLocale() const;
    const std::vector<CollectionItemRewardDefinition>& _pCompletionRewards() const { return _completionRewards; }
    // The chapter whose deck this is; found and kept on first request when not set.
    const Chapter* _pAssociatedChapter() const;
    std::vector<RewardDisplay> GetCompletionRewardDisplays() const;

private:
    mutable std::string _foundChapter;
};

struct MedalCriteria {
    eMedalCriteria _type = eMedalCriteria::DEFEAT_BOSS;
    int _tournamentPlace = 1;
    int _tournamentSeason = 1;
    eBoss _boss = eBoss::VARROW;
    eGameRules _gameRules = eGameRules::CLASSIC;
    eCollectionType _collectionItemType = eCollectionType::AVATAR;
    static void Describe(TypeBuilder<MedalCriteria>& type);

    eMedalCriteria _pType() const { return _type; }
    int _pTournamentPlace() const { return _tournamentPlace; }
    int _pTournamentSeason() const { return _tournamentSeason; }
    eBoss _pBoss() const { return _boss; }
    eGameRules _pGameRules() const { return _gameRules; }
    eCollectionType _pCollectionItemType() const { return _collectionItemType; }
};

struct Medal;

struct MedalTier {
    std::string _nameLocNode;
    int _targetCount = 1;
    std::vector<CollectionItemRewardDefinition> _rewards;
    eMedalTier _pTier = eMedalTier::NOT_OWNED;  // its index, set when the medal loads
    const Medal* _pParentMedal = nullptr;       // the medal it is a tier of, set when the medal loads
    static void Describe(TypeBuilder<MedalTier>& type);

    // What a player does to reach this tier, as the collections and the medal popups say it; empty for a tier
    // of no medal.
    std::string _pCriteriaMessage() const;
    int _pTargetCount() const { return _targetCount; }
    const std::string& _pNameLocNode() const { return _nameLocNode; }
    const std::vector<CollectionItemRewardDefinition>& _pRewards() const { return _rewards; }
    // What claiming the tier gives, as the medal's rewards; the list is reused by every call.
    const std::vector<RewardDisplay>& GetRewardDisplays() const;

private:
    mutable std::vector<RewardDisplay> _rewardDisplayList;
};

struct Medal : CollectionItem {
    MedalCriteria _medalCriteria;
    bool _showProgress = true;
    std::vector<MedalTier> _tiers;

    // A copied medal's tiers know the copy as their medal.
    Medal() = default;
    Medal(const Medal& other);
    Medal(Medal&& other) noexcept;
    Medal& operator=(const Medal& other);
    Medal& operator=(Medal&& other) noexcept;
    ~Medal() override = default;

    static void Describe(TypeBuilder<Medal>& type);

    eCollectionType _pCollectionType() const override { return eCollectionType::MEDAL; }
    std::string _pName() const override;
    bool _pShowInInspector_NameLocNode() const override { return false; }
    bool _pShowInInspector_OwnedByDefault() const override { return false; }
    bool _pShowInInspector_RewardPlacements() const override { return false; }
    bool _pShowInInspector_Rarity() const override { return false; }
    const std::vector<MedalTier>& _pTiers() const { return _tiers; }
    const MedalCriteria& _pMedalCriteria() const { return _medalCriteria; }
    bool _pShowProgress() const { return _showProgress; }
    // One pair: what the first tier asks of the player, and the area of the game where it is done.
    const std::vector<std::pair<std::string, eCallToActionArea>>& GetUnlockMessagesAndCTAs() const override;
    // Numbers the tiers and makes this their medal.
    void ConfigureTiers();
};
