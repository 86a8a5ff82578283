#pragma once
// One story level: the round it sets up (card set, kind, timings, target, opponent, card motion), its star
// thresholds, what it costs and pays, its first-completion rewards and the features it opens. A level holds no
// progress; it belongs to a chapter, which links it to itself and its position when the chapter is loaded. The
// served "StoryModeLevels" rows may retune the members that carry a RemoteKey.
#include "content/config/content_attributes.h"
#include "content/config/game_enums.h"
#include "content/config/game_tables.h"
#include "platform/base/describe.h"

#include <string>
#include <vector>

class Chapter;
class CardSet;
struct ImageDefinition;
struct CollectableDeck;

class Level {
public:
    // The memory-match card counts a level can have.
    using SnappingSliderAttribute = ::SnappingSliderAttribute;

    // A symbol shown as a sticker: an image set and one of its symbol ids.
    struct Sticker {
        eImageSet _imageSet = eImageSet::INVALID;
        std::string _imageId;
        bool operator==(const Sticker&) const = default;
        // None when unset; else the symbol's definition (logged when unknown).
        const ImageDefinition* _pImageDefinition() const;
        static void Describe(TypeBuilder<Sticker>& type);
    };

    eCardSet _cardSet = eCardSet::CLASSIC_3;
    eLevelType _levelType = eLevelType::REGULAR;
    eMiniGameType _miniGameType = eMiniGameType::UNDEFINED;
    int _roundTime = 60;
    int _memoryMatchNumCards = 8;
    int _memoryMatchScorePerCard = 100;
    float _memoryMatchBonusPercentage = 0.2f;
    int _matchesToWin = 3;
    int _extraTimePerMatch = 5;
    std::vector<int> _symbolCounts = {2, 2, 2, 2, 1000};
    float _fastMatchTime = 2;
    bool _isAI = false;
    std::string _aiPlayerID;
    float _aiSpeedModifier = 1;
    std::vector<int> _starScores = {0, 0, 0};
    std::vector<int> _coinCosts = {0, 0, 0, 0};
    std::vector<int> _coinRewards = {0, 0, 0, 0};
    std::vector<int> _undoCosts = {0, 0, 0};
    eCardRotationSpeed _topCardRotationSpeed = eCardRotationSpeed::NONE;
    eCardRotationSpeed _bottomCardRotationSpeed = eCardRotationSpeed::NONE;
    bool _topCardRotateClockwise = false;
    bool _bottomCardRotateClockwise = false;
    int _topCardRotatingSymbols = 0;
    int _bottomCardRotatingSymbols = 0;
    eSymbolRotationSpeed _topCardSymbolRotationSpeed = eSymbolRotationSpeed::NONE;
    eSymbolRotationSpeed _bottomCardSymbolRotationSpeed = eSymbolRotationSpeed::NONE;
    eSymbolRotationDirection _topCardSymbolRotationDirection = eSymbolRotationDirection::CLOCKWISE;
    eSymbolRotationDirection _bottomCardSymbolRotationDirection = eSymbolRotationDirection::CLOCKWISE;
    int _topCardPulsingSymbols = 0;
    int _bottomCardPulsingSymbols = 0;
    eSymbolPulseSpeed _topCardSymbolPulseSpeed = eSymbolPulseSpeed::NONE;
    eSymbolPulseSpeed _bottomCardSymbolPulseSpeed = eSymbolPulseSpeed::NONE;
    bool _hardLevel = false;
    ContentColour _colorBG{{0.7f, 0.7f, 0.7f, 1}};
    std::vector<std::string> _completionRewardIDs;
    int _postLevelComic = -1;
    std::vector<eFeature> _unlockFeatures;
    bool _offerRVRewardsMultiplier = false;

    static void Describe(TypeBuilder<Level>& type);

    // --- The fields ---
    eCardSet _pCardSet() const { return _cardSet; }
    eLevelType _pLevelType() const { return _levelType; }
    eMiniGameType _pMiniGameType() const { return _miniGameType; }
    int _pRoundTime() const { return _roundTime; }
    int _pMemoryMatchNumCards() const { return _memoryMatchNumCards; }
    int _pMemoryMatchScorePerCard() const { return _memoryMatchScorePerCard; }
    float _pMemoryMatchBonusPercentage() const { return _memoryMatchBonusPercentage; }
    int _pMatchesToWin() const { return _matchesToWin; }
    int _pExtraTimePerMatch() const { return _extraTimePerMatch; }
    const std::vector<int>& _pSymbolCounts() const { return _symbolCounts; }
    float _pFastMatchTime() const { return _fastMatchTime; }
    bool _pIsAI() const { return _isAI; }
    const std::string& _pAIPlayerID() const { return _aiPlayerID; }
    float _pAiSpeedModifier() const { return _aiSpeedModifier; }
    const std::vector<int>& _pStarScores() const { return _starScores; }
    const std::vector<int>& _pCoinCosts() const { return _coinCosts; }
    const std::vector<int>& _pCoinRewards() const { return _coinRewards; }
    const std::vector<int>& _pUndoCosts() const { return _undoCosts; }
    eCardRotationSpeed _pTopCardRotationSpeed() const { return _topCardRotationSpeed; }
    eCardRotationSpeed _pBottomCardRotationSpeed() const { return _bottomCardRotationSpeed; }
    bool _pTopCardRotateClockwise() const { return _topCardRotateClockwise; }
    bool _pBottomCardRotateClockwise() const { return _bottomCardRotateClockwise; }
    int _pTopCardRotatingSymbols() const { return _topCardRotatingSymbols; }
    int _pBottomCardRotatingSymbols() const { return _bottomCardRotatingSymbols; }
    eSymbolRotationSpeed _pTopCardSymbolRotationSpeed() const { return _topCardSymbolRotationSpeed; }
    eSymbolRotationSpeed _pBottomCardSymbolRotationSpeed() const { return _bottomCardSymbolRotationSpeed; }
    eSymbolRotationDirection _pTopCardSymbolRotationDirection() const { return _topCardSymbolRotationDirection; }
    eSymbolRotationDirection _pBottomCardSymbolRotationDirection() const { return _bottomCardSymbolRotationDirection; }
    int _pTopCardPulsingSymbols() const { return _topCardPulsingSymbols; }
    int _pBottomCardPulsingSymbols() const { return _bottomCardPulsingSymbols; }
    eSymbolPulseSpeed _pTopCardSymbolPulseSpeed() const { return _topCardSymbolPulseSpeed; }
    eSymbolPulseSpeed _pBottomCardSymbolPulseSpeed() const { return _bottomCardSymbolPulseSpeed; }
    bool _pHardLevel() const { return _hardLevel; }
    Color _pColorBG() const { return _colorBG._pColor(); }
    const std::vector<std::string>& _pCompletionRewardIDs() const { return _completionRewardIDs; }
    int _pPostLevelComic() const { return _postLevelComic; }
    const std::vector<eFeature>& _pUnlockFeatures() const { return _unlockFeatures; }
    bool _pOfferRVRewardsMultiplier() const { return _offerRVRewardsMultiplier; }

    // --- Through the configuration ---
    // The card set dealt (logged when missing), its image set (-1 without one) and the collectable deck of it.
    const CardSet* _pCardSetData() const;
    eImageSet _pImageSet() const;
    const CollectableDeck* _pDeck() const;

    // --- Links to the chapter ---
    Chapter* _pParentChapter() const { return _parentChapter; }
    void _pParentChapter(Chapter* chapter) { _parentChapter = chapter; }
    int _pLevelIndex() const { return _levelIndex; }
    void _pLevelIndex(int index) { _levelIndex = index; }
    void SetParentChapterAndLevelIndex(Chapter* chapter, int index) {
        _parentChapter = chapter;
        _levelIndex = index;
    }

    // The price of a play with that many stars already earned, and the pay of a play of that many stars; 0
    // outside the lists.
    int GetCoinCost(int stars) const;
    int GetCoinRewards(int stars) const;
    // The price of the n-th paid undo, from 0; -1 outside the list.
    int GetUndoCost(int count) const;
    const Level* GetPreviousLevel() const;

    // --- The player's progress at this level, in the chapter's record ---
    int GetStars() const;
    int GetScore() const;
    int GetAttempts() const;
    bool CheckFlags(int flags) const;
    // Returns the coins paid.
    int SetStars(int numStars, bool onlyIfGreater, bool addCoins, int coinMultiplier) const;
    void SetScore(int score, bool onlyIfGreater) const;
    void SetFlags(int flags) const;
    void IncreaseAttempts() const;
    bool IsFinalLevelInChapter() const;

private:
    Chapter* _parentChapter = nullptr;
    int _levelIndex = -1;
};

// The wording of a quest or level objective.
struct Objective {
    eObjective _objectiveType = eObjective::NONE;
    std::string _descriptionSingular;
    std::string _descriptionPlural;

    eObjective _pObjectiveType() const { return _objectiveType; }
    const std::string& _pDescriptionSingular() const { return _descriptionSingular; }
    const std::string& _pDescriptionPlural() const { return _descriptionPlural; }
    // The singular text for a goal of 1, else the plural, with every "{0}" replaced by the goal.
    std::string GetDescription(int goalCount) const;
    static void Describe(TypeBuilder<Objective>& type);
};

struct ObjectiveData {
    std::vector<Objective> _Objective;
    const std::vector<Objective>& _pObjective() const { return _Objective; }
    static void Describe(TypeBuilder<ObjectiveData>& type);
};
