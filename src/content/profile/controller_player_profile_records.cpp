// The profile's caches of per-item records: each is made at its first request and kept for the run.
#include "content/config/game_data.h"
#include "content/profile/chapter_content.h"
#include "content/profile/profile_values.h"
#include "platform/base/log.h"
#include "storage/savedata/save_data_facade.h"

// Hands out progress records from caches in V(), making each at its first request. An id that
// matches no configured chapter is logged and still gets a record, built with a null chapter;
// being cached, it is not logged again on later requests.
ChapterSaveData& ControllerPlayerProfile::GetChapterSaveData(const std::string& chapterID) {
    auto& records = V()._chapterSaveDatas;
    if (auto found = records.find(chapterID); found != records.end()) return *found->second;
    // The search runs to the end, so the last of several chapters with the same id is used.
    const IChapterContent* chapter = nullptr;
    if (const auto* chapters = GameData::_pChapters())
        for (const Chapter& configured : *chapters)
            if (configured._id == chapterID) chapter = &configured;
    if (!chapter) Log::Error("{}Unknown chapter id \"{}\": its progress is not kept", LOG_TAG, chapterID);
    auto& record = records[chapterID];
    record = std::make_unique<ChapterSaveData>(chapter, chapterID);
    return *record;
}

// Shares its cache with the overload above, so whichever runs first for an id decides the chapter
// its record is built with.
ChapterSaveData& ControllerPlayerProfile::GetChapterSaveData(const IChapterContent& chapter) {
    auto& records = V()._chapterSaveDatas;
    auto& record = records[chapter._pChapterID()];
    if (!record) record = std::make_unique<ChapterSaveData>(&chapter, chapter._pChapterID());
    return *record;
}

void ControllerPlayerProfile::DeleteChapterSaveData(const std::string& chapterID) {
    auto& records = V()._chapterSaveDatas;
    auto found = records.find(chapterID);
    if (found == records.end()) return;
    // The key must be read before the erase, which destroys the record and invalidates references
    // to it.
    SaveDataFacade::DeleteKey(found->second->_pSaveDataKey());
    records.erase(found);
}

EventSeasonSaveData& ControllerPlayerProfile::GetEventSeasonSaveData(eEventSeason season) {
    auto& record = V()._eventSeasonSaveDatas[season];
    if (!record) record = std::make_unique<EventSeasonSaveData>(season);
    return *record;
}
