#pragma once
// What a chapter's progress record needs to know of the chapter's content: its id, how many levels its map has,
// what a level pays for a number of stars and how many completion rewards a level carries. The story chapters of
// the configuration answer it; tests answer it with small chapters of their own.
#include <string>

class IChapterContent {
public:
    virtual ~IChapterContent() = default;
    virtual const std::string& _pChapterID() const = 0;
    virtual int _pNumLevels() const = 0;
    // The coins that the level at `levelIdx` pays for `numStars`; 0 for a star count outside its table.
    virtual int GetLevelCoinRewards(int levelIdx, int numStars) const = 0;
    virtual int GetLevelNumCompletionRewards(int levelIdx) const = 0;
};
