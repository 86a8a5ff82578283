// The popups that wait for the player on landing in the front end: what is waiting is decided once, at landing,
// and shown one popup after another, each once the one before has closed and the landing screen is on top again.
#include "content/collections/collectable_deck.h"
#include "content/collections/collection_datas.h"
#include "content/collections/reward_manager.h"
#include "content/config/game_data.h"
#include "content/config/game_tables.h"
#include "content/lessons/lesson_hooks.h"
#include "content/medals/medal_extensions.h"
#include "content/permissions/controller_permissions.h"
#include "content/profile/controller_player_profile.h"
#include "content/profile/event_season_save_data.h"
#include "core/routines/routine_helper.h"
#include "flow/game_flow/controller_game_flow.h"
#include "flow/game_flow/feature_hooks.h"
#include "flow/game_flow/round_hooks.h"
#include "flow/home/screen_home.h"
#include "flow/map/screen_map.h"
#include "flow/menu_layers/screen_layer_navigation.h"
#include "flow/router/screen_helper.h"
#include "platform/base/log.h"
#include "services/notifications/local_push_notifications_facade.h"
#include "storage/savedata/save_data_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/screens/screen_facade.h"

#include <sstream>

namespace {

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

// Finds the popup by its screen name, so this code needs no header for its type. False means there
// is no facade yet or no screen of that name, and nothing was shown.
bool ShowPopupNamed(std::string_view name) {
    ScreenFacade* facade = ScreenFacade::Instance();
    ScreenBase<>* popup = facade ? facade->FindScreen(name) : nullptr;
    if (!popup) return false;
    facade->ShowPopupOverlay(popup);
    return true;
}

// The stored queue of completed decks: ids joined by ';', which no id holds.
std::vector<std::string> StoredCompletedDecks() {
    // A result without a value is read as empty text, which gives an empty list below.
    std::string text =
        SaveDataFacade::GetString(ControllerGameFlow::SAVEKEY_DECKS_COMPLETED_TO_SHOW, std::string()).value_or("");
    std::vector<std::string> ids;
    std::stringstream in(text);
    // Empty pieces are dropped, so "a;;b" gives a and b, and empty text gives no ids.
    for (std::string id; std::getline(in, id, ';');)
        if (!id.empty()) ids.push_back(id);
    return ids;
}

// Writes the ids in the form StoredCompletedDecks reads: a and b become "a;b", the first without a
// separator because the text is still empty then. It sets the value without saving it; the caller
// does that.
void StoreCompletedDecks(const std::vector<std::string>& ids) {
    std::string text;
    for (const std::string& id : ids) text += (text.empty() ? "" : ";") + id;
    SaveDataFacade::SetString(ControllerGameFlow::SAVEKEY_DECKS_COMPLETED_TO_SHOW, text);
}

// Null for an empty id or while the collections are not there. Callers take null to mean that no
// deck waits.
const CollectableDeck* DeckById(const std::string& id) {
    const CollectionDatas* collections = GameData::_pCollections();
    return collections && !id.empty() ? collections->GetDeck(id, true) : nullptr;
}

}  // namespace

// Covers the flags alone. The unlocked and completed decks are kept outside this struct, so
// CalculateRequiredPopups has to look at them separately.
bool ControllerGameFlow::LandingPopups::Any() const {
    return showNewVersionPopup || showNewSymbolsPopup || showFeatureUnlockedPopup || showDailyLoginBonus ||
           showRewardPopup || showEndedEventSeason || showNewEventSeason || showRateAppPopup;
}

// A flag that is set stays set, so several landings during one run of the routine add up instead
// of the last one replacing the others. A new flag has to be added here and in Any().
void ControllerGameFlow::LandingPopups::Add(const LandingPopups& more) {
    showNewVersionPopup |= more.showNewVersionPopup;
    showNewSymbolsPopup |= more.showNewSymbolsPopup;
    showFeatureUnlockedPopup |= more.showFeatureUnlockedPopup;
    showDailyLoginBonus |= more.showDailyLoginBonus;
    showRewardPopup |= more.showRewardPopup;
    showEndedEventSeason |= more.showEndedEventSeason;
    showNewEventSeason |= more.showNewEventSeason;
    showRateAppPopup |= more.showRateAppPopup;
}

// --- The decks waiting for a landing ---

const CollectableDeck* ControllerGameFlow::_pDeckUnlockedPopupToShowWhenReturnToFrontEnd() {
    // The deck is kept as an id and looked up again at each read. Without a controller, no deck
    // waits.
    ControllerGameFlow* flow = _pInstance();
    return flow ? DeckById(flow->_deckUnlockedId) : nullptr;
}

void ControllerGameFlow::_pDeckUnlockedPopupToShowWhenReturnToFrontEnd(const CollectableDeck* deck) {
    // There is room for one id: another deck replaces it, and null clears it.
    if (ControllerGameFlow* flow = _pInstance()) flow->_deckUnlockedId = deck ? deck->_pId() : std::string();
}

const CollectableDeck* ControllerGameFlow::_pDeckCompletedPopupToShowWhenReturnToFrontEnd() {
    std::vector<std::string> ids = StoredCompletedDecks();
    return ids.empty() ? nullptr : DeckById(ids.front());
}

// Works as a queue, not as a plain setter: a deck is added at the end and null takes away the
// oldest. From "a;b", null leaves "b", and setting c after that leaves "b;c". Null on an empty
// queue removes nothing.
void ControllerGameFlow::_pDeckCompletedPopupToShowWhenReturnToFrontEnd(const CollectableDeck* deck) {
    std::vector<std::string> ids = StoredCompletedDecks();
    if (deck)
        ids.push_back(deck->_pId());
    else if (!ids.empty())
        ids.erase(ids.begin());
    StoreCompletedDecks(ids);
    // A completed deck is a reward earned: it must survive being killed before the next save.
    SaveDataFacade::Save();
}

// --- Deciding ---

void ControllerGameFlow::CalculateRequiredPopups() {
    // Each flag comes from the state at this moment and is collected in a local set, which goes to
    // a new ShowPopups routine or, while one runs, into _queuedPopups.
    Log::Info("{}CalculateRequiredPopups", DEBUG_LOG_PREFIX);
    _showingPopups = false;
    LandingPopups popups;

    // These calls only ask. What marks a popup as shown happens elsewhere, except for the daily
    // bonus, which is marked right below.
    popups.showNewVersionPopup = ControllerPlayerProfile::_pShowNewVersionPopup();
    // New symbols are announced on the map alone, so a landing on another screen leaves this flag
    // off even when some were earned.
    popups.showNewSymbolsPopup =
        !RoundHooks::Get().newStickersEarned().empty() && ScreenHelper::IsScreenShowing(ScreenMap::_pInstance());
    const std::vector<eFeature>* features = ControllerPermissions::_pFeaturesUnlocked();
    popups.showFeatureUnlockedPopup = features && !features->empty();
    // Held back on the first launch: a count of 1 fails the test, 2 passes.
    popups.showDailyLoginBonus = ControllerPlayerProfile::_pIsDailyBonusReady() && !_shownDailyLoginThisSession &&
                                 ControllerPlayerProfile::_pAppLaunches() >= 2;
    // Queued at most once a run, even when the popups never get that far.
    if (popups.showDailyLoginBonus) _shownDailyLoginThisSession = true;

    const std::vector<RewardDisplay>* cached = RewardManager::_pCachedRewards();
    popups.showRewardPopup = cached && !cached->empty();
    Log::Info("{}   Cached rewards: {} (_pCachedRewards: {}, _pCachedRewards.Count: {})", DEBUG_LOG_PREFIX,
              TrueFalse(popups.showRewardPopup), cached ? "List" : "", cached ? std::to_string(cached->size()) : "");
    // A medal to claim goes through the same step of the routine as cached rewards, so it raises
    // the flag even when the cache is empty. It comes after the log line, which tells of the cache
    // alone.
    if (GetNextClaimableMedal()) popups.showRewardPopup = true;

    // Read but not cleared here. The routine clears it when it gets to this popup, so a request it
    // never reached is still there at the next landing.
    popups.showRateAppPopup = ControllerPlayerProfile::_pShowRateAppFlow();
    Log::Info("{}   Rate app: {} (_pShowRateAppFlow: {})", DEBUG_LOG_PREFIX, TrueFalse(popups.showRateAppPopup),
              TrueFalse(ControllerPlayerProfile::_pShowRateAppFlow()));

    const bool eventsOn = ScreenLayerNavigation::_pEventsButtonEnabled();
    const bool launchedBefore = ControllerPlayerProfile::_pAppLaunches() >= 2;
    const bool ftue = LessonHooks::Get().isRunning();
    EventSeason* ended = GameData::GetEventSeasonWithin7DaysAfterEnded();
    // Stays null without an ended season. The conditions below test the season first, and the
    // short circuit keeps them from reading through a null record.
    const EventSeasonSaveData* endedRecord =
        ended ? &ControllerPlayerProfile::GetEventSeasonSaveData(ended->_pSeason()) : nullptr;
    const bool endedContent = ended && FeatureHooks::Get().seasonEndedPopup.HasContent(ended->_pSeason());
    // A player who owns nothing from the ended season, or has claimed its leaderboard rewards,
    // does not see this. A running lesson and the first launch hold it back too.
    popups.showEndedEventSeason = ended && eventsOn && endedRecord->_pNumOwnedCollectables() >= 1 &&
                                  !endedRecord->_pHasClaimedEndOfSeasonLeaderboardRewards() && launchedBefore &&
                                  !ftue && endedContent;
    Log::Info(
        "{}   Ended event season: {} (endedEventSeason: {}, _pEventsButtonEnabled: {}, has claimed end of season "
        "leaderboard rewards: {}, FTUE is active: {}, popup has content: {})",
        DEBUG_LOG_PREFIX, TrueFalse(popups.showEndedEventSeason), ended ? EnumName(ended->_pSeason()) : "",
        TrueFalse(eventsOn), TrueFalse(endedRecord && endedRecord->_pHasClaimedEndOfSeasonLeaderboardRewards()),
        TrueFalse(ftue), TrueFalse(endedContent));
    EventSeason* active = GameData::GetActiveEventSeason();
    const EventSeasonSaveData* activeRecord =
        active ? &ControllerPlayerProfile::GetEventSeasonSaveData(active->_pSeason()) : nullptr;
    const bool activeContent = active && FeatureHooks::Get().newSeasonPopup.HasContent(active->_pSeason());
    // The new season is announced on home alone. The last value in the log line below is this one
    // negated, so it reads True for any landing screen other than home.
    const bool landingOnHome = _pScreenToLandOnFrontEnd() == ScreenHome::_pInstance();
    popups.showNewEventSeason = active && eventsOn && !activeRecord->_pHasNewEventSeasonPopupShown() &&
                                launchedBefore && !ftue && activeContent && landingOnHome;
    Log::Info(
        "{}   New event season: {} (activeEventSeason: {}, _pEventsButtonEnabled: {}, popup already shown: {}, "
        "FTUE is active: {}, popup has content: {}, ScreenEventSeasonHome showing = {})",
        DEBUG_LOG_PREFIX, TrueFalse(popups.showNewEventSeason), active ? EnumName(active->_pSeason()) : "",
        TrueFalse(eventsOn), TrueFalse(activeRecord && activeRecord->_pHasNewEventSeasonPopupShown()), TrueFalse(ftue),
        TrueFalse(activeContent), TrueFalse(!landingOnHome));

    _showingPopups = popups.Any();
    // The decks have no flag in LandingPopups, so they raise _showingPopups themselves. The
    // routine reads them again from where they are kept.
    if (const CollectableDeck* deck = _pDeckUnlockedPopupToShowWhenReturnToFrontEnd()) {
        _showingPopups = true;
        Log::Info("{}   Deck unlocked: {}", DEBUG_LOG_PREFIX, deck->_pId());
    }
    if (const CollectableDeck* deck = _pDeckCompletedPopupToShowWhenReturnToFrontEnd()) {
        _showingPopups = true;
        Log::Info("{}   Deck completed: {}", DEBUG_LOG_PREFIX, deck->_pId());
    }
    Log::Info("{}   _showingPopups: {}", DEBUG_LOG_PREFIX, TrueFalse(_showingPopups));
    if (!_showingPopups) return;
    // One routine at a time: the running one takes what this landing found when it has shown its own.
    if (_popupsRoutine.IsRunning()) {
        _queuedPopups.Add(popups);
        return;
    }
    if (RoutineHelper* helper = RoutineHelper::_pInstance()) _popupsRoutine = helper->BeginRoutine(ShowPopups(popups));
    // Without a helper to run the routine nothing will be shown, so the flag must not go on saying
    // that popups are up.
    if (!_popupsRoutine.IsRunning()) _showingPopups = false;
}

void ControllerGameFlow::TryShowNotificationsPopup() {
    // A player with notifications on is not asked.
    if (LocalPushNotificationsFacade::_pIsNotificationsEnabledByUser()) return;
    // The mark is read here and not set, so asking does not by itself count as having shown the
    // popup.
    if (ControllerPlayerProfile::_pHasShownNotificationsPopup()) return;
    if (ScreenFacade::Instance()) ShowPopupNamed("ScreenPopupNotifications");
}
