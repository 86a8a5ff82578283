/*
 * Reads a chapter's progress from the player's save record. Each query goes through Record, which
 * wraps the configured chapter in an adapter, passes that to the player profile and gets the
 * chapter's record back. The adapters are kept in a static map keyed by the chapter's address and
 * point back at it, so a chapter has to stay alive and in place while its progress is in use.
 */
#include "flow/map/chapter_progress.h"

#include "content/config/chapter.h"
#include "content/profile/chapter_save_data.h"
#include "content/profile/controller_player_profile.h"

#include "content/config/level.h"
#include "content/profile/chapter_content.h"

#include <map>
#include <memory>

namespace {

// The chapter as its progress record knows it: its id, its levels' count, pay and completion rewards.
class ChapterContent : public IChapterContent {
public:
    explicit ChapterContent(const Chapter& chapter) : _chapter(&chapter), _id(chapter._pID()) {}
    const std::string& _pChapterID() const override { return _id; }
    int _pNumLevels() const override { return static_cast<int>(_chapter->_pLevels().size()); }
    int GetLevelCoinRewards(int levelIdx, int numStars) const override {
        const Level* level = At(levelIdx);
        return level ? level->GetCoinRewards(numStars) : 0;
    }
    int GetLevelNumCompletionRewards(int levelIdx) const override {
        const Level* level = At(levelIdx);
        return level ? static_cast<int>(level->_pCompletionRewardIDs().size()) : 0;
    }

private:
    // Gives null for a negative index or one past the last level, which the two reward getters
    // turn into 0.
    const Level* At(int levelIdx) const {
        const auto& levels = _chapter->_pLevels();
        return levelIdx >= 0 && levelIdx < static_cast<int>(levels.size()) ? &levels[static_cast<size_t>(levelIdx)]
                                                                           : nullptr;
    }
    const Chapter* _chapter;
    std::string _id;
};

}  // namespace

namespace ChapterProgress {

ChapterSaveData& Record(const Chapter& chapter) {
    // PENDING: GameData (the configured chapters answer the record's questions themselves)
    static std::map<const Chapter*, std::unique_ptr<ChapterContent>> contents;
    // Indexing inserts an empty pointer for a chapter not asked about before; later calls reuse
    // the adapter.
    auto& content = contents[&chapter];
    if (!content) content = std::make_unique<ChapterContent>(chapter);
    return ControllerPlayerProfile::GetChapterSaveData(*content);
}

int MapLevelIndex(const Chapter& chapter) {
    return Record(chapter)._pMapLevelIndex();
}

int StarsOwned(const Chapter& chapter) {
    return Record(chapter).GetTotalLevelStars();
}

bool IsLockedByOtherChapter(const Chapter& chapter) {
    const Chapter* before = chapter._pLockedByChapter();
    if (!before) return false;
    // Adding 1 turns the zero-based index into a level number: if level 10 opens the chapter, a
    // highest index of 8 gives 9 and stays locked, while 9 gives 10 and opens.
    return Record(*before)._pHighestCompletedMapLevelIndex() + 1 < chapter._pUnlockedAtOtherChapterLevelNumber();
}

}  // namespace ChapterProgress
