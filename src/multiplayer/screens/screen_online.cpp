/*
 * Runs the online hub while it is on show: it slides its elements in, starts the two rank badges
 * and checks the sign-in on each update. While the sign-in holds, the update only keeps the boards
 * hint in step with the badges; once it fails, the update warns, slides the elements out and
 * presses the back button in code. The tile handlers all go through OpenGameInfo, which refuses
 * once the elements are on their way out. OnShowScreen resets the state that the update and the
 * slides share, so each visit starts afresh.
 */
#include "multiplayer/screens/screen_online.h"

#include "flow/menu_layers/screen_layer_back_button.h"
#include "flow/menu_layers/screen_layer_navigation.h"
#include "flow/menu_layers/screen_layer_player_info_strip.h"
#include "multiplayer/screens/screen_popup_online_game_info.h"
#include "platform/animation/tweens.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "social/leaderboards/leaderboard_player_rank_badge.h"
#include "social/sign_in/us_authentication_controller.h"
#include "ui/frame/screen_layer_background.h"
#include "ui/frame/screen_layer_settings_button.h"
#include "ui/frame/screen_popup_dialogue.h"
#include "ui/screens/screen_facade.h"

namespace {

// Elements enter from +1600 and leave towards -1600, so they travel leftwards both times. The four
// sliders that BuildLayout registers start at 0, 0.07, 0.14 and 0.21 seconds, and the last settles
// near 0.66.
constexpr float kSlideDistance = 1600;
constexpr float kSlideTime = 0.45f;
constexpr float kSlideStagger = 0.07f;

}  // namespace

void ScreenOnline::OnNewScreensRegistered() {
    ScreenBaseProject<ScreenOnline>::OnNewScreensRegistered();
    if (auto* settings = ScreenLayerSettingsButton::_pInstance()) AddLayer(settings);
    if (auto* back = ScreenLayerBackButton::_pInstance()) AddLayer(back);
    if (auto* strip = ScreenLayerPlayerInfoStrip::_pInstance()) AddLayer(strip);
    if (auto* navigation = ScreenLayerNavigation::_pInstance()) AddLayer(navigation);
    if (auto* background = ScreenLayerBackground::_pInstance()) AddLayer(background);
}

void ScreenOnline::OnShowScreen() {
    ScreenBaseProject<ScreenOnline>::OnShowScreen();
    // Both flags last for one visit. Left set from an earlier sign-out, they would stop the next
    // one from warning the player or leaving the hub.
    _offlineWarned = false;
    _offlineLeft = false;
    if (auto* back = ScreenLayerBackButton::_pInstance()) {
        back->ConfigureShowHomeOrMapScreen();
        const CanvasFrame* frame = _pUiCamera();
        if (frame && frame->pixelWidth > frame->pixelHeight) back->SetYOffset(-320);
    }
    if (auto* background = ScreenLayerBackground::_pInstance())
        background->SetColor(ScreenLayerBackground::eColor::PINK);
    AnimateIn();
    if (LeaderboardPlayerRankBadge* badge = _leaderboardPlayerRankBadgeDuelClassicDaily.Get())
        badge->Initialise(LEADERBOARD_DUEL_CLASSIC_DAILY);
    if (LeaderboardPlayerRankBadge* badge = _leaderboardPlayerRankBadgeDuelChaosDaily.Get())
        badge->Initialise(LEADERBOARD_DUEL_CHAOS_DAILY);
}

void ScreenOnline::OnExitScreen() {
    ScreenBaseProject<ScreenOnline>::OnExitScreen();
    AnimateOut();
}

void ScreenOnline::OnUpdate() {
    ScreenBaseProject<ScreenOnline>::OnUpdate();
    // A hub that is not showing must not raise the warning or press back on behalf of another
    // screen.
    if (!_pIsShowing()) return;
    if (UsAuthenticationController::CheckActiveAndValid(false)) {
        UpdateBoardsHint();
        return;
    }
    // Signed out while here: whatever popup is open goes, the player is told, and the hub is left as its back
    // button leaves it, once that button is still.
    if (!_offlineWarned) {
        // The update comes round again while the player is still signed out, so this flag holds
        // the popups, the dialogue and the slide out to a single run.
        _offlineWarned = true;
        KillPopUps();
        ScreenPopupDialogue::ShowOK(ProjectLocalisationFacade::GetLocalisedText("General.OfflineWarning"),
                                    ProjectLocalisationFacade::GetLocalisedText("General.OfflineWarningMessage"), {},
                                    true, ScreenPopupDialogue::eFont::PASSION_ONE);
        AnimateOut();
    }
    auto* back = ScreenLayerBackButton::_pInstance();
    // Tried again on each signed-out update until the back button exists and has stopped moving.
    // The flag is set before the press, so the press happens once per visit.
    if (!_offlineLeft && back && !back->_pIsTweening()) {
        _offlineLeft = true;
        back->OnBtnBack();
    }
}

// Runs on each signed-in update, so the hint follows a badge that appears or hides after
// Initialise. The hint shows only when neither badge does.
void ScreenOnline::UpdateBoardsHint() {
    Label* hint = _txtBoardsHint.Get();
    if (!hint) return;
    auto shows = [](const Ref<LeaderboardPlayerRankBadge>& badge) {
        // A badge that is not set, or has no visibility object, counts as not showing.
        return badge && badge->_sceneObjectVisibility && badge->_sceneObjectVisibility->IsActiveSelf();
    };
    const bool none =
        !shows(_leaderboardPlayerRankBadgeDuelClassicDaily) && !shows(_leaderboardPlayerRankBadgeDuelChaosDaily);
    // The active state is touched only when it has to change, not on each update.
    if (hint->Object().IsActiveSelf() != none) hint->Object().SetActive(none);
}

// The elements slide in from the right one after another.
void ScreenOnline::AnimateIn() {
    _animatingOut = false;
    float delay = 0;
    for (const Ref<RectTransform>& ref : _animatableElementManager) {
        RectTransform* element = ref.Get();
        // An empty reference is passed over without adding to the delay, so the stagger stays
        // even.
        if (!element) continue;
        Tweens::Kill(*element);
        // The start position is set outright, so an element caught halfway through sliding out
        // still comes in from the right.
        element->SetAnchoredPosition({kSlideDistance, 0});
        Tweens::AnchorPosition(*element, {0, 0}, kSlideTime).SetDelay(delay).SetEase(Ease::OutBack);
        delay += kSlideStagger;
    }
}

// Can run twice in one visit, after a sign-out and again from OnExitScreen. Killing the earlier
// tween lets the second run carry on from where each element stands.
void ScreenOnline::AnimateOut() {
    _animatingOut = true;
    for (const Ref<RectTransform>& ref : _animatableElementManager) {
        RectTransform* element = ref.Get();
        if (!element) continue;
        Tweens::Kill(*element);
        Tweens::AnchorPosition(*element, {-kSlideDistance, 0}, 0.25).SetEase(Ease::InQuad);
    }
}

// Takes the game type as an int, which keeps the popup's nested enum out of this class's header,
// and casts it back for Configure.
void ScreenOnline::OpenGameInfo(int gameType) {
    if (_animatingOut) return;
    ScreenPopupOnlineGameInfo* popup = ScreenPopupOnlineGameInfo::_pInstance();
    ScreenFacade* facade = ScreenFacade::Instance();
    // Both are checked before Configure, so the popup's game type changes only when the popup can
    // also be opened.
    if (!popup || !facade) return;
    // Configured before it is shown, so the popup opens with the chosen game type already set.
    popup->Configure(static_cast<ScreenPopupOnlineGameInfo::eGameType>(gameType));
    facade->ShowPopupOverlay(popup);
}

void ScreenOnline::OnBtnClassic() {
    OpenGameInfo(static_cast<int>(ScreenPopupOnlineGameInfo::eGameType::CLASSIC));
}

void ScreenOnline::OnBtnChaosMode() {
    OpenGameInfo(static_cast<int>(ScreenPopupOnlineGameInfo::eGameType::CHAOS));
}

void ScreenOnline::OnBtnTournaments() {
    OpenGameInfo(static_cast<int>(ScreenPopupOnlineGameInfo::eGameType::TOURNAMENT));
}
