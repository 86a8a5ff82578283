// Showing the landing popups, one after another.
#include "content/collections/collectable_deck.h"
#include "content/collections/reward_manager.h"
#include "content/config/card_set_types.h"
#include "content/config/chapter.h"
#include "content/config/game_data.h"
#include "content/config/game_tables.h"
#include "content/lessons/lesson_hooks.h"
#include "content/medals/medal_extensions.h"
#include "content/permissions/controller_permissions.h"
#include "content/profile/controller_player_profile.h"
#include "flow/dialogs/screen_popup_new_version.h"
#include "flow/dialogs/screen_popup_rate_app.h"
#include "flow/game_flow/controller_game_flow.h"
#include "flow/game_flow/feature_hooks.h"
#include "flow/game_flow/round_hooks.h"
#include "flow/level_popup/screen_popup_level_info.h"
#include "flow/map/screen_map.h"
#include "flow/router/screen_helper.h"
#include "flow/transitions/screen_popup_transition.h"
#include "platform/base/log.h"
#include "social/mail/controller_mail.h"
#include "social/mail/screen_popup_mail_notification.h"
#include "ui/buttons/project_button.h"
#include "ui/screens/screen_facade.h"

namespace {

// A missing popup or facade shows nothing. The landing screen is then still on top, so the wait
// that usually follows has nothing to wait for.
void Show(ScreenBase<>* popup) {
    if (ScreenFacade* facade = ScreenFacade::Instance(); facade && popup) facade->ShowPopupOverlay(popup);
}

// The symbols matched for the first time, as the chapter's deck draws them.
std::vector<const ImageDefinition*> NewSymbolsEarned() {
    // The chapter is the one the level popup was last configured with. Without a popup, a chapter
    // or a deck the list stays empty.
    std::vector<const ImageDefinition*> symbols;
    const Chapter* chapter = ScreenPopupLevelInfo::_pChapter();
    const CollectableDeck* deck = chapter ? chapter->_pDeck() : nullptr;
    if (!deck) return symbols;
    // Ids that the deck's image set does not know are left out, so the list can be shorter than
    // what was earned.
    for (const std::string& id : RoundHooks::Get().newStickersEarned())
        if (const ImageDefinition* symbol = GameData::GetImageDefinition(deck->_pImageSetType(), id))
            symbols.push_back(symbol);
    return symbols;
}

bool LandedOnFrontEnd() {
    return ControllerGameFlow::_pGameFlowState() == eGameFlowState::FRONTEND;
}

}  // namespace

// The result tells which of the two events ended the wait: true means the front end is still there
// and the next popup may follow, false means the caller must stop.
Task<bool> ControllerGameFlow::WaitForLandingScreen() {
    // The player may leave the front end while a popup shows (a level started from a reward, say): then the rest
    // waits for the next landing, which works it out again.
    co_await Until([] { return ScreenHelper::IsScreenOnTop(_pScreenToLandOnFrontEnd()) || !LandedOnFrontEnd(); });
    co_return LandedOnFrontEnd();
}

// Whatever way ShowPopups ends, it has to come through here, or the map would stay locked and
// _showingPopups would stay true.
void ControllerGameFlow::EndShowingPopups() {
    ScreenMap::SetMapScrollable(true);
    _showingPopups = false;
    _queuedPopups = {};
}

// The flags are taken by value, so the coroutine holds its own copy after the caller's local set
// is gone. The order of the steps below is the order the player sees, and each one waits for its
// popup before the next begins.
Routine ControllerGameFlow::ShowPopups(LandingPopups popups) {
    // A mail notice still on show is ended first, so that it does not stand among the landing
    // popups.
    if (auto* notice = ScreenPopupMailNotification::_pInstance(); notice && notice->_pIsShowing()) notice->EndFlow();
    ScreenMap::SetMapScrollable(false);
    // The buttons are held only once the landing screen is on top: a popup the player opened as it arrived (a
    // level's, pressed while the cover still opened) must keep its own, or this wait for it to go would never end.
    const bool landed = co_await WaitForLandingScreen();
    ProjectButton::DisableAllButtons(static_cast<ProjectButton*>(nullptr));
    // Leaving the front end ends this wait as well, so a lesson that goes on elsewhere cannot hold
    // the routine.
    if (landed) co_await Until([] { return !LessonHooks::Get().isRunning() || !LandedOnFrontEnd(); });
    if (landed) co_await Seconds(0.333);
    // Comes before the early return, so the hold on the buttons is lifted on both paths.
    ProjectButton::EnableAllButtons();
    // Asked again because landed is old by now: the player may have left during the lesson or the
    // pause.
    if (!landed || !LandedOnFrontEnd()) co_return EndShowingPopups();

    for (;;) {
        if (popups.showNewVersionPopup) {
            Show(ScreenPopupNewVersion::_pInstance());
            if (!co_await WaitForLandingScreen()) break;
        }
        // A hook that gives no popup skips the whole step, its wait included. The other hooked
        // steps do the same.
        if (popups.showNewSymbolsPopup)
            if (ScreenBase<>* symbols = FeatureHooks::Call(&FeatureHooks::newSymbolsPopup, NewSymbolsEarned())) {
                Show(symbols);
                if (!co_await WaitForLandingScreen()) break;
            }
        if (popups.showFeatureUnlockedPopup)
            // Features that open while the loop runs are shown too; each leaves the list once shown.
            while (std::vector<eFeature>* features = ControllerPermissions::_pFeaturesUnlocked()) {
                if (features->empty()) break;
                // A feature without a popup ends the loop and stays in the list, so the next
                // landing raises the flag for it again.
                ScreenBase<>* unlocked = FeatureHooks::Call(&FeatureHooks::featureUnlockedPopup, features->front());
                if (!unlocked) break;
                Show(unlocked);
                const bool stayed = co_await WaitForLandingScreen();
                // The list is fetched anew because it may have changed during the wait. The
                // feature is taken off before looking at stayed: it has been shown even if the
                // player then left.
                if (std::vector<eFeature>* list = ControllerPermissions::_pFeaturesUnlocked(); list && !list->empty())
                    list->erase(list->begin());
                // A break would leave only the inner loop and go on to the daily bonus, so the
                // routine returns from here.
                if (!stayed) co_return EndShowingPopups();
            }
        if (popups.showDailyLoginBonus)
            if (ScreenBase<>* bonus = FeatureHooks::Call(&FeatureHooks::dailyLoginBonusPopup)) {
                Show(bonus);
                if (!co_await WaitForLandingScreen()) break;
            }
        if (popups.showRewardPopup) {
            if (auto sources = RewardManager::GetCachedRewardSources()) {
                for (eRewardSource source : *sources) {
                    // One popup per reward source, all under the same title override. It is held
                    // as a Ref because it is used again after the routine has been suspended.
                    Ref<ScreenBase<>> rewards(
                        FeatureHooks::Call(&FeatureHooks::rewardsPopup, source, _nextRewardPopupTitleOverride));
                    if (!rewards) break;
                    Show(rewards.Get());
                    // Gives the popup a frame to come up, or the wait for it to stop showing could
                    // end before it began.
                    co_await NextFrame();
                    co_await Until([rewards] { return !ScreenHelper::IsScreenShowing(rewards.Get()); });
                }
                // Cleared after the last source, so the title does not carry over to later
                // rewards.
                _nextRewardPopupTitleOverride.clear();
            }
            // At most three medals in one pass. With five to claim, three come now, and the other
            // two raise the reward flag at the next landing.
            for (int claimed = 0; claimed < 3; ++claimed) {
                const Medal* medal = GetNextClaimableMedal();
                if (!medal) break;
                CollectionItemSaveData_Medal_Extensions::Claim(*medal, true);
                if (!co_await WaitForLandingScreen()) co_return EndShowingPopups();
            }
        }
        // The season is looked up again, since time has passed since the decision and it may have
        // run out. The popup is told its season before it is shown.
        if (EventSeason* ended =
                popups.showEndedEventSeason ? GameData::GetEventSeasonWithin7DaysAfterEnded() : nullptr)
            if (ScreenBase<>* popup = FeatureHooks::Get().seasonEndedPopup.Instance()) {
                FeatureHooks::Get().seasonEndedPopup.LoadOnShow(ended->_pSeason());
                Show(popup);
                if (!co_await WaitForLandingScreen()) co_return EndShowingPopups();
            }
        if (EventSeason* active = popups.showNewEventSeason ? GameData::GetActiveEventSeason() : nullptr)
            if (ScreenBase<>* popup = FeatureHooks::Get().newSeasonPopup.Instance()) {
                FeatureHooks::Get().newSeasonPopup.LoadOnShow(active->_pSeason());
                Show(popup);
                if (!co_await WaitForLandingScreen()) co_return EndShowingPopups();
            }
        if (const CollectableDeck* unlockedDeck = _pDeckUnlockedPopupToShowWhenReturnToFrontEnd())
            if (Ref<ScreenBase<>> deckPopup(FeatureHooks::Call(&FeatureHooks::deckUnlockedPopup, unlockedDeck));
                deckPopup) {
                Show(deckPopup.Get());
                // Cleared only once the popup has been shown, so without a popup from the hook the
                // deck goes on waiting.
                _pDeckUnlockedPopupToShowWhenReturnToFrontEnd(nullptr);
                co_await NextFrame();
                co_await Until([deckPopup] { return !ScreenHelper::IsScreenShowing(deckPopup.Get()); });
            }
        // Every completed deck that waits, oldest first; each leaves the stored queue once its rewards are pending,
        // where they are safe.
        while (const CollectableDeck* deck = _pDeckCompletedPopupToShowWhenReturnToFrontEnd()) {
            RewardManager::InitRewards();
            RewardManager::AddRewards(deck->GetCompletionRewardDisplays(), true);
            // Takes the oldest deck off the queue whether or not a popup follows, or the loop
            // would get the same deck again without end. The pointer stays usable, as it comes
            // from the collections and not from the stored queue.
            _pDeckCompletedPopupToShowWhenReturnToFrontEnd(nullptr);
            if (ScreenBase<>* complete = FeatureHooks::Call(&FeatureHooks::deckCompletePopup, deck)) {
                Show(complete);
                if (!co_await WaitForLandingScreen()) break;
            }
        }
        if (popups.showRateAppPopup && !ControllerPlayerProfile::_pAppRated()) {
            // The request is cleared and the count raised before the popup shows, so it counts
            // even if the player leaves at once.
            ControllerPlayerProfile::_pShowRateAppFlow(false);
            ControllerPlayerProfile::_pRateAppShownCount(ControllerPlayerProfile::_pRateAppShownCount() + 1);
            // A player already recorded as having fun gets the rating popup directly, others
            // ScreenPopupHavingFun in its place.
            if (ControllerPlayerProfile::_pHavingFun())
                Show(ScreenPopupRateApp::_pInstance());
            else
                Show(ScreenPopupHavingFun::_pInstance());
            if (!co_await WaitForLandingScreen()) break;
        }
        // A landing while this ran queued what it found.
        if (!_queuedPopups.Any()) break;
        // Copied out and then emptied, so a landing during the next pass starts a fresh queue.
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
