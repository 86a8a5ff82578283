#pragma once
// What the story's screens read of a chapter's progress, from the player's record of it: the current level, the
// stars earned, and whether another chapter still holds it locked.
#include <string>

class Chapter;
class ChapterSaveData;

namespace ChapterProgress {

ChapterSaveData& Record(const Chapter& chapter);
// The level the player is on: the one after the highest completed.
int MapLevelIndex(const Chapter& chapter);
int StarsOwned(const Chapter& chapter);
// Locked while the chapter it waits for has not reached the level that opens it.
bool IsLockedByOtherChapter(const Chapter& chapter);

}  // namespace ChapterProgress
