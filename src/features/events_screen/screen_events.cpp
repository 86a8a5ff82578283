/*
 * Drives the events hub while it is on screen. Showing it plays the entrance, fills the tiles,
 * subscribes to profile, quest, season and permission events and starts once-a-second refreshes;
 * leaving it undoes the subscriptions and the refreshes. Each refresh reads the live state afresh
 * and writes it into the parts that BuildLayout made, so an event and a tick can call the same
 * method in any order. Taps first check _leaving, which the way to the daily spin sets and the
 * next showing clears.
 */
#include "features/events_screen/screen_events.h"

#include "content/config/game_data.h"
#include "content/config/global_defines.h"
#include "content/permissions/controller_permissions.h"
#include "content/profile/controller_player_profile.h"
#include "content/profile/event_season_save_data.h"
#include "features/chests/screen_popup_vault.h"
#include "features/events_screen/screen_event_season_home.h"
#include "features/login_bonus/screen_popup_daily_login_bonus.h"
#include "features/quests/controller_daily_quests.h"
#include "features/quests/screen_popup_daily_quests.h"
#include "features/seasons/screen_popup_new_event_season.h"
#include "features/spin/screen_daily_spin.h"
#include "flow/menu_layers/screen_layer_back_button.h"
#include "flow/menu_layers/screen_layer_navigation.h"
#include "flow/menu_layers/screen_layer_player_info_strip.h"
#include "flow/transitions/screen_popup_transition.h"
#include "platform/animation/clip.h"
#include "platform/animation/tweens.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"
#include "services/localisation/project_localisation_facade.h"
#include "services/time/internet_time.h"
#include "social/leaderboards/screen_popup_online_leaderboard.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_layer_background.h"
#include "ui/frame/screen_layer_settings_button.h"
#include "ui/layout/landscape_manager.h"
#include "ui/screens/screen_facade.h"

#include <algorithm>

namespace {

using P = ControllerPlayerProfile;

// Clamps at zero, so a countdown that has just run out reads as zero rather than as a negative
// time: a span of -3 seconds is formatted like a span of 0.
std::string Duration(TimeSpan span) {
    return GlobalDefines::TimeSpanToFormattedTimeString(std::max(span, TimeSpan::Zero()));
}

// Calls SetActive only on a change, since the ticks repeat the same answer every second. A null
// object is skipped.
void Show(SceneObject* object, bool on) {
    if (object && object->IsActiveSelf() != on) object->SetActive(on);
}

// The button is tested here because taking the address of its object would already dereference it.
void Show(ProjectButton* button, bool on) {
    if (button) Show(&button->Object(), on);
}

// A screen with no instance counts as not showing, so its pip keeps its count.
bool IsShowing(ScreenBase<>* screen) {
    return screen && screen->_pIsShowing();
}

}  // namespace

// Null while there is no screen or its layout has not made the button. A button that is returned
// may still be hidden, as it is while no season runs.
ProjectButton* ScreenEvents::_pBtnActiveEventSeason() {
    ScreenEvents* screen = _pInstance();
    return screen ? screen->_btnActiveEventSeason : nullptr;
}

// Stops first, so a call during a running jiggle starts it again. The name must match the clip
// that BuildLayout adds, whose scale curve begins and ends at 1.
void ScreenEvents::JiggleActiveEventSeasonButton() {
    if (!_activeEventSeasonButtonAnim) return;
    _activeEventSeasonButtonAnim->Stop(true);
    _activeEventSeasonButtonAnim->Play("Jiggle");
}

// A layer that has no instance when this runs is left out rather than added as null.
void ScreenEvents::OnNewScreensRegistered() {
    ScreenBaseProject<ScreenEvents>::OnNewScreensRegistered();
    if (auto* settings = ScreenLayerSettingsButton::_pInstance()) AddLayer(settings);
    if (auto* strip = ScreenLayerPlayerInfoStrip::_pInstance()) AddLayer(strip);
    if (auto* navigation = ScreenLayerNavigation::_pInstance()) AddLayer(navigation);
    if (auto* background = ScreenLayerBackground::_pInstance()) AddLayer(background);
    if (auto* back = ScreenLayerBackButton::_pInstance()) AddLayer(back);
}

// Placing the entries on each late update lets them follow a resized window or a row that came or
// went, with no event for either.
void ScreenEvents::OnLateUpdate() {
    ScreenBaseProject<ScreenEvents>::OnLateUpdate();
    PlaceEntries();
}

// A landscape game stands the tiles side by side, in less height than the room below the back button: they stand
// in the middle of that room instead of at its top, with its lower half empty. It does so in a nearly square window
// too, where the tiles one under another ran down under the navigation bar.
void ScreenEvents::PlaceEntries() {
    if (!_animatableElementManager || !UiSystem::Exists()) return;
    auto* rect = _animatableElementManager->GetComponent<RectTransform>();
    const auto* group = _animatableElementManager->GetComponent<LinearLayoutGroup>();
    // The entries hang from the top edge, where down is negative: 490 below the top is y = -490.
    float y = -kEntriesTop;
    if (group && LandscapeManager::_pLaysOutWide()) {
        const float room = UiSystem::Current().Frame().layout.height - kEntriesTop - kNavigationHeight;
        // With a layout height of 2300 the room is 2300 - 490 - 300 = 1510; entries 1300 high
        // leave 210, half of which moves them down to y = -595. Entries taller than the room would
        // give a negative shift, which the clamp turns into 0, so they never climb over the back
        // button.
        y -= std::max(0.0f, (room - group->PreferredSize(1)) / 2);
    }
    // Runs every frame, so it writes only when y differs. The same inputs give the same float,
    // which makes the exact comparison enough.
    if (rect && rect->AnchoredPosition().y != y) rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
}

void ScreenEvents::OnShowScreen() {
    ScreenBaseProject<ScreenEvents>::OnShowScreen();
    // The daily spin tap leaves this set, and without the reset the hub would ignore taps when it
    // is shown again.
    _leaving = false;
    if (auto* background = ScreenLayerBackground::_pInstance())
        background->SetColor(ScreenLayerBackground::eColor::GREEN);
    if (auto* back = ScreenLayerBackButton::_pInstance()) back->ConfigureShowHomeOrMapScreen();
    if (_animatableElementManager) {
        // Ends tweens left on the entries, such as the shrink from OnBtnDailySpin, before the
        // starting scale is set; otherwise they could pull against the growth from 0.92 to 1.
        Tweens::Kill(*_animatableElementManager);
        _animatableElementManager->SetLocalScale(0.92f);
        Tweens::Scale(*_animatableElementManager, 1, 0.3).SetEase(Ease::OutBack);
        if (auto* group = _animatableElementManager->GetComponent<CanvasGroup>()) {
            group->SetAlpha(0);
            Tweens::Fade(*group, 1, 0.25);
        }
    }
    // Filled once by hand, so the tiles are right before any of the events below arrives.
    UpdatePips();
    UpdateKeys();

    // Subscriptions are made in this screen's name, which is how OnExitScreen takes them back. One
    // added here needs its UnsubscribeAll there, or a new showing would add it a second time.
    P::_OnDailySpinReady().Subscribe(*this, [this] { UpdatePips(); });
    P::_OnKeysChanged().Subscribe(*this, [this](int) { UpdateKeys(); });
    ControllerDailyQuests::_OnNumClaimableQuestsChanged().Subscribe(*this, [this] { UpdatePips(); });
    // UpdatePips clears a tile's pip while its screen is open, so the pips must be worked out
    // again when one of these opens or closes.
    for (ScreenBaseProject<>* screen : std::initializer_list<ScreenBaseProject<>*>{
             ScreenPopupDailyQuests::_pInstance(), ScreenEventSeasonHome::_pInstance(),
             ScreenPopupDailyLoginBonus::_pInstance()})
        if (screen) screen->_OnShowingChanged.Subscribe(*this, [this] { UpdatePips(); });

    // Kept because the active season can change while the hub is open: OnExitScreen must
    // unsubscribe from the record used here, not from that of whichever season is active by then.
    _subscribedSeason = GameData::GetActiveEventSeason();
    if (_subscribedSeason) {
        EventSeasonSaveData& record = _subscribedSeason->GetPlayerSaveData();
        record._pNumOwnedCollectablesChanged.Subscribe(*this, [this] { UpdatePips(); });
        auto* popup = ScreenPopupNewEventSeason::_pInstance();
        if (!record._pHasNewEventSeasonPopupShown() && popup &&
            ScreenPopupNewEventSeason::HasContentForSeason(_subscribedSeason->_pSeason())) {
            // The popup is told its season before it is shown, as it loads the season on showing.
            popup->_pEventSeasonToLoadOnShowScreen(_subscribedSeason->_pSeason());
            if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ShowPopupOverlay(popup);
        }
    }
    UpdatePermissions();
    ControllerPermissions::_OnPermissionsChanged().Subscribe(*this, [this] { UpdatePermissions(); });

    // The first run has no delay and the others follow a second apart. Each method repeated here
    // needs its own CancelInvoke in OnExitScreen.
    InvokeRepeating(&ScreenEvents::UpdateTimers, 0, 1);
    InvokeRepeating(&ScreenEvents::UpdateActiveSeasonButton, 0, 1);
    InvokeRepeating(&ScreenEvents::UpdateEndedSeasonButton, 0, 1);
    InvokeRepeating(&ScreenEvents::UpdateDailyClassicLeaderboard, 0, 1);
    InvokeRepeating(&ScreenEvents::UpdateDailyChaosLeaderboard, 0, 1);
    InvokeRepeating(&ScreenEvents::UpdatePeriodic, 0, 1);
}

// Mirrors OnShowScreen step by step; what is subscribed or repeated there must be ended here.
void ScreenEvents::OnExitScreen() {
    ScreenBaseProject<ScreenEvents>::OnExitScreen();
    P::_OnDailySpinReady().UnsubscribeAll(*this);
    P::_OnKeysChanged().UnsubscribeAll(*this);
    ControllerDailyQuests::_OnNumClaimableQuestsChanged().UnsubscribeAll(*this);
    for (ScreenBaseProject<>* screen : std::initializer_list<ScreenBaseProject<>*>{
             ScreenPopupDailyQuests::_pInstance(), ScreenEventSeasonHome::_pInstance(),
             ScreenPopupDailyLoginBonus::_pInstance()})
        if (screen) screen->_OnShowingChanged.UnsubscribeAll(*this);
    if (_subscribedSeason) _subscribedSeason->GetPlayerSaveData()._pNumOwnedCollectablesChanged.UnsubscribeAll(*this);
    // Cleared so that the pointer does not outlive the subscription it stands for.
    _subscribedSeason = nullptr;
    ControllerPermissions::_OnPermissionsChanged().UnsubscribeAll(*this);
    CancelInvoke(&ScreenEvents::UpdateTimers);
    CancelInvoke(&ScreenEvents::UpdateActiveSeasonButton);
    CancelInvoke(&ScreenEvents::UpdateEndedSeasonButton);
    CancelInvoke(&ScreenEvents::UpdateDailyClassicLeaderboard);
    CancelInvoke(&ScreenEvents::UpdateDailyChaosLeaderboard);
    CancelInvoke(&ScreenEvents::UpdatePeriodic);
}

// --- What the entries show ---

void ScreenEvents::UpdatePips() {
    // The spin and the login bonus are either ready or not, so they show 1 or 0, while quests and
    // the season show how many rewards can be claimed.
    if (_btnDailySpin) _btnDailySpin->_pNotificationCount(P::_pIsDailySpinReady() ? 1 : 0);
    if (_btnDailyQuests)
        _btnDailyQuests->_pNotificationCount(
            IsShowing(ScreenPopupDailyQuests::_pInstance()) ? 0 : ControllerDailyQuests::_pNumClaimableQuests());
    // With three rewards to claim the pip shows 3, but 0 while the season home is open. The null
    // test comes before the save data is read, so no season also gives 0.
    if (_btnActiveEventSeason) {
        const EventSeason* season = GameData::GetActiveEventSeason();
        _btnActiveEventSeason->_pNotificationCount(
            IsShowing(ScreenEventSeasonHome::_pInstance()) || !season
                ? 0
                : season->GetPlayerSaveData().GetNumClaimableCollectablesRewards());
    }
    // The && binds before the ?:, so the pip is 1 only when the bonus is ready and its popup is
    // closed.
    if (_btnDailyBonus)
        _btnDailyBonus->_pNotificationCount(
            !IsShowing(ScreenPopupDailyLoginBonus::_pInstance()) && P::_pIsDailyBonusReady() ? 1 : 0);
}

void ScreenEvents::UpdateKeys() {
    // The small "x" relies on the label style in BuildLayout, which is sized so that 60 % of it
    // can still be read.
    if (_txtKeys) _txtKeys->SetText("<size=60%>x</size>" + std::to_string(P::_pKeys()));
}

// Covers just the tiles that hang on a permission, and the login bonus, which needs none. The
// season and leaderboard tiles are switched by their own ticks. UpdateRows comes last because it
// reads what the calls above have set.
void ScreenEvents::UpdatePermissions() {
    Show(_btnDailySpin, ControllerPermissions::CheckPermission(eFeature::DAILY_SPIN));
    Show(_btnDailyQuests, ControllerPermissions::CheckPermission(eFeature::DAILY_QUESTS));
    Show(_btnTreasureVault, ControllerPermissions::CheckPermission(eFeature::TREASURE_VAULT));
    Show(_btnMarvikSunday, ControllerPermissions::CheckPermission(eFeature::MARVIK_SUNDAY));
    Show(_btnDailyBonus, true);
    UpdateRows();
}

void ScreenEvents::UpdateRows() {
    for (SceneObject* row : _rows) {
        bool any = false;
        // Asks for each tile's own flag, not whether it is visible on screen: tiles in a hidden
        // row are not visible, so by that test the row could never come back.
        for (size_t i = 0; i < row->ChildCount(); ++i) any = any || row->Child(i).IsActiveSelf();
        Show(row, any);
    }
}

void ScreenEvents::UpdateTimers() {
    // The spin date is compared with the UTC clock and the bonus date below with the local one.
    // Swapping the clocks would shift a countdown by the time zone, two hours at UTC+2.
    const TimeSpan spin = P::_pDailySpinDate() - InternetTime::_pFallbackNowUtc();
    Show(_goDailySpinResetsIn, spin > TimeSpan::Zero());
    if (spin > TimeSpan::Zero() && _txtDailySpinResetsIn) _txtDailySpinResetsIn->SetText(Duration(spin));
    if (_txtDailyQuestsResetsIn)
        _txtDailyQuestsResetsIn->SetText(Duration(ControllerDailyQuests::_pTimeUntilNewQuests()));
    // Runs before the bonus date is read, so a reset made here shows in the same tick.
    P::CheckDailyBonusReset();
    const TimeSpan bonus = P::_pDailyBonusDate() - InternetTime::_pFallbackNowLocal();
    Show(_goDailyBonusResetsIn, bonus > TimeSpan::Zero());
    if (bonus > TimeSpan::Zero() && _txtDailyBonusResetsIn) _txtDailyBonusResetsIn->SetText(Duration(bonus));
    // The Sunday event has nothing settled to count down to yet.
    if (_txtMarvikSundayEndsIn)
        _txtMarvikSundayEndsIn->SetText(ProjectLocalisationFacade::GetLocalisedText("ScreenEvents.Soon"));
    // No subscription tells when the login bonus becomes ready, so the tick brings its pip up to
    // date.
    UpdatePips();
}

void ScreenEvents::UpdateActiveSeasonButton() {
    const EventSeason* season = GameData::GetActiveEventSeason();
    Show(_btnActiveEventSeason, season != nullptr);
    // The tile is hidden by now, and everything below reads the season.
    if (!season) return;
    const std::string& sprite = season->_pEventsScreenButtonSprite();
    if (_imgActiveEventSeasonContent) {
        if (!sprite.empty()) _imgActiveEventSeasonContent->SetPicture(sprite);
        // A season without a picture hides this part, so that the one set before, or by the
        // layout, does not show; the coloured background stays.
        Show(&_imgActiveEventSeasonContent->Object(), !sprite.empty());
    }
    if (_imgActiveEventSeasonBg) _imgActiveEventSeasonBg->SetColor(season->_pEventScreenButtonBgCol()._pColor());
    if (_imgActiveEventSeasonBoss && !season->_pMapScreenSideButtonSprite().empty())
        _imgActiveEventSeasonBoss->SetPicture(season->_pMapScreenSideButtonSprite());
    if (_txtActiveEventSeasonEndsIn) _txtActiveEventSeasonEndsIn->SetText(Duration(season->_pEndsIn()));
}

void ScreenEvents::UpdateEndedSeasonButton() {
    const EventSeason* season = GameData::GetEventSeasonWithin7DaysAfterEnded();
    // Makes the same content check as OpenSeasonHome, so the tile does not show for a season that
    // a tap could not open. The null test must stay first.
    const bool shown = season && ScreenEventSeasonHome::HasContentForSeason(season->_pSeason());
    Show(_btnEndedEventSeason, shown);
    // Past this line the season cannot be null, since shown includes that test.
    if (!shown) return;
    const std::string& sprite = season->_pEventsScreenButtonSprite();
    if (_imgEndedEventSeasonContent) {
        if (!sprite.empty()) _imgEndedEventSeasonContent->SetPicture(sprite);
        Show(&_imgEndedEventSeasonContent->Object(), !sprite.empty());
    }
    if (_imgEndedEventSeasonBg) _imgEndedEventSeasonBg->SetColor(season->_pEventScreenButtonBgCol()._pColor());
}

// The season and leaderboard ticks show and hide tiles without touching their rows; this tick,
// started last, hides rows left empty and brings back those in use.
void ScreenEvents::UpdatePeriodic() {
    UpdateRows();
}

// The id must be the one that BuildLayout hands to OnBtnDailyLeaderboard, or the tile would count
// down for one board and open another.
void ScreenEvents::UpdateDailyClassicLeaderboard() {
    UpdateDailyLeaderboard("DUEL_CLASSIC_DAILY", _btnDailyClassicLeaderboard, _txtDailyClassicLeaderboardEndsIn,
                           _goDailyClassicLeaderboardEndsIn, _goDailyClassicLeaderboardClaim);
}

void ScreenEvents::UpdateDailyChaosLeaderboard() {
    UpdateDailyLeaderboard("DUEL_CHAOS_DAILY", _btnDailyChaosLeaderboard, _txtDailyChaosLeaderboardEndsIn,
                           _goDailyChaosLeaderboardEndsIn, _goDailyChaosLeaderboardClaim);
}

// Puts a board's tile in one of three states: no record gives a bare tile without plate or gift, a
// running board shows its countdown, and an ended one shows the ended text with the gift marker.
void ScreenEvents::UpdateDailyLeaderboard(const char* id, ProjectButton* button, Label* label, SceneObject* endsIn,
                                          SceneObject* claim) {
    if (!P::LeaderboardIDExists(id)) {
        Show(button, true);
        Show(endsIn, false);
        Show(claim, false);
        return;
    }
    const DateTime end = P::LeaderboardGetEndTime(id);
    const TimeSpan remaining = end - InternetTime::_pFallbackNowUtc();
    if (remaining <= TimeSpan::Zero()) {
        // An ended board is kept for a week so its prize can be claimed. Counted in whole days, 6
        // days and 23 hours is 6 and stays, while 7 days is 7, which resets the record and hides
        // the tile.
        if ((InternetTime::_pFallbackNowUtc() - end).Days() > 6) {
            P::LeaderboardReset(id);
            Show(button, false);
        } else {
            Show(button, true);
        }
        if (label) label->SetText(ProjectLocalisationFacade::GetLocalisedText("General.Ended"));
        Show(claim, true);
    } else {
        Show(button, true);
        if (label) label->SetText(Duration(remaining));
        Show(claim, false);
    }
    // Reached by running and ended boards alike, as both have text on the plate; the case without
    // a record has returned above.
    Show(endsIn, true);
}

// --- Taps ---

bool ScreenEvents::Leaving() const {
    return _leaving;
}

void ScreenEvents::OnBtnDailySpin() {
    if (Leaving()) return;
    // Set before the tweens start, so a second tap during the 0.2 seconds of fading cannot open
    // anything else.
    _leaving = true;
    // Captures nothing and looks up the facade when it runs, so it does not depend on this screen
    // after the fade.
    auto leave = [] {
        if (ScreenFacade* facade = ScreenFacade::Instance())
            facade->ShowScreen(ScreenDailySpin::_pInstance(), false, true);
    };
    if (!_animatableElementManager) return leave();
    Tweens::Scale(*_animatableElementManager, 0.92f, 0.2).SetEase(Ease::InQuad);
    // The screen changes when the fade ends. With no group to fade, or no entries at all, nothing
    // would call back, so it changes at once.
    if (auto* group = _animatableElementManager->GetComponent<CanvasGroup>())
        Tweens::Fade(*group, 0, 0.2).OnComplete(leave);
    else
        leave();
}

// A popup opens over the hub, so _leaving stays false and the tiles answer again afterwards.
void ScreenEvents::OnBtnDailyQuests() {
    if (Leaving()) return;
    if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ShowPopupOverlay(ScreenPopupDailyQuests::_pInstance());
}

void ScreenEvents::OnBtnTreasureVault() {
    if (Leaving()) return;
    if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ShowPopupOverlay(ScreenPopupVault::_pInstance());
}

void ScreenEvents::OpenSeasonHome(const EventSeason* season) {
    ScreenEventSeasonHome* home = ScreenEventSeasonHome::_pInstance();
    auto* cover = ScreenPopupTransition::_pInstance();
    // Checks everything before changing anything, so a season that has gone or has no content
    // makes the tap do nothing.
    if (!season || !home || !cover || !ScreenEventSeasonHome::HasContentForSeason(season->_pSeason())) return;
    // Set before the transition starts, because the home reads its season when shown, and that
    // happens in the callback below.
    home->_pEventSeasonToLoadOnShowScreen(season->_pSeason());
    cover->Configure(
        std::nullopt,
        [] {
            if (ScreenFacade* facade = ScreenFacade::Instance())
                facade->ShowScreen(ScreenEventSeasonHome::_pInstance(), false, true);
        },
        true);
    if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ShowPopupOverlay(cover);
}

void ScreenEvents::OnBtnActiveEventSeason() {
    // Asks for the season at the moment of the tap rather than using _subscribedSeason, which may
    // be out of date. A null result is handled by OpenSeasonHome.
    if (!Leaving()) OpenSeasonHome(GameData::GetActiveEventSeason());
}

void ScreenEvents::OnBtnEndedEventSeason() {
    if (!Leaving()) OpenSeasonHome(GameData::GetEventSeasonWithin7DaysAfterEnded());
}

void ScreenEvents::OnBtnDailyBonus() {
    if (Leaving()) return;
    // Set before the popup is shown, so that it opens with a way to close it.
    ScreenPopupDailyLoginBonus::ShowCloseButton(true);
    if (ScreenFacade* facade = ScreenFacade::Instance())
        facade->ShowPopupOverlay(ScreenPopupDailyLoginBonus::_pInstance());
}

void ScreenEvents::OnBtnDailyLeaderboard(const char* id) {
    if (Leaving()) return;
    ScreenPopupOnlineLeaderboard* popup = ScreenPopupOnlineLeaderboard::_pInstance();
    // Configure needs a real popup, so this cannot be left to the facade call below. The board is
    // chosen before showing.
    if (!popup) return;
    popup->Configure(id, true, false, false);
    if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ShowPopupOverlay(popup);
}
