/*
 * Fills two tables of callbacks, one for `ContentHooks` and one for `LobbyInvitations`, and then
 * has `InstallMatch` do the same for the online match. The entries are static functions or lambdas
 * without captures, so these two tables need no screen or controller to exist when they are set. A
 * lambda that works on a live object looks it up at the moment it is called, and where it tests
 * for null it does nothing or returns a fallback.
 */
#include "app/game_hooks.h"

#include "ads_analytics/analytics/project/project_analytics_facade.h"
#include "content/config/game_data.h"
#include "content/profile/content_hooks.h"
#include "features/notification_schedule/project_notifications.h"
#include "features/rewards/screen_popup_rewards.h"
#include "flow/game_flow/controller_game_flow.h"
#include "flow/transitions/screen_popup_transition.h"
#include "multiplayer/matchmaking/match_maker_bracket.h"
#include "multiplayer/session/controller_network.h"
#include "multiplayer/session/network_session_properties.h"
#include "services/localisation/localisation_facade.h"
#include "social/friends/friend_messages.h"
#include "social/friends/us_friends_controller.h"
#include "social/friends/vorn_friends_manager.h"
#include "social/leaderboards/controller_leaderboards.h"
#include "social/leaderboards/leaderboard_web_api.h"
#include "social/shared/lobby_invitations.h"
#include "social/sign_in/us_authentication_controller.h"
#include "tutorial/controller/controller_ftue.h"
#include "ui/screens/screen_facade.h"

namespace GameHooks {
namespace {

// The entries are designated initialisers, which C++ accepts only in the order the struct declares
// its members. A new hook therefore goes at the same place here as in `ContentHooks`.
void InstallContentHooks() {
    using A = ProjectAnalyticsFacade;
    ContentHooks::Set({
        .onFirstLaunch = &A::OnFirstLaunch,
        .onVersionUpdate = &A::OnVersionUpdate,
        .onSessionTime = &A::OnSessionTime,
        .onItemEquipped = &A::OnItemEquipped,
        .onRewardReceived = &A::OnRewardReceived,
        .onSpendCoins = &A::OnSpendCoins,
        .onSpendKeys = &A::OnSpendKeys,
        .onMedalUpgraded = &A::OnMedalUpgraded,
        .onMedalClaimed = &A::OnMedalClaimed,
        .onDeckCompleted = &A::OnDeckCompleted,
        .onCollectionItemUnlocked = &A::OnCollectionItemUnlocked,
        .onFeatureUnlocked = &A::OnFeatureUnlocked,
        .signedInPlayerID = []() -> std::string {
            // The order of the two tests matters: the sign-in is asked about only once the
            // controller is known to exist. A caller gets an empty ID if either test fails, so it
            // must treat an empty ID as "nobody signed in".
            if (!UsAuthenticationController::_pExists() || !UsAuthenticationController::_pActiveAndValid()) return "";
            return UsAuthenticationController::_pPlayerID();
        },
        .friendsPlayerID = [] { return VornFriendsManager::_pPlayerID(); },
        .onPlayerNameChanged =
            [](const std::string& name) {
                // A name changed while there is no controller is not kept here for later.
                if (UsAuthenticationController* auth = UsAuthenticationController::_pInstance())
                    auth->UpdatePlayerName(name);
            },
        .onLookChanged =
            [] {
                // The activity sent is the same for any change of look: online and in the front
                // end, whatever the player is doing at the time.
                if (UsFriendsController* friends = UsFriendsController::_pInstance())
                    friends->UpdateActivityLocally(CloudAvailability::ONLINE, eFriendActivity::FRONT_END, true, false);
            },
        .saveLeaderboardUser = &ControllerLeaderboards::SaveUser,
        .uploadLeaderboardScore =
            [](const std::string& uid, const std::string& boardID, int score, const DateTime& end) {
                // The hook takes the end of the board as a `DateTime` and turns it into text here,
                // so its callers need not know the form the upload expects.
                ControllerLeaderboards::UploadScore(uid, boardID, score, LeaderboardWebApi::EndText(end));
            },
        .showRewards =
            [](eRewardSource source, const std::string& title, const MedalTier* medal) {
                ScreenPopupRewards* popup = ScreenPopupRewards::_pInstance();
                ScreenFacade* facade = ScreenFacade::Instance();
                // Everything that can refuse comes before the popup is touched, so rewards already
                // on show are not reconfigured under the player. The result tells the caller
                // whether this request was shown: with the popup already up, a second call returns
                // false and changes nothing.
                if (!popup || !facade || popup->_pIsShowing()) return false;
                // A null medal is a valid argument and means that the rewards come without one.
                if (medal) popup->_pMedal(medal);
                popup->Configure(source, title, eBoxType::NONE);
                facade->ShowPopupOverlay(popup);
                return true;
            },
        .onDeckCompletedPopup =
            [](const CollectableDeck* deck) {
                ControllerGameFlow::_pDeckCompletedPopupToShowWhenReturnToFrontEnd(deck);
            },
        .resetLessons =
            [] {
                if (ControllerFtue::_pExists()) ControllerFtue::_pInstance()->ResetModules();
            },
        .cancelTicketRegenNotifications = [] { ProjectNotifications::CancelTicketRegenNotifications(); },
        .applyMatchMakingData = [](const JsonPtr& section) { MatchMakerBracket::PopulateFromRemoteConfig(section); },
    });
}

void InstallLobbyInvitations() {
    LobbyInvitations::Set({
        .localDataVersions =
            [] {
                // Read again at each call rather than copied at install, so the answer follows the
                // session properties as they are then.
                return DataVersions{.network = NetworkSessionProperties::_pDataVersionNetwork(),
                                    .player = NetworkSessionProperties::_pDataVersionPlayer(),
                                    .game = NetworkSessionProperties::_pDataVersionGame()};
            },
        .describeHostedLobby = &NetworkSessionProperties::PopulateInviteMessage,
        .joinInvitedLobby =
            [](const VornUsFriendMsgLobbyInvite& invite) {
                // The session properties and the automatch switch are set before the cover is
                // configured, so that whatever the move to `LOBBY_MANUAL` sets off finds them in
                // place. Keep that order when adding a step.
                NetworkSessionProperties::PopulatePropsFromMailInvite(&invite);
                ControllerNetwork::_pAutoMatchmake(false);
                if (auto* cover = ScreenPopupTransition::_pInstance()) {
                    cover->Configure(eGameFlowState::LOBBY_MANUAL, {}, true);
                    ScreenFacade::Instance()->ShowPopupOverlay(cover);
                }
            },
    });
}

}  // namespace

// `IsMarvikLocale()` gives a reference to a stored callback, and the assignment puts the function
// itself there, not its answer. The locale is thus judged when the texts ask, not at install.
void Install() {
    // The texts name the game by its alternative title in the regions where the content shows it.
    LocalisationFacade::IsMarvikLocale() = &GameData::IsMarvikLocale;
    InstallContentHooks();
    InstallLobbyInvitations();
    InstallMatch();
}

}  // namespace GameHooks
