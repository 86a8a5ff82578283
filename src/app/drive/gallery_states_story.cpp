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
#include "gameplay/minigame/mini_game.h"
#include "gameplay/round/controller_round.h"
#include "platform/scene/scene_object.h"
#include "tutorial/controller/controller_ftue.h"
#include "tutorial/presentation/ftue_speech.h"
#include "ui/screens/screen_facade.h"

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

// The level popup with the first chapter's first level of a kind (from any chapter when the first has none). A
// player meets the later kinds with the first level's lesson behind them: its bubble and pointing figure go.
void ShowFirstLevelOf(eLevelType type) {
    ScreenPopupLevelInfo* popup = ScreenPopupLevelInfo::_pInstance();
    const std::vector<Chapter>* chapters = GameData::_pChapters();
    if (!popup || !chapters) return;
    if (type != eLevelType::REGULAR) {
        if (FtueModuleBase* lesson = ControllerFtue::_pActiveModule()) lesson->ForceFinish();
        for (FtueSpeech* bubble : popup->Object().GetComponentsInChildren<FtueSpeech>(true)) bubble->Object().Destroy();
        popup->SetCharactersEnabled(true, false, false);
    }
    for (const Chapter& chapter : *chapters)
        for (const Level& level : chapter._pLevels())
            if (level._pLevelType() == type) {
                popup->Configure(&level, &chapter);
                return;
            }
}

// The first memory match, started as its level popup starts it, with its cards dealt face down and its clock running.
void StartFirstMemoryMatch() {
    ControllerRound* round = ControllerRound::_pInstance();
    const std::vector<Chapter>* chapters = GameData::_pChapters();
    if (!round || !chapters) return;
    ScreenBaseProject<>::KillPopUps();
    // A player who reaches it is past the first lesson, whose round moves the player's panel in and hides the coins.
    PutFirstLessonBehind();
    for (const Chapter& chapter : *chapters)
        for (const Level& level : chapter._pLevels())
            if (level._pLevelType() == eLevelType::MINI_GAME) {
                round->Configure(eGameMode::MINI_GAME, eGameRules::CLASSIC, level._pLevelIndex(), &level, 10, 1);
                ControllerMiniGame::StartMiniGame();
                return;
            }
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
    // The first chapter's first level, and its first level of each other kind: a boss with what its chaos does, a
    // timed level, a survival level and a memory match.
    DriveScreens::SetGalleryFill("ScreenPopupLevelInfo", [] { ShowFirstLevelOf(eLevelType::REGULAR); });
    // The first level's lesson speaks a moment after the popup has come.
    DriveScreens::SetGallerySettle("ScreenPopupLevelInfo", 1);
    DriveScreens::AddGalleryVariant("ScreenPopupLevelInfo", "Boss", [] { ShowFirstLevelOf(eLevelType::BOSS); });
    DriveScreens::AddGalleryVariant("ScreenPopupLevelInfo", "Timed", [] { ShowFirstLevelOf(eLevelType::TIMED); });
    DriveScreens::AddGalleryVariant("ScreenPopupLevelInfo", "Survival", [] { ShowFirstLevelOf(eLevelType::SURVIVAL); });
    DriveScreens::AddGalleryVariant("ScreenPopupLevelInfo", "MemoryMatch",
                                    [] { ShowFirstLevelOf(eLevelType::MINI_GAME); });
    DriveScreens::SetGalleryAfterShow("ScreenMiniGameMemoryMatch", StartFirstMemoryMatch);
    // Past the count-down and the deal.
    DriveScreens::SetGallerySettle("ScreenMiniGameMemoryMatch", 5);
    // The match ends with the entry, as leaving it does, so that its clock runs out under no later one.
    DriveScreens::SetGalleryLeave(
        "ScreenMiniGameMemoryMatch",
        [] {
            ControllerMiniGame::EndCurrentMiniGame();
            if (ControllerRound* round = ControllerRound::_pInstance()) round->SetState(ControllerRound::eState::IDLE);
        },
        [] { return true; });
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
    // The cutscene would go on to the chapter select by itself and take the popups shown next away with it: the
    // gallery goes back to the first chapter's map instead, where a player meets the level popups.
    DriveScreens::SetGalleryLeave(
        "ScreenCutscene",
        [] {
            ScreenMap::_pChapter(FirstChapter());
            if (ScreenMap* map = ScreenMap::_pInstance()) ScreenFacade::Instance()->ShowScreen(map, true, false);
        },
        [] {
            const ScreenMap* map = ScreenMap::_pInstance();
            return map && map->_pIsShowing() && DriveScreens::Still();
        });
}

}  // namespace GalleryStates
