/*
 * Decides when the lessons of the first story levels may start and plays them as coroutines. A
 * CanStart compares the chapter's place on the map with the lesson's level index and checks that
 * the matching popup or round is showing. The popup lesson then waits for its popup to close and
 * ends in Finish or StopAndReset according to how it was left. The two round lessons hold the
 * round's start before anything else, so an exit added to them must release that hold as the
 * present ones do.
 */
#include "tutorial/modules/ftue_modules_story_level.h"

#include "content/config/chapter.h"
#include "content/config/game_data.h"
#include "content/config/level.h"
#include "flow/level_popup/screen_popup_level_info.h"
#include "gameplay/panels/player_game_panel.h"
#include "gameplay/round/controller_round.h"
#include "gameplay/screen/screen_game.h"
#include "multiplayer/match/network_game.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "tutorial/modules/ftue_lesson_tools.h"

namespace {

// A network match rules the round out even when the game mode reads as single-player story.
bool IsStoryRound() {
    return !NetworkGame::_pExists() && ControllerRound::_pGameMode() == eGameMode::SINGLE_PLAYER_STORY;
}

// Passes a missing transform on as a null anchor, which the Show methods of the finger and the
// bubble answer with none.
SceneObject* ObjectOf(RectTransform* transform) {
    return transform ? &transform->Object() : nullptr;
}

}  // namespace

// --- On the level popup ---

void FtueModuleLevelPopupLesson::Initialise() {
    _chapter = GameData::_pChapterQuibbysVillage();
}

bool FtueModuleLevelPopupLesson::CanStart() {
    const int index = _pLesson().levelIndex;
    // The index counts from zero and has to match both the map and the popup. The boss lesson asks
    // for 9: opening an earlier level while the map stands at 9 does not start it, nor does
    // reopening level 9 once the map has moved on.
    return _chapter && _chapter->_pMapLevelIndex() == index && LessonTools::IsShowing<ScreenPopupLevelInfo>() &&
           !ScreenPopupLevelInfo::_pExitingOrClosed() && ScreenPopupLevelInfo::_pChapter() == _chapter &&
           ScreenPopupLevelInfo::_pLevelNumber() == index;
}

Routine FtueModuleLevelPopupLesson::Module() {
    const Lesson lesson = _pLesson();
    if (lesson.allowsBack) _pAllowsDeviceBackButtonDuringFtue(true);
    if (ScreenPopupLevelInfo* popup = ScreenPopupLevelInfo::_pInstance())
        popup->SetCharactersEnabled(false, true, false);
    LessonTools::StandBesideTheLevelPopup();
    co_await Seconds(0.3);
    // The bubble hangs on the popup's anchor and goes with the popup.
    LessonTools::HangBelowTheLevelPopup(FtueSpeech::Show(ObjectOf(ScreenPopupLevelInfo::_pTransFtue()), {0, 0},
                                                         lesson.text, 50, lesson.width, false, false));
    // The popup may close during the short wait above as well. The condition then already holds,
    // and the outcome is still decided below.
    co_await Until([] { return ScreenPopupLevelInfo::_pExitingOrClosed(); });
    if (ScreenPopupLevelInfo::_pPlay())
        Finish();
    else
        StopAndReset();
}

// --- In the round ---

void FtueModuleStoryRoundLesson::Initialise() {
    _chapter = GameData::_pChapterQuibbysVillage();
}

bool FtueModuleStoryRoundLesson::CanStart() {
    const int index = _pLevelIndex();
    const RoundLevel* round = ControllerRound::_pLevel();
    const Level* level = round ? round->_storyLevel : nullptr;
    // The null test on the level comes before its parent chapter is read, because a round need not
    // have a story level behind it.
    return _chapter && level && _chapter->_pMapLevelIndex() == index && LessonTools::IsShowing<ScreenGame>() &&
           IsStoryRound() && level->_pParentChapter() == _chapter && ControllerRound::_pLevelNumber() == index;
}

Routine FtueModuleFacingAnOpponentGamePlay::Module() {
    ControllerRound::_pStartRoundHold(true);
    ScreenGame* game = ScreenGame::_pInstance();
    PlayerGamePanel* opponent = game ? game->_pPlayer2Profile() : nullptr;
    Picture* picture = opponent ? opponent->_pProfilePic() : nullptr;
    if (!picture) {
        ControllerRound::_pStartRoundHold(false);
        // With no picture to point at, the lesson counts as given instead of being tried again.
        co_return Finish();
    }
    co_await Seconds(0.5);
    // Looked up afresh, since the screen or the panel may have changed during the wait. A null
    // anchor only means no bubble: the code below still runs and releases the round.
    ScreenGame* table = ScreenGame::_pInstance();
    PlayerGamePanel* panel = table ? table->_pPlayer2Profile() : nullptr;
    Picture* anchor = panel ? panel->_pProfilePic() : nullptr;
    _speech = FtueSpeech::Show(anchor ? &anchor->Object() : nullptr, {0, 0}, "Ftue.FacingAnOpponent.02SL2", 88, 1200,
                               true, true);
    // Hung below the opponent's picture from its left edge, its tail pointing up at the opponent's panel, wherever
    // the round puts that panel in the window.
    if (FtueSpeech* speech = _speech.Get(); speech && anchor && speech->_rectTransSpeechBubble) {
        const Rect picture = anchor->Rect().WorldBounds();
        // World units for one of the bubble's units. At 0.5, a bubble of 1200 by 320 covers 600 by
        // 160 in the world, and the tail's room of 80 becomes 40.
        const float perUnit = speech->Object().LossyScale().x;
        const Vector2 size = speech->_rectTransSpeechBubble->SizeDelta() * perUnit;
        constexpr float kTailRoom = 80;
        // With those sizes and a picture whose lower left corner is at (100, 800), the centre is x
        // = 100 + 300 = 400 and y = 800 - 40 - 80 = 680.
        const Vector2 centre{picture.x + size.x / 2, picture.y - kTailRoom * perUnit - size.y / 2};
        const Vector3 root = speech->Object().Position();
        // The offset is counted from the bubble's root in its own units, hence the subtraction and
        // the division. It is set before the tail is aimed, because aiming places the tail from
        // where the bubble stands.
        speech->_pOffset((centre - Vector2(root.x, root.y)) / perUnit);
        speech->TailToward(&anchor->Rect());
    }
    co_await Seconds(1.5);
    // The countdown and the deal begin while the bubble still shows.
    ControllerRound::_pStartRoundHold(false);
    // The bubble has been up for 1.5 seconds by now, so it shows for about 3.5 in all.
    co_await Seconds(2);
    LessonTools::Dismiss(_speech);
    ControllerRound::_pStartRoundHold(false);
    Finish();
}

Routine FtueModuleBossGamePlay::Module() {
    ControllerRound::_pStartRoundHold(true);
    DisableAllButtonsExcept("FTUE_CLOSE");
    co_await Seconds(2);
    // A round left before its countdown (the back button) takes the lesson with it, to be given next time.
    auto release = [] { ControllerRound::_pStartRoundHold(false); };
    if (LessonTools::RoundGone()) {
        release();
        co_return StopAndReset();
    }
    LessonTools::OpenPopup(
        60, {0, 0},
        {{"Ftue.Boss.02", eFtueCharacter::QUIBBY_STANDARD}, {"Ftue.Boss.03", eFtueCharacter::QUIBBY_STANDARD}});
    co_await Seconds(1);
    _finger =
        FtueFinger::Show(ObjectOf(ScreenGame::GetPlayer2HealthTransform()), {0, -30}, -20, eFtueFingerMode::POINTER);
    // Text numbers count from zero, so 1 means the second text is up and the finger can move to
    // the other health bar. Testing for the popup's exit too keeps the lesson from waiting forever
    // when it is closed on the first text.
    co_await Until([] { return ScreenPopupFtue::_pTextNumber() >= 1 || ScreenPopupFtue::IsExitingOrExited(); });
    LessonTools::Dismiss(_finger);
    _finger =
        FtueFinger::Show(ObjectOf(ScreenGame::GetPlayer1HealthTransform()), {0, 30}, 110, eFtueFingerMode::POINTER);
    co_await Until([] { return ScreenPopupFtue::IsExitingOrExited(); });
    LessonTools::Dismiss(_finger);
    // The hold lasts through both texts, so the countdown cannot start under the popup.
    release();
    Finish();
}
