/*
 * Holds one chapter's progress in memory and converts it to and from JSON text, with Load and Save
 * hooked to the store's own events. Writes to a level pass through ListFor, which checks the index
 * and grows the list, while reads go through Get, which changes nothing. A per-level list stays
 * absent until something is loaded or written into it. A null chapter counts as zero levels, which
 * closes the level setters and keeps them from using the pointer. Level changes are announced by
 * an event, and stars can pay coins into the player's profile.
 */
#include "content/profile/chapter_save_data.h"

#include "content/profile/chapter_content.h"
#include "content/profile/controller_player_profile.h"
#include "platform/base/log.h"
#include "storage/savedata/save_data_facade.h"

#include <algorithm>
#include <numeric>

ChapterSaveData::ChapterSaveData(const IChapterContent* chapter, const std::string& chapterID)
    : _chapter(chapter), _chapterID(chapterID), _saveDataKey(std::string(KEY_PREFIX) + chapterID) {
    // Covers a store that was loaded before this record was made; the subscription below only
    // hears of later loads.
    Load();
    SaveDataFacade::_pOnLoaded().Subscribe(*this, [this] { Load(); });
    SaveDataFacade::_pOnSave().Subscribe(*this, [this] { Save(); });
}

int ChapterSaveData::NumLevels() const {
    return _chapter ? _chapter->_pNumLevels() : 0;
}

// With 10 levels, a highest completed index of -1 gives 0, 4 gives 5, and 9 stays at 9 because
// there is no level after the last.
int ChapterSaveData::_pMapLevelIndex() const {
    // The lower bound first, so that a chapter without levels answers -1.
    return std::min(std::max(_highestCompletedMapLevelIndex + 1, 0), NumLevels() - 1);
}

void ChapterSaveData::Load() {
    if (!_chapter || !SaveDataFacade::HasKey(_saveDataKey)) return;
    std::string text = SaveDataFacade::GetString(_saveDataKey, std::string()).value_or("");
    try {
        JsonPtr root = Json::ParseOrThrow(text);
        if (!root || !root->IsObject()) return;
        JsonPtr index = root->Get("hcmli");
        // A missing index, or one that is not an integer, reads as -1, meaning no level completed.
        _highestCompletedMapLevelIndex = index && index->IsInt() ? index->Int() : -1;
        // The pairs point at the members, so the loop writes straight into the record.
        std::pair<const char*, List*> lists[] = {
            {"lst", &_levelStars}, {"lsc", &_levelScores}, {"la", &_levelAttempts}, {"lf", &_levelFlags}};
        for (auto [key, list] : lists)
            if (JsonPtr array = root->Get(key)) *list = ReadList(*array);
        JsonPtr deck = root->Get("dawbcc");
        _didAwardDeckByCompletingChapter = deck && deck->IsBoolean() && deck->Bool();
        JsonPtr comic = root->Get("hsic");
        _hasSeenIntroComic = comic && comic->IsBoolean() && comic->Bool();
    } catch (const std::exception& error) {
        Log::Error("{}Error loading chapter save data for {}: {}", DEBUG_LOG_PREFIX, _chapterID, error.what());
    }
}

// Throws on a wrong shape, and Load catches and logs it. The values are gathered in a local
// vector, so a bad element leaves the member list as it was.
ChapterSaveData::List ChapterSaveData::ReadList(const JsonNode& array) {
    if (!array.IsArray()) throw JsonError("a level list is not an array");
    std::vector<int> values;
    for (const JsonPtr& element : array.Elements()) {
        if (!element || !element->IsInt()) throw JsonError("a level list holds a value that is not an integer");
        values.push_back(element->Int());
    }
    return values;
}

void ChapterSaveData::Save() {
    if (!_chapter) return;
    try {
        JsonPtr root = JsonNode::MakeObject();
        root->Set("hcmli", JsonNode::Make(_highestCompletedMapLevelIndex));
        std::pair<const char*, const List*> lists[] = {
            {"lst", &_levelStars}, {"lsc", &_levelScores}, {"la", &_levelAttempts}, {"lf", &_levelFlags}};
        for (auto [key, list] : lists) {
            // An absent list leaves its key out of the text, while a list that exists but is empty
            // is written as an empty array.
            if (!*list) continue;
            JsonPtr array = JsonNode::MakeArray();
            for (int value : **list) array->Add(JsonNode::Make(value));
            root->Set(key, array);
        }
        root->Set("dawbcc", JsonNode::Make(_didAwardDeckByCompletingChapter));
        root->Set("hsic", JsonNode::Make(_hasSeenIntroComic));
        SaveDataFacade::SetString(_saveDataKey, Json::Write(*root));
    } catch (const std::exception& error) {
        Log::Error("{}Error saving chapter save data for {}: {}", DEBUG_LOG_PREFIX, _chapterID, error.what());
    }
}

void ChapterSaveData::SetHighestCompletedMapLevelIndex(int levelIdx, bool onlyIfGreater, bool save) {
    // Returning here skips the event and the save as well as the change.
    if (onlyIfGreater && _highestCompletedMapLevelIndex >= levelIdx) return;
    _highestCompletedMapLevelIndex = std::clamp(levelIdx, -1, std::max(NumLevels() - 1, -1));
    // Listeners get the level the player is now on, not the stored index. Storing 7 in a longer
    // chapter raises 8, the value at which ControllerPermissions opens its first map features.
    _OnMapLevelIndexChanged.Raise(_pMapLevelIndex());
    SaveIf(save);
}

void ChapterSaveData::IncreaseMapLevelIndex(int count, bool save) {
    SetHighestCompletedMapLevelIndex(_highestCompletedMapLevelIndex + count, false, save);
}

// Passes false for onlyIfGreater, since a lower index would otherwise be ignored. Going below the
// start stops at -1 through the clamp.
void ChapterSaveData::DecreaseMapLevelIndex(int count, bool save) {
    SetHighestCompletedMapLevelIndex(_highestCompletedMapLevelIndex - count, false, save);
}

// Does not grow the list, so asking about a level never played leaves the stored text unchanged.
int ChapterSaveData::Get(const List& list, int levelIdx) {
    if (!list || levelIdx < 0 || levelIdx >= static_cast<int>(list->size())) return 0;
    return (*list)[static_cast<size_t>(levelIdx)];
}

std::vector<int>* ChapterSaveData::ListFor(List& list, int levelIdx) {
    if (levelIdx < 0 || levelIdx >= NumLevels()) return nullptr;
    if (!list) list.emplace();
    // Writing level 4 into a list of 2 entries grows it to 5, with zeros for the levels between.
    // The list never shrinks here, so values of higher levels stay.
    if (list->size() < static_cast<size_t>(levelIdx) + 1) list->resize(static_cast<size_t>(levelIdx) + 1, 0);
    return &*list;
}

void ChapterSaveData::SetLevelValue(List& list, int levelIdx, int value, bool onlyIfGreater) {
    std::vector<int>* values = ListFor(list, levelIdx);
    if (!values) return;
    // Negative values are stored as 0. DecreaseLevelAttempts relies on this when a level has no
    // attempts left to take away.
    value = std::max(value, 0);
    int& stored = (*values)[static_cast<size_t>(levelIdx)];
    if (!onlyIfGreater || stored < value) stored = value;
}

int ChapterSaveData::SetLevelStars(int levelIdx, int numStars, bool onlyIfGreater, bool addCoins, bool save,
                                   int coinMultiplier) {
    // This check also guards the chapter pointer used below, because a null chapter has no levels
    // and so returns here.
    if (levelIdx < 0 || levelIdx >= NumLevels()) return 0;
    SetLevelValue(_levelStars, levelIdx, numStars, onlyIfGreater);
    int coins = 0;
    // With 3 stars stored and a play of 2 that may only improve, the 3 stay but the 2 are paid
    // for. If the table gives 15 for them, a multiplier of 2 pays 30.
    if (addCoins) {
        // This play's stars are paid for whether or not they beat the stored ones.
        coins = coinMultiplier * _chapter->GetLevelCoinRewards(levelIdx, numStars);
        if (coins != 0) ControllerPlayerProfile::_pCoins(ControllerPlayerProfile::_pCoins() + coins);
    }
    SaveIf(save);
    return coins;
}

int ChapterSaveData::GetTotalLevelStars() const {
    return _levelStars ? std::accumulate(_levelStars->begin(), _levelStars->end(), 0) : 0;
}

void ChapterSaveData::SetLevelScore(int levelIdx, int score, bool onlyIfGreater, bool save) {
    // SetLevelValue would ignore such a level anyway; returning here also avoids a needless save.
    if (levelIdx < 0 || levelIdx >= NumLevels()) return;
    SetLevelValue(_levelScores, levelIdx, score, onlyIfGreater);
    SaveIf(save);
}

void ChapterSaveData::SetLevelAttempts(int levelIdx, int attempts, bool onlyIfGreater, bool save) {
    if (levelIdx < 0 || levelIdx >= NumLevels()) return;
    SetLevelValue(_levelAttempts, levelIdx, attempts, onlyIfGreater);
    SaveIf(save);
}

void ChapterSaveData::IncreaseLevelAttempts(int levelIdx, bool save) {
    SetLevelAttempts(levelIdx, GetLevelAttempts(levelIdx) + 1, false, save);
}

void ChapterSaveData::DecreaseLevelAttempts(int levelIdx, bool save) {
    SetLevelAttempts(levelIdx, GetLevelAttempts(levelIdx) - 1, false, save);
}

void ChapterSaveData::SetFlags(int levelIdx, int flags, bool save) {
    std::vector<int>* values = ListFor(_levelFlags, levelIdx);
    if (!values) return;
    (*values)[static_cast<size_t>(levelIdx)] |= flags;
    SaveIf(save);
}

bool ChapterSaveData::CheckLevelFlags(int levelIdx, int flagsToCheck) const {
    // All the asked bits must be set: a level holding 1 fails a check for 3, as 1 & 3 is 1. A
    // check for 0 is true for any level.
    return (GetLevelFlags(levelIdx) & flagsToCheck) == flagsToCheck;
}

void ChapterSaveData::ResetList(List& list, bool save) {
    if (!list) return;
    // Zeroes the entries but keeps the length, so the list is still written, now full of zeros.
    std::fill(list->begin(), list->end(), 0);
    SaveIf(save);
}

int ChapterSaveData::NumRewardsOwned() const {
    // The index is capped again because Load and the plain setter store it without a clamp. A
    // highest index of 2 adds up levels 0, 1 and 2. With a null chapter the last level is at most
    // -1, so the loop never touches the pointer.
    int last = std::min(_highestCompletedMapLevelIndex, NumLevels() - 1);
    int rewards = 0;
    for (int level = 0; level <= last; ++level) rewards += _chapter->GetLevelNumCompletionRewards(level);
    return rewards;
}

void ChapterSaveData::SetDidAwardDeckByCompletingChapter(bool state, bool save) {
    _didAwardDeckByCompletingChapter = state;
    SaveIf(save);
}

void ChapterSaveData::SetHasSeenIntroComic(bool hasSeen, bool save) {
    _hasSeenIntroComic = hasSeen;
    SaveIf(save);
}
