// The profile's bookkeeping at the start of every run, and the one-time move of the old single-map progress into
// the chapter records.
#include "content/config/game_data.h"
#include "content/profile/content_hooks.h"
#include "content/profile/equipped_item_images.h"
#include "content/profile/profile_values.h"
#include "storage/savedata/save_data_facade.h"

#include <algorithm>

// Runs the start-of-run bookkeeping in an order that matters: the old version and last launch date
// are read and compared before they are overwritten. Defaults are filled in before the equipped
// images are held, so that the held ids are the final ones. The old map progress is then carried
// over into the chapter records, from keys that are read and not deleted, so the same values are
// offered again at each start.
void ControllerPlayerProfile::SessionStart() {
    int oldVersion = _pVersionCached();
    int newVersion = GameData::_pVersion();
    // The value -1 stands for no earlier version, so a first run reports its version but shows no
    // popup.
    if (oldVersion != -1 && oldVersion != newVersion) _pShowNewVersionPopup(true);
    if (oldVersion == -1)
        ContentHooks::Report(&ContentHooks::onVersionUpdate, false, -1, newVersion);
    else if (oldVersion != newVersion)
        ContentHooks::Report(&ContentHooks::onVersionUpdate, true, oldVersion, newVersion);
    _pVersionCached(newVersion);

    if (_pInstallDate() == UNSET_DATE) {
        _pInstallDate(ProfileTime::NowLocal());
        ContentHooks::Report(&ContentHooks::onFirstLaunch, _pInstallDate());
    }

    // Tests for an entry, not for a count of zero, so a power-up the player has used up is not
    // refilled at the next start.
    for (const PowerUp& powerUp : GameData::_pPowerUps())
        if (!V()._powerUps.ContainsKey(powerUp._pID())) SetPowerUpCount(powerUp._pID(), powerUp._pInitialCount());
    ContentHooks::Report(&ContentHooks::cancelTicketRegenNotifications);
    GiveDefaultCosmetics();

    _pAppLaunches(_pAppLaunches() + 1);
    DateTime today = ProfileTime::TodayLocal();
    DateTime lastLaunch = _pLastLaunchDate();
    // The launch counter already includes this run, so above 1 means an earlier one. The gap must
    // exceed the setting: with 7 configured, 8 days give the bonus and 7 do not.
    if (_pAppLaunches() > 1 && lastLaunch != UNSET_DATE &&
        (today - lastLaunch).Days() > GameData::_pDaysForReturningPlayerBonus())
        _pReturningPlayerBonus(true);
    EventSeason* season = GameData::GetActiveEventSeason();
    // Compares with the previous launch date, so a second start on the same day does not trigger
    // the season's daily step again.
    if ((lastLaunch == UNSET_DATE || lastLaunch != today) && season)
        GetEventSeasonSaveData(season->_pSeason()).OnFirstSessionOfTheDay();
    _pLastLaunchDate(today);

    // Equip holds images when a selection changes, so ids that were already stored need their hold
    // here.
    EquippedItemImages::Hold(eCollectionType::AVATAR, _pPlayerAvatarID());
    EquippedItemImages::Hold(eCollectionType::FRAME, _pPlayerFrameID());
    EquippedItemImages::Hold(eCollectionType::BANNER, _pPlayerBannerID());
    MigrateLevelProgressFromOldMapLevel();

    if (_pPlayerAge() <= 17) _pPlayerDoB(Clock::Current().UtcNow().AddYears(-18));
    // The stored end of the running season's board follows the season's own end, which the served dates may move.
    if (season && LeaderboardEndTimeExists(season->_pLeaderboardID()))
        LeaderboardSetEndTime(season->_pLeaderboardID(), season->_pEndTime());
}

// Collects pointers to the configured chapters in their order, which matters because the overload
// below assigns old levels by position.
void ControllerPlayerProfile::MigrateLevelProgressFromOldMapLevel() {
    std::vector<const IChapterContent*> chapters;
    if (const std::vector<Chapter>* configured = GameData::_pChapters())
        for (const Chapter& chapter : *configured) chapters.push_back(&chapter);
    MigrateLevelProgressFromOldMapLevel(chapters);
}

void ControllerPlayerProfile::MigrateLevelProgressFromOldMapLevel(const std::vector<const IChapterContent*>& chapters) {
    // The old map had passes of 50 levels, five chapters of ten each. C++ division truncates towards zero and
    // the remainder keeps the dividend's sign, as the old numbering expects.
    constexpr int kChapters = 5, kLevelsPerChapter = 10, kLevelsPerPass = kChapters * kLevelsPerChapter;
    auto chapterAt = [&](int index) -> const IChapterContent* {
        return index < static_cast<int>(chapters.size()) ? chapters[static_cast<size_t>(index)] : nullptr;
    };
    // A missing key gives x = -1, which works out to index -1 for all five chapters.
    int x = SaveDataFacade::GetInt("PP_MAPLEVEL", 0) - 1;
    int pass = x / kLevelsPerPass, p = x % kLevelsPerPass;
    for (int c = 0; c < kChapters; ++c) {
        const IChapterContent* chapter = chapterAt(c);
        if (!chapter) return;
        // This chapter's share of the current pass; every earlier pass was played through.
        int index = pass * kLevelsPerChapter + std::clamp(p - kLevelsPerChapter * c, -1, kLevelsPerChapter - 1);
        // Old level 73 gives x = 72, so pass 1 and p = 22. The chapters then get 19, 19, 12, 9 and
        // 9: two are through their second ten, the third is partway, and the last two keep the
        // first pass alone.
        GetChapterSaveData(*chapter).SetHighestCompletedMapLevelIndex(index, true, true);
    }

    // Read only: an absent list stays absent.
    auto read = [](const char* key) {
        std::vector<int> values;
        if (!SaveDataFacade::HasKey(key)) return values;
        SaveDataIntList list{key};
        values.assign(list.begin(), list.end());
        return values;
    };
    std::vector<int> stars = read("PP_LEVELSTARS"), scores = read("PP_LEVELSCORES"),
                     attempts = read("PP_LEVELATTEMPTS"), flags = read("PP_LEVELFLAGS");
    // The lists may differ in length, so the loop follows the longest and each write checks its
    // own list.
    size_t n = std::max({stars.size(), scores.size(), attempts.size(), flags.size()});
    for (size_t k = 0; k < n; ++k) {
        int y = static_cast<int>(k) - 1;
        int c = (y / kLevelsPerChapter) % kChapters;
        // Maps an old entry to a level within its chapter. Entry 73 gives y = 72, c = 2 and level
        // (1 - 2) * 10 + 22 = 12, matching the index above. Entry 0 gives y = -1, chapter 0 and
        // level -1.
        int level = (y / kLevelsPerPass - c) * kLevelsPerChapter + y % kLevelsPerPass;
        const IChapterContent* chapter = chapterAt(c);
        if (!chapter) continue;
        ChapterSaveData& record = GetChapterSaveData(*chapter);
        if (k < stars.size()) record.SetLevelStars(level, stars[k], true, false, false, 1);
        if (k < scores.size()) record.SetLevelScore(level, scores[k], true, false);
        if (k < attempts.size()) record.SetLevelAttempts(level, attempts[k], true, false);
        if (k < flags.size()) record.SetFlags(level, flags[k], false);
    }
}
