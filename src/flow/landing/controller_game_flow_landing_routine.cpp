// Showing the landing popups, one after another.
#include "content/collections/collectable_deck.h"
#include "content/collections/reward_manager.h"
#include "content/config/game_data.h"
#include "content/medals/medal_extensions.h"
#include "content/permissions/controller_permissions.h"
#include "content/profile/controller_player_profile.h"
#include "flow/dialogs/screen_popup_new_version.h"
#include "flow/dialogs/screen_popup_rate_app.h"
#include "flow/game_flow/controller_game_flow.h"
#include "flow/map/screen_map.h"
#include "flow/router/screen_helper.h"
#include "flow/transitions/screen_popup_transition.h"
#include "platform/base/log.h"
#include "social/mail/controller_mail.h"
#include "social/mail/screen_popup_mail_notification.h"
#include "tutorial/controller/controller_ftue.h"
#include "ui/buttons/project_button.h"
#include "ui/screens/screen_facade.h"

namespace {

void Show(ScreenBase<>* popup) {
    if (ScreenFacade* facade = ScreenFacade::Instance(); facade && popup) facade->ShowPopupOverlay(popup);
}

bool LandedOnFrontEnd() {
    return ControllerGameFlow::_pGameFlowState() == eGameFlowState::FRONTEND;
}

}  // namespace

Task<bool> ControllerGameFlow::WaitForLandingScreen() {
    // The player may leave the front end while a popup shows (a level started from a reward, say): then the rest
    // waits for the next landing, which works it out again.
    co_await Until([] { return ScreenHelper::IsScreenOnTop(_pScreenToLandOnFrontEnd()) || !LandedOnFrontEnd(); });
    co_return LandedOnFrontEnd();
}

void ControllerGameFlow::EndShowingPopups() {
    ScreenMap::SetMapScrollable(true);
    _showingPopups = false;
    _queuedPopups = {};
}

Routine ControllerGameFlow::ShowPopups(LandingPopups popups) {
    if (auto* notice = ScreenPopupMailNotification::_pInstance(); notice && notice->_pIsShowing()) notice->EndFlow();
    ScreenMap::SetMapScrollable(false);
    ProjectButton::DisableAllButtons(static_cast<ProjectButton*>(nullptr));
    const bool landed = co_await WaitForLandingScreen();
    if (landed) co_await Until([] { return !ControllerFtue::_pIsFtueActive() || !LandedOnFrontEnd(); });
    if (landed) co_await Seconds(0.333);
    ProjectButton::EnableAllButtons();
    if (!landed || !LandedOnFrontEnd()) co_return EndShowingPopups();

    for (;;) {
        if (popups.showNewVersionPopup) {
            Show(ScreenPopupNewVersion::_pInstance());
            if (!co_await WaitForLandingScreen()) break;
        }
        // PENDING: ScreenPopupNewSymbols (given the round's newly earned symbols, then shown)
        if (popups.showFeatureUnlockedPopup) {
            // PENDING: ScreenPopupFeatureUnlocked (configured with the first feature, shown, then waited for; the
            // features stay listed until it has shown them)
        }
        // PENDING: ScreenPopupDailyLoginBonus (its close button hidden, then shown)
        if (popups.showRewardPopup) {
            // PENDING: ScreenPopupRewards (each pending source in turn, titled by _nextRewardPopupTitleOverride, then
            // the override cleared)
            for (int claimed = 0; claimed < 3; ++claimed) {
                const Medal* medal = GetNextClaimableMedal();
                if (!medal) break;
                CollectionItemSaveData_Medal_Extensions::Claim(*medal, true);
                if (!co_await WaitForLandingScreen()) co_return EndShowingPopups();
            }
        }
        // PENDING: ScreenPopupEventSeasonEnded, ScreenPopupNewEventSeason (_pEventSeasonToLoadOnShowScreen, shown
        // while the season still applies)
        if (_pDeckUnlockedPopupToShowWhenReturnToFrontEnd()) {
            // PENDING: ScreenPopupDeckUnlockedOrDiscovered (ConfigureAsDeckUnlocked with the boss look, shown, waited
            // for; until then the deck stays for a later landing)
        }
        // Every completed deck that waits, oldest first; each leaves the stored queue once its rewards are pending,
        // where they are safe.
        while (const CollectableDeck* deck = _pDeckCompletedPopupToShowWhenReturnToFrontEnd()) {
            RewardManager::InitRewards();
            RewardManager::AddRewards(deck->GetCompletionRewardDisplays(), true);
            _pDeckCompletedPopupToShowWhenReturnToFrontEnd(nullptr);
            // PENDING: ScreenPopupDeckComplete (SetDeck, shown, waited for; the rewards wait in the pending list,
            // which the rewards popup shows at a landing)
        }
        if (popups.showRateAppPopup && !ControllerPlayerProfile::_pAppRated()) {
            ControllerPlayerProfile::_pShowRateAppFlow(false);
            ControllerPlayerProfile::_pRateAppShownCount(ControllerPlayerProfile::_pRateAppShownCount() + 1);
            if (ControllerPlayerProfile::_pHavingFun())
                Show(ScreenPopupRateApp::_pInstance());
            else
                Show(ScreenPopupHavingFun::_pInstance());
            if (!co_await WaitForLandingScreen()) break;
        }
        // A landing while this ran queued what it found.
        if (!_queuedPopups.Any()) break;
        popups = _queuedPopups;
        _queuedPopups = {};
    }
    EndShowingPopups();
}

void ControllerGameFlow::ActivateMailNotifications() {
    ControllerMail* mailbox = ControllerMail::_pInstance();
    if (mailbox->_pAreNotificationPopupsActivated()) return;
    // No mail pops up while the landing transition still covers the screen.
    if (auto* cover = ScreenPopupTransition::_pInstance())
        cover->DoWhenHidden([] { ControllerMail::_pInstance()->ActivateNotificationPopups(); });
    else
        mailbox->ActivateNotificationPopups();
}
