// A chapter's and its levels' progress: everything is read from and written to the chapter's progress record,
// looked up by the chapter's id each time, so the content itself holds no progress.
#include "content/config/chapter.h"
#include "content/config/global_defines.h"
#include "content/permissions/controller_permissions.h"
#include "content/profile/chapter_save_data.h"
#include "content/profile/controller_player_profile.h"

ChapterSaveData& Chapter::GetPlayerSaveData() const {
    // The result is a reference to the record, which lets the const methods below change progress
    // while the chapter itself stays unchanged.
    return ControllerPlayerProfile::GetChapterSaveData(*this);
}

int Chapter::_pHighestCompletedMapLevelIndex() const {
    return GetPlayerSaveData()._pHighestCompletedMapLevelIndex();
}

int Chapter::_pMapLevelIndex() const {
    return GetPlayerSaveData()._pMapLevelIndex();
}

int Chapter::_pPassIndex() const {
    return GlobalDefines::GetPassIndex(_pMapLevelIndex());
}

const Level* Chapter::_pCurrentLevel() const {
    const int index = _pMapLevelIndex();
    // In a chapter of 40 levels, index 39 is the last with a level; index 40 gives null, so
    // callers must check the result.
    if (index < 0 || index >= static_cast<int>(_levels.size())) return nullptr;
    return &_levels[static_cast<size_t>(index)];
}

bool Chapter::_pIsLockedByOtherChapter() const {
    const Chapter* before = _pLockedByChapter();
    // A chapter that names no predecessor counts as open, whatever its unlocking level number
    // says.
    if (!before) return false;
    // The completed index counts from 0 and the unlocking number from 1, hence the + 1. With an
    // unlocking number of 10, index 8 gives 9 and stays locked, while index 9 gives 10 and opens.
    return before->_pHighestCompletedMapLevelIndex() + 1 < _unlockedAtOtherChapterLevelNumber;
}

int Chapter::_pNumStarsOwned() const {
    return GetPlayerSaveData().GetTotalLevelStars();
}

int Chapter::_pNumRewardsOwned() const {
    return GetPlayerSaveData().NumRewardsOwned();
}

Event<int>& Chapter::_OnMapLevelIndexChanged() const {
    return GetPlayerSaveData()._OnMapLevelIndexChanged;
}

void Chapter::SetHighestCompletedMapLevelIndex(int levelIdx, bool onlyIfGreater, bool save) const {
    GetPlayerSaveData().SetHighestCompletedMapLevelIndex(levelIdx, onlyIfGreater, save);
    // Has to come after the write, because it reads the map level index back from the record.
    UpdateFeatureLocks();
}

void Chapter::IncreaseMapLevel(bool save) const {
    GetPlayerSaveData().IncreaseMapLevelIndex(1, save);
    UpdateFeatureLocks();
}

void Chapter::UpdateFeatureLocks() const {
    // The end is included: a map level index of 3 opens the features of levels 0 to 3. Each call
    // starts again at 0, so a feature newly placed on a level already passed is opened too.
    for (int index = 0; index <= _pMapLevelIndex(); ++index) {
        // The map level index is not bound to the list, so the walk stops at the last level.
        if (index >= static_cast<int>(_levels.size())) break;
        for (eFeature feature : _levels[static_cast<size_t>(index)]._unlockFeatures)
            ControllerPermissions::SetPermission(feature, true, true);
    }
}

int Chapter::GetLevelCoinRewards(int levelIdx, int numStars) const {
    // An index outside the list pays 0 instead of reading past the levels.
    if (levelIdx < 0 || levelIdx >= static_cast<int>(_levels.size())) return 0;
    return _levels[static_cast<size_t>(levelIdx)].GetCoinRewards(numStars);
}

int Chapter::GetLevelNumCompletionRewards(int levelIdx) const {
    if (levelIdx < 0 || levelIdx >= static_cast<int>(_levels.size())) return 0;
    return static_cast<int>(_levels[static_cast<size_t>(levelIdx)]._completionRewardIDs.size());
}

namespace {

// A level is only used through a chapter that has been loaded, which links it.
ChapterSaveData& RecordOf(const Level& level) {
    return level._pParentChapter()->GetPlayerSaveData();
}

}  // namespace

int Level::GetStars() const {
    // Progress is addressed by the level's position, so a level moved within its chapter takes on
    // the progress stored for its new place.
    return RecordOf(*this).GetLevelStars(_levelIndex);
}

int Level::GetScore() const {
    return RecordOf(*this).GetLevelScore(_levelIndex);
}

int Level::GetAttempts() const {
    return RecordOf(*this).GetLevelAttempts(_levelIndex);
}

bool Level::CheckFlags(int flags) const {
    return RecordOf(*this).CheckLevelFlags(_levelIndex, flags);
}

int Level::SetStars(int numStars, bool onlyIfGreater, bool addCoins, int coinMultiplier) const {
    return RecordOf(*this).SetLevelStars(_levelIndex, numStars, onlyIfGreater, addCoins, true, coinMultiplier);
}

void Level::SetScore(int score, bool onlyIfGreater) const {
    RecordOf(*this).SetLevelScore(_levelIndex, score, onlyIfGreater, true);
}

void Level::SetFlags(int flags) const {
    RecordOf(*this).SetFlags(_levelIndex, flags, true);
}

void Level::IncreaseAttempts() const {
    RecordOf(*this).IncreaseLevelAttempts(_levelIndex, true);
}
