#pragma once
// The player's progress on one story chapter: the highest completed level of its map, stars, best score, attempts
// and flag bits per level, and two chapter-wide flags. It is stored as one compact JSON text under "CHPTR_" + the
// chapter's id in the save store's global group:
//
//     {"hcmli":4,"lst":[3,2,3,1,2],"dawbcc":false,"hsic":true}
//
// The profile makes a chapter's record at its first request and keeps it for the run; the record loads itself
// then, again after every whole-store load, and writes itself at every whole-store save. Between those, only the
// setters called with `save` true write it. Level indices outside the chapter are ignored by the setters, and the
// getters answer 0 for a level without a stored value.
//
// A record made for a chapter id that the configuration does not know has no levels and never writes anything,
// so an old or mistyped id cannot leave a stray record behind.
#include "platform/base/enum.h"
#include "platform/base/event.h"
#include "platform/base/json.h"
#include "platform/base/ref.h"

#include <optional>
#include <string>
#include <vector>

class IChapterContent;

QUIBBO_ENUM(eLevelFlags, int, COMPLETED_FIRST_ATTEMPT = 1, USED_RV_REWARD_MULTIPLIER = 2)

class ChapterSaveData : public Tracked {
public:
    static constexpr std::string_view DEBUG_LOG_PREFIX = "[ChapterSaveData] ";
    static constexpr std::string_view KEY_PREFIX = "CHPTR_";

    // The chapter stays owned by the content. None makes the record of an unknown chapter id.
    ChapterSaveData(const IChapterContent* chapter, const std::string& chapterID);
    ChapterSaveData(const ChapterSaveData&) = delete;
    ChapterSaveData& operator=(const ChapterSaveData&) = delete;

    void Load();
    void Save();

    const std::string& _pSaveDataKey() const { return _saveDataKey; }
    // The level the player is on: the one after the highest completed, within the chapter.
    int _pMapLevelIndex() const;
    int _pHighestCompletedMapLevelIndex() const { return _highestCompletedMapLevelIndex; }
    void _pHighestCompletedMapLevelIndex(int index) { _highestCompletedMapLevelIndex = index; }
    bool _pDidAwardDeckByCompletingChapter() const { return _didAwardDeckByCompletingChapter; }
    void _pDidAwardDeckByCompletingChapter(bool value) { _didAwardDeckByCompletingChapter = value; }
    bool _pHasSeenIntroComic() const { return _hasSeenIntroComic; }
    void _pHasSeenIntroComic(bool value) { _hasSeenIntroComic = value; }

    // Raises _OnMapLevelIndexChanged also when the value stays.
    void SetHighestCompletedMapLevelIndex(int levelIdx, bool onlyIfGreater, bool save);
    void IncreaseMapLevelIndex(int count, bool save);
    void DecreaseMapLevelIndex(int count, bool save);

    // Returns the coins paid for this play's stars (0 without addCoins), whether or not the stars were stored.
    int SetLevelStars(int levelIdx, int numStars, bool onlyIfGreater, bool addCoins, bool save, int coinMultiplier);
    int GetLevelStars(int levelIdx) const { return Get(_levelStars, levelIdx); }
    int GetLevelScore(int levelIdx) const { return Get(_levelScores, levelIdx); }
    int GetLevelAttempts(int levelIdx) const { return Get(_levelAttempts, levelIdx); }
    int GetLevelFlags(int levelIdx) const { return Get(_levelFlags, levelIdx); }
    int GetTotalLevelStars() const;
    void SetLevelScore(int levelIdx, int score, bool onlyIfGreater, bool save);
    void SetLevelAttempts(int levelIdx, int attempts, bool onlyIfGreater, bool save);
    void IncreaseLevelAttempts(int levelIdx, bool save);
    void DecreaseLevelAttempts(int levelIdx, bool save);
    // Adds bits; never clears one.
    void SetFlags(int levelIdx, int flags, bool save);
    bool CheckLevelFlags(int levelIdx, int flagsToCheck) const;
    void ResetLevelScores(bool save) { ResetList(_levelScores, save); }
    void ResetLevelAttempts(bool save) { ResetList(_levelAttempts, save); }
    void ResetLevelFlags(bool save) { ResetList(_levelFlags, save); }
    // The completion rewards of the completed levels.
    int NumRewardsOwned() const;
    void SetDidAwardDeckByCompletingChapter(bool state, bool save);
    void SetHasSeenIntroComic(bool hasSeen, bool save);

    // The new map level index.
    Event<int> _OnMapLevelIndexChanged;

private:
    using List = std::optional<std::vector<int>>;

    int NumLevels() const;
    static int Get(const List& list, int levelIdx);
    // The list padded to hold the level, or none when the level is outside the chapter.
    std::vector<int>* ListFor(List& list, int levelIdx);
    void SetLevelValue(List& list, int levelIdx, int value, bool onlyIfGreater);
    void ResetList(List& list, bool save);
    static List ReadList(const JsonNode& array);
    void SaveIf(bool save) {
        if (save) Save();
    }

    const IChapterContent* _chapter;
    std::string _chapterID;
    std::string _saveDataKey;
    int _highestCompletedMapLevelIndex = -1;
    bool _didAwardDeckByCompletingChapter = false;
    bool _hasSeenIntroComic = false;
    List _levelStars, _levelScores, _levelAttempts, _levelFlags;
};
