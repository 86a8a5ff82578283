#pragma once
// One chapter of the story: a map of levels played on one image set, with its deck, medal, boss, art and the
// chapter that must be played first. A chapter is content only; the player's progress in it lives in its progress
// record, which the profile keeps under the chapter's id.
#include "content/config/game_enums.h"
#include "content/config/level.h"
#include "content/profile/chapter_content.h"
#include "platform/base/describe.h"
#include "platform/base/event.h"
#include "platform/base/json.h"

#include <string>
#include <vector>

class RewardDisplay;
struct CollectableDeck;
struct Medal;

class ChapterSaveData;

class Chapter : public IChapterContent {
public:
    std::string _id;
    std::string _nameLocNode;
    std::string _deck;             // id of the chapter's collectable deck
    std::string _medal;            // id of the chapter's medal
    std::string _lockedByChapter;  // id of the chapter to play first; empty for none
    int _unlockedAtOtherChapterLevelNumber = 0;
    std::string _mapContentAssetRef;
    std::string _portalVisual;
    Level::Sticker _chapterPreviewSticker;
    std::vector<Level::Sticker> _chapterPreviewStickersForPopup;
    std::string _chestPreview;
    std::string _backgroundTextureAssetRef, _backgroundBlurredTextureAssetRef;
    std::string _bossBackgroundTextureAssetRef, _bossBackgroundBlurredTextureAssetRef;
    eBoss _boss = eBoss::VARROW;
    int _introComic = -1;
    std::vector<Level> _levels;

    Chapter() = default;
    // Copies keep their levels linked to themselves.
    Chapter(const Chapter& other);
    Chapter& operator=(const Chapter& other);

    static void Describe(TypeBuilder<Chapter>& type);

    const std::string& _pID() const { return _id; }
    const CollectableDeck* _pDeck() const;
    const Medal* _pMedal() const;
    const Chapter* _pLockedByChapter() const;
    int _pUnlockedAtOtherChapterLevelNumber() const { return _unlockedAtOtherChapterLevelNumber; }
    const std::vector<Level>& _pLevels() const { return _levels; }
    std::vector<Level>& _pLevels() { return _levels; }
    const std::string& _pMapContentAssetRef() const { return _mapContentAssetRef; }
    const std::string& _pPortalVisual() const { return _portalVisual; }
    const Level::Sticker& _pChapterPreviewSticker() const { return _chapterPreviewSticker; }
    const std::vector<Level::Sticker>& _pChapterPreviewStickersForPopup() const {
        return _chapterPreviewStickersForPopup;
    }
    const std::string& _pChestPreview() const { return _chestPreview; }
    const std::string& _pBackgroundTextureAssetRef() const { return _backgroundTextureAssetRef; }
    const std::string& _pBackgroundBlurredTextureAssetRef() const { return _backgroundBlurredTextureAssetRef; }
    const std::string& _pBossBackgroundTextureAssetRef() const { return _bossBackgroundTextureAssetRef; }
    const std::string& _pBossBackgroundBlurredTextureAssetRef() const { return _bossBackgroundBlurredTextureAssetRef; }
    eBoss _pBoss() const { return _boss; }
    int _pIntroComic() const { return _introComic; }
    std::string _pName() const;
    bool _pIsOwned() const { return true; }
    int _pNumStarsTotal() const;
    int _pNumRewardsTotal() const;

    // --- The player's progress, kept by the profile under the chapter's id ---
    ChapterSaveData& GetPlayerSaveData() const;
    int _pHighestCompletedMapLevelIndex() const;
    int _pMapLevelIndex() const;
    int _pPassIndex() const;
    // The level at the map level index; none outside the list.
    const Level* _pCurrentLevel() const;
    // The chapter to play first has not yet been completed up to the unlocking level.
    bool _pIsLockedByOtherChapter() const;
    int _pNumStarsOwned() const;
    int _pNumRewardsOwned() const;
    Event<int>& _OnMapLevelIndexChanged() const;
    void SetHighestCompletedMapLevelIndex(int levelIdx, bool onlyIfGreater, bool save) const;
    void IncreaseMapLevel(bool save) const;
    // Opens the features of every level up to the map level index; nothing is ever closed here.
    void UpdateFeatureLocks() const;

    // --- What the progress record asks of the chapter ---
    const std::string& _pChapterID() const override { return _id; }
    int _pNumLevels() const override { return static_cast<int>(_levels.size()); }
    int GetLevelCoinRewards(int levelIdx, int numStars) const override;
    int GetLevelNumCompletionRewards(int levelIdx) const override;

    // Gives every level this chapter and its position; runs whenever the chapter is loaded.
    void OnEnable();

    // The collection items that the levels' first-completion rewards give, in map order, at most maxCount.
    std::vector<RewardDisplay> GetRewardDisplays(int maxCount) const;

    // Applies this chapter's "StoryModeLevels" rows: row i retunes level i; the level count never changes.
    void Configure(const JsonPtr& rows);
};
