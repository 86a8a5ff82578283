/*
 * Collects the chapter ids once, and leaves the list open to a later call while no chapters are
 * published.
 */
#include "content/config/content_attributes.h"

#include "content/config/game_data.h"

const std::vector<std::string>& ChapterIDAttribute::GetChapterIDs() {
    static std::vector<std::string> ids;
    static bool made = false;
    if (!made && GameData::_pChapters()) {
        for (const Chapter& chapter : *GameData::_pChapters()) ids.push_back(chapter._id);
        made = true;
    }
    return ids;
}
