#include "tutorial/modules/ftue_modules_front_end_tour.h"

#include "content/config/chapter.h"
#include "content/config/game_data.h"
#include "content/profile/controller_player_profile.h"
#include "flow/game_flow/controller_game_flow.h"
#include "flow/home/screen_home.h"
#include "flow/level_popup/screen_popup_level_info.h"
#include "flow/map/map_markers.h"
#include "flow/map/screen_map.h"
#include "flow/menu_layers/screen_layer_navigation.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"
#include "tutorial/modules/ftue_lesson_tools.h"
#include "tutorial/presentation/ftue_speech.h"
#include "tutorial/presentation/screen_popup_ftue.h"
#include "ui/buttons/project_button.h"
#include "ui/theme/palette.h"

#include <algorithm>

namespace {

// Where the intro's finger stands from the first level's middle: turned to point left, its tip then rests on the
// level's right rim.
constexpr Vector2 kFingerOnTheFirstLevel{190, 48};

bool NoPopupInTheWay() {
    return !LessonTools::IsShowing<ScreenPopupFtue>() && !ScreenBaseProject<>::ArePopupsShowing() &&
           LessonTools::IsFrontEndQuiet();
}

// Lifts one button above the popup and points at it; the one lifted before goes back.
void PointAt(Ref<FtueFinger>& finger, std::string_view previous, std::string_view id, Vector2 offset, float rotation,
             bool zoom) {
    if (!previous.empty()) ProjectButton::HighlightForFtue(previous, false, zoom);
    LessonTools::Dismiss(finger);
    if (id.empty()) return;
    ProjectButton::HighlightForFtue(id, true, zoom);
    if (ProjectButton* button = ProjectButton::GetButtonById(id))
        finger = FtueFinger::Show(&button->Object(), offset, rotation, eFtueFingerMode::POINTER);
}

// Brings the first level into the window and locks the map there. The player may have scrolled the map away as it
// arrived, and a locked map cannot be scrolled back: the one button left pressable would lie out of reach. A locked
// map does not move for the code either, so it is unlocked for the move.
void HoldMapOnFirstLevel() {
    ScreenMap::SetMapScrollable(true);
    if (ScreenMap* map = ScreenMap::_pInstance()) map->CentreOnMapMarker(0, false);
    ScreenMap::SetMapScrollable(false);
}

// Quibby, who stands on the level, says the intro: its bubble stands just over his head, however large the map
// draws him, its tail pointing down at him.
void StandOverQuibby(FtueSpeech* speech) {
    const ScreenMap* map = ScreenMap::_pInstance();
    const MapQuibbyMarker* quibby = map ? map->_pQuibbyMarker() : nullptr;
    if (!speech || !quibby || !quibby->_imgQuibby || !speech->_rectTransSpeechBubble) return;
    RectTransform& picture = quibby->_imgQuibby->Rect();
    speech->TailToward(&picture, {0.5f, 0.75f});
    const Rect body = picture.WorldBounds();
    // His picture has room above his head; the tail's point needs a little more.
    constexpr float kHeadTop = 0.88f, kGap = 50;
    const Vector3 top =
        speech->Object().InverseTransformPoint({body.x + body.width / 2, body.y + kHeadTop * body.height, 0});
    const Vector2 size = speech->_rectTransSpeechBubble->SizeDelta();
    speech->_pOffset({top.x, top.y + kGap + size.y / 2});
}

}  // namespace

// --- Intro ---

bool FtueModuleIntro::CanStart() {
    const Chapter* village = GameData::_pChapterQuibbysVillage();
    // A popup opened on the map before the lesson (the chapter's prize, say) is closed first: the lesson leaves
    // only the first level pressable, so it would hold the popup open for good. For the same reason it waits for the
    // village's own map: on another chapter's there is no such level, and nothing would be left to press.
    const Chapter* shown = ScreenMap::_pChapter();
    return LessonTools::IsShowing<ScreenMap>() && NoPopupInTheWay() && village && village->_pMapLevelIndex() == 0 &&
           shown && shown->_pID() == village->_pID();
}

Routine FtueModuleIntro::Module() {
    HoldMapOnFirstLevel();
    DisableAllButtons();
    co_await Seconds(1);
    // Again, for a map whose levels were still loading as the lesson began.
    HoldMapOnFirstLevel();
    DisableAllButtonsExcept("MAP1QUIBBYSVILLAGE");
    // Our map's marker is the button itself, and its parent is the whole pass of ten markers: on the parent the
    // bubble would float halfway up the map, far from the level. It goes on the marker, over Quibby's head.
    _speech = ShowFtueSpeech("MAP1QUIBBYSVILLAGE", {40, 560}, "Ftue.Intro.01New", 60, 850, false, true, false);
    StandOverQuibby(_speech.Get());
    // His hand presses the level's rim from its right, turned to point left, so that its number shows.
    _finger = ShowFtueFinger("MAP1QUIBBYSVILLAGE", kFingerOnTheFirstLevel, 90, eFtueFingerMode::QUIBBY_CLICK);
    // The map may be left without the level (the window closing, a forced jump): the lesson is then given again.
    co_await Until(
        [] { return LessonTools::IsShowing<ScreenPopupLevelInfo>() || !LessonTools::IsShowing<ScreenMap>(); });
    LessonTools::Dismiss(_speech);
    LessonTools::Dismiss(_finger);
    ScreenMap::SetMapScrollable(true);
    if (!LessonTools::IsShowing<ScreenPopupLevelInfo>()) co_return StopAndReset();
    Finish();
}

// --- Home screen ---

bool FtueModuleHomeScreen::CanStart() {
    return LessonTools::IsShowing<ScreenHome>() && NoPopupInTheWay();
}

void FtueModuleHomeScreen::Finish() {
    // However the tour ends, the home's own Quibby and the logo are back.
    if (ScreenHome* home = ScreenHome::_pInstance()) {
        home->ShowMascot(true);
        home->ShowLogo(true);
    }
    FtueModuleBase::Finish();
}

Routine FtueModuleHomeScreen::Module() {
    _pAllowsDeviceBackButtonDuringFtue(true);
    DisableAllButtonsExcept("FTUE_CLOSE");
    // The lesson's Quibby talks in place of the home's own, which steps aside until the tour is over. Upright,
    // Quibby stands where the home's own stands and the bubble in the logo's place, above the three buttons the tour
    // lifts: lifted, they are drawn above the popup and would hide its text lower down. The logo steps aside too,
    // rather than peep out around the bubble. A wide window has room for them at the logo's right instead, the
    // bubble level with the logo, clear of it and inside the window, where that room is short narrower and its
    // words on another line, and Quibby below it clear of the buttons, the story button as the tour zooms it.
    Vector2 offset{0, 470};
    float width = ScreenPopupFtue::kBubbleWidth;
    float characterX = ScreenPopupFtue::kCharacterX;
    ScreenHome* home = ScreenHome::_pInstance();
    const SceneObject* logo = home ? home->Object().Find("Logo") : nullptr;
    const SceneObject* buttons = home ? home->Object().Find("Across/Buttons") : nullptr;
    const bool beside = LessonTools::IsLandscape() && logo && buttons && UiSystem::Exists();
    if (beside) {
        // The home may have come up this very frame, before its first layout placed the logo and the buttons.
        UiSystem::Current().Layout();
        const Rect& window = UiSystem::Current().Frame().visible;
        const Rect shown = logo->GetComponent<RectTransform>()->WorldBounds();
        const Rect row = buttons->GetComponent<RectTransform>()->WorldBounds();
        constexpr float kGap = 60, kNarrowest = 700;
        const float left = shown.x + shown.width + kGap;
        // The bubble's outline stands outside its rectangle.
        const float right = window.x + window.width - FtueSpeech::kWindowMargin - theme::kOutline;
        width = std::clamp(right - left, kNarrowest, ScreenPopupFtue::kBubbleWidth);
        offset = {left + width / 2 - ScreenPopupFtue::kBubbleX, 150};
        const float clear = row.x + row.width + ScreenPopupFtue::kCharacterHalfWidth;
        characterX = std::max(characterX, clear - offset.x);
    } else if (home) {
        home->ShowLogo(false);
        // Quibby's feet rest on the story button as the tour zooms it, about its middle, where at his usual place it
        // hid his lower half.
        if (const SceneObject* story = home->Object().Find("Across/Buttons/Story"); story && UiSystem::Exists()) {
            UiSystem::Current().Layout();
            const Rect button = story->GetComponent<RectTransform>()->WorldBounds();
            // How far the zoom takes the button's top up, and where Quibby's feet stand above the panel's middle.
            constexpr float kZoom = 1.3f;
            constexpr float kFeet = ScreenPopupFtue::kCharacterY - 0.82f * ScreenPopupFtue::kCharacterHalfHeight;
            offset.y = button.y + button.height / 2 + kZoom * button.height / 2 - kFeet;
        }
    }
    if (home) home->ShowMascot(false);
    LessonTools::OpenPopup(60, offset,
                           {{"Ftue.HomeScreen.01", eFtueCharacter::QUIBBY_STANDARD},
                            {"Ftue.HomeScreen.02", eFtueCharacter::QUIBBY_STANDARD},
                            {"Ftue.HomeScreen.03", eFtueCharacter::QUIBBY_JOY}});
    if (ScreenPopupFtue* popup = ScreenPopupFtue::_pInstance()) {
        popup->SetBubbleWidth(width);
        popup->SetCharacterX(characterX);
    }
    co_await Seconds(1);
    PointAt(_finger, "", "HOME_STORY", {0, 120}, 110, true);
    co_await Until([] { return ScreenPopupFtue::_pTextNumber() >= 1 || ScreenPopupFtue::IsExitingOrExited(); });
    PointAt(_finger, "HOME_STORY", "HOME_DUEL", {0, 120}, 160, true);
    co_await Until([] { return ScreenPopupFtue::_pTextNumber() >= 2 || ScreenPopupFtue::IsExitingOrExited(); });
    PointAt(_finger, "HOME_DUEL", "HOME_FRIENDS", {0, 120}, 110, true);
    co_await Until([] { return ScreenPopupFtue::IsExitingOrExited(); });
    PointAt(_finger, "HOME_FRIENDS", "", {}, 0, true);
    EnableAllButtons();
    Finish();
}

// --- Coin shop ---

bool FtueModuleCoinShop::CanStart() {
    return LessonTools::IsShowing<ScreenLayerNavigation>() && NoPopupInTheWay() &&
           ControllerPlayerProfile::_pCoins() >= GameData::_pFtueCoinsToTriggerShop();
}

Routine FtueModuleCoinShop::Module() {
    // A player who found the shop alone needs no lesson; it is recorded all the same.
    if (LessonTools::IsShowing("ScreenShop") || ControllerPlayerProfile::_pVisitedShop()) co_return Finish();
    ClosePopups();
    _pAllowsDeviceBackButtonDuringFtue(true);
    DisableAllButtonsExcept("FTUE_CLOSE");
    LessonTools::OpenPopup(
        60, {0, -400},
        {{"Ftue.CoinShop.01", eFtueCharacter::QUIBBY_JOY}, {"Ftue.CoinShop.02", eFtueCharacter::QUIBBY_STANDARD}});
    co_await Until([] { return ScreenPopupFtue::_pTextNumber() >= 1 || ScreenPopupFtue::IsExitingOrExited(); });
    PointAt(_finger, "", "NAVIGATION_SHOP", {-50, 120}, 160, true);
    co_await Until([] { return ScreenPopupFtue::IsExitingOrExited(); });
    PointAt(_finger, "NAVIGATION_SHOP", "", {}, 0, true);
    EnableAllButtons();
    Finish();
}
