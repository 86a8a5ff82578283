// The gallery's states of the story's own screens: the chapter-info popups about the first chapter.
#include "app/drive/drive_screens.h"
#include "app/drive/gallery_states.h"
#include "content/config/chapter.h"
#include "content/config/game_data.h"
#include "flow/chapter_info/chapter_info_popups.h"
#include "flow/comics/screen_comic_strip.h"
#include "flow/comics/screen_cutscene.h"
#include "flow/level_popup/screen_popup_level_info.h"
#include "flow/map/screen_map.h"

namespace GalleryStates {

namespace {

const Chapter* FirstChapter() {
    const std::vector<Chapter>* chapters = GameData::_pChapters();
    return chapters && !chapters->empty() ? &chapters->front() : nullptr;
}

template <typename T>
void FillInfoPopup(const std::string& name) {
    DriveScreens::SetGalleryFill(name, [] {
        if (T* popup = T::_pInstance()) popup->SetChapter(FirstChapter());
    });
    DriveScreens::SetGallerySettle(name, 0.8);
}

}  // namespace

void InstallStory() {
    // The first chapter's map, as Go on the chapter select opens it, once its landscape has come.
    DriveScreens::SetGalleryFill("ScreenMap", [] { ScreenMap::_pChapter(FirstChapter()); });
    DriveScreens::SetGallerySettle("ScreenMap", 2);
    FillInfoPopup<ScreenPopupChapterCompletionReward>("ScreenPopupChapterCompletionReward");
    FillInfoPopup<ScreenPopupChapterMedal>("ScreenPopupChapterMedal");
    FillInfoPopup<ScreenPopupChapterRewards>("ScreenPopupChapterRewards");
    FillInfoPopup<ScreenPopupChapterStars>("ScreenPopupChapterStars");
    FillInfoPopup<ScreenPopupChapterStickers>("ScreenPopupChapterStickers");
    // The chapter's landscape comes in a moment after the screen shows.
    DriveScreens::SetGallerySettle("ScreenChapterSelect", 1.5);
    // The first chapter's first boss, with what its chaos does.
    DriveScreens::AddGalleryVariant("ScreenPopupLevelInfo", "Boss", [] {
        const Chapter* chapter = FirstChapter();
        ScreenPopupLevelInfo* popup = ScreenPopupLevelInfo::_pInstance();
        if (!chapter || !popup) return;
        for (const Level& level : chapter->_pLevels())
            if (level._pLevelType() == eLevelType::BOSS) {
                popup->Configure(&level, chapter);
                return;
            }
    });
    // The first comic at its third line, the page lit and the panel in colour.
    DriveScreens::SetGalleryFill("ScreenComicStrip", [] {
        if (ScreenComicStrip* strip = ScreenComicStrip::_pInstance()) strip->ConfigureAndLoad(eComic::INTRO, {});
    });
    DriveScreens::SetGallerySettle("ScreenComicStrip", 4);
    // The cutscene with its balloon grown.
    DriveScreens::SetGalleryFill("ScreenCutscene", [] {
        if (ScreenCutscene* cutscene = ScreenCutscene::_pInstance()) cutscene->SetChapter(FirstChapter());
    });
    DriveScreens::SetGallerySettle("ScreenCutscene", 1.5);
}

}  // namespace GalleryStates
