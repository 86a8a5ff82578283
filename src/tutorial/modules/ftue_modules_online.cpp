#include "tutorial/modules/ftue_modules_online.h"

#include "content/profile/controller_player_profile.h"
#include "flow/game_flow/controller_game_flow.h"
#include "multiplayer/screens/screen_popup_online_game_info.h"
#include "platform/scene/scene_object.h"
#include "social/friends_popup/screen_popup_friends_list.h"
#include "tutorial/modules/ftue_lesson_tools.h"
#include "tutorial/presentation/ftue_finger.h"
#include "ui/buttons/project_button.h"
#include "ui/screens/screen_base_project.h"
#include "ui/screens/screen_facade.h"

namespace {

constexpr const char* kDailyClassic = "DUEL_CLASSIC_DAILY";
constexpr const char* kDailyChaos = "DUEL_CHAOS_DAILY";

// The screen of that name shows and stands still: a lesson opened while it is still coming in would sit under its
// transition.
bool ShowsStill(std::string_view name) {
    ScreenFacade* facade = ScreenFacade::Instance();
    // A screen that is not showing is not built to tell.
    ScreenBase<>* screen = facade ? facade->FindRegisteredScreen(name) : nullptr;
    if (!screen || !screen->_pIsShowing() || screen->_pIsTweening()) return false;
    auto* project = dynamic_cast<ScreenBaseProject<>*>(screen);
    return !project || !project->_pIsPopup() || project->IsPopupInteractable();
}

}  // namespace

Routine FtueModuleOnlineTour::Tour(float fontSize, Vector2 popupOffset,
                                   std::vector<std::pair<std::string, eFtueCharacter>> pages, std::vector<Stop> stops,
                                   std::vector<std::string> usable) {
    std::vector<std::string> enabled = usable;
    enabled.insert(enabled.begin(), "FTUE_CLOSE");
    DisableAllButtonsExcept(enabled);
    co_await Seconds(0.5);
    LessonTools::OpenPopup(fontSize, popupOffset, pages);
    ArrangePopup();
    std::string lifted;
    for (const Stop& stop : stops) {
        // The waits also end when the popup goes by other means, so that the lesson never waits for ever.
        while (ScreenPopupFtue::_pTextNumber() < stop.textNumber && !ScreenPopupFtue::IsExitingOrExited()) {
            KeepOpenedPopupsUsable(enabled);
            co_await NextFrame();
        }
        if (ScreenPopupFtue::IsExitingOrExited()) break;
        if (!lifted.empty()) ProjectButton::HighlightForFtue(lifted, false, true);
        LessonTools::Dismiss(_finger);
        lifted = stop.id;
        ProjectButton::HighlightForFtue(lifted, true, true);
        _finger = ShowFtueFinger(lifted, stop.offset, stop.rotation, eFtueFingerMode::POINTER);
    }
    while (!ScreenPopupFtue::IsExitingOrExited()) {
        KeepOpenedPopupsUsable(enabled);
        co_await NextFrame();
    }
    if (!lifted.empty()) ProjectButton::HighlightForFtue(lifted, false, true);
    _popupAbove = false;
    LessonTools::Dismiss(_finger);
    EnableAllButtons();
    Finish();
}

// A usable button may open a popup of its own above the lesson (the daily badge opens its board, which may open a
// dialogue): while any such popup shows, every button works again, so that it can always be closed; once they
// have all gone, the lesson's hold comes back.
void FtueModuleOnlineTour::KeepOpenedPopupsUsable(const std::vector<std::string>& enabled) {
    bool above = false;
    for (ScreenBaseProject<>* popup : ScreenBaseProject<>::_pPopups())
        if (popup && popup->_pIsShowing() && popup != ScreenPopupFtue::_pInstance()) above = true;
    if (above == _popupAbove) return;
    _popupAbove = above;
    if (above)
        EnableAllButtons();
    else
        DisableAllButtonsExcept(enabled);
}

// --- Friends list ---

bool FtueModuleFriendsList::CanStart() {
    return ShowsStill("ScreenPopupFriendsList") && !ControllerGameFlow::_pShowingPopups();
}

Routine FtueModuleFriendsList::Module() {
    Vector2 offset{0, -100};
    // Left of the popup in a landscape window, where the panel, as low as the window, leaves Quibby no room in the
    // middle but over its tray's foot and Share, the button the tour then points at.
    _place.reset();
    const ScreenPopupFriendsList* popup = ScreenPopupFriendsList::_pInstance();
    if (LessonTools::IsLandscape() && popup && popup->_pRectPopup()) {
        _place = LessonTools::LeftOf(*popup->_pRectPopup(), 300);
        offset = _place->offset;
    }
    co_await Tour(60, offset,
                  {{"Ftue.FriendsList.01", eFtueCharacter::QUIBBY_JOY},
                   {"Ftue.FriendsList.02", eFtueCharacter::QUIBBY_STANDARD},
                   {"Ftue.FriendsList.03", eFtueCharacter::QUIBBY_STANDARD}},
                  {{1, "FRIENDSLIST_SHARE", {-40, -40}, -90}, {2, "FRIENDSLIST_ADD", {-40, 40}, 180}}, {});
}

// --- Online game info ---

bool FtueModuleOnlineGameInfo::CanStart() {
    return ShowsStill("ScreenPopupOnlineGameInfo") && !ControllerGameFlow::_pShowingPopups();
}

Routine FtueModuleOnlineGameInfo::Module() {
    Vector2 offset = LessonTools::IsLandscape() ? Vector2{-1100, 460} : Vector2{0, -600};
    // Left of the popup, clear of it and inside the window, however near square the window is: at its usual place
    // in a window of 4:3 the bubble stood over the popup's edge and Quibby stood half out of the window.
    _place.reset();
    const ScreenPopupOnlineGameInfo* popup = ScreenPopupOnlineGameInfo::_pInstance();
    if (LessonTools::IsLandscape() && popup && popup->_pRectPopup()) {
        _place = LessonTools::LeftOf(*popup->_pRectPopup(), offset.y);
        offset = _place->offset;
    }
    co_await Tour(60, offset,
                  {{"Ftue.OnlineGameInfo.01", eFtueCharacter::QUIBBY_STANDARD},
                   {"Ftue.OnlineGameInfo.02", eFtueCharacter::QUIBBY_JOY}},
                  {{1, "ONLINEGAMEINFO_STAKE", {20, -20}, 0}}, {});
}

void FtueModuleFriendsList::ArrangePopup() {
    if (_place) LessonTools::Arrange(*_place);
}

void FtueModuleOnlineGameInfo::ArrangePopup() {
    if (_place) LessonTools::Arrange(*_place);
}

// --- Daily tournaments ---

bool FtueModuleDailyTournaments::CanStart() {
    return ShowsStill("ScreenOnline") && !ControllerGameFlow::_pShowingPopups() &&
           (ControllerPlayerProfile::LeaderboardIDExists(kDailyClassic) ||
            ControllerPlayerProfile::LeaderboardIDExists(kDailyChaos));
}

Routine FtueModuleDailyTournaments::Module() {
    _isChaos = !ControllerPlayerProfile::LeaderboardIDExists(kDailyClassic) &&
               ControllerPlayerProfile::LeaderboardIDExists(kDailyChaos);
    _badge = _isChaos ? BADGE_CHAOS : BADGE_CLASSIC;
    co_await Tour(60, {0, _isChaos ? 600.0f : -400.0f},
                  {{"Ftue.DailyTournaments.01", eFtueCharacter::QUIBBY_JOY},
                   {"Ftue.DailyTournaments.02", eFtueCharacter::QUIBBY_STANDARD},
                   {"Ftue.DailyTournaments.03", eFtueCharacter::QUIBBY_STANDARD}},
                  {{1, _badge, {-40, -40}, -90}, {2, "NAVIGATION_EVENTS", {50, 100}, 90}}, {_badge});
}
