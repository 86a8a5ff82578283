#include "app/drive/gallery_states.h"

#include "app/drive/drive_screens.h"
#include "content/config/chapter.h"
#include "content/config/game_data.h"
#include "content/config/global_defines.h"
#include "content/config/level.h"
#include "content/profile/controller_player_profile.h"
#include "flow/home/screen_home.h"
#include "flow/parental/screen_popup_pin_pad.h"
#include "flow/player_setup/screen_player_setup.h"
#include "flow/transitions/screen_popup_transition.h"
#include "gameplay/cards/controller_deck.h"
#include "gameplay/layers/screen_layer_game_background.h"
#include "gameplay/local_setup/screen_game_setup.h"
#include "gameplay/panels/player_game_panel.h"
#include "gameplay/panels/screen_layer_player_game_panels.h"
#include "gameplay/powerups/power_up_button.h"
#include "gameplay/round/controller_round.h"
#include "gameplay/screen/screen_game.h"
#include "multiplayer/screens/screen_mp_auto_match_making.h"
#include "multiplayer/screens/screen_mp_auto_match_making_3plus.h"
#include "multiplayer/screens/screen_mp_lobby.h"
#include "multiplayer/screens/screen_popup_lost_connection_mp.h"
#include "multiplayer/screens/screen_popup_mp_join_game.h"
#include "multiplayer/screens/screen_popup_online_game_info.h"
#include "multiplayer/session/controller_network.h"
#include "multiplayer/session/network_session_properties.h"
#include "platform/animation/tweens.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/text_field.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/frame/screen_popup_dialogue.h"
#include "ui/screens/screen_facade.h"

#include <memory>
#include "social/friends/friend_messages.h"
#include "social/leaderboards/screen_popup_online_leaderboard.h"
#include "social/mail/controller_mail.h"
#include "social/mail/screen_popup_mail_notification.h"
#include "tutorial/controller/controller_ftue.h"
#include "tutorial/module_base/ftue_module_base.h"
#include "tutorial/modules/ftue_modules_power_up.h"
#include "tutorial/presentation/ftue_finger.h"
#include "tutorial/presentation/screen_popup_ftue.h"
#include "ui/buttons/project_button.h"

namespace GalleryStates {

namespace {

// A mid-transition action stops the cover shortly after it has closed (it opens again two frames after the
// action), so that the picture shows it shut, and leaves the cover unconfigured for whoever shows it next; leaving
// lets it open and go.
template <typename Cover>
void HoldTransitionShut(const std::string& name) {
    DriveScreens::SetGalleryFill(name, [] {
        Cover* cover = Cover::_pInstance();
        if (!cover) return;
        cover->Configure(
            std::nullopt,
            [] {
                Tweens::DelayedCall(0.05, [] {
                    if (Cover* shut = Cover::_pInstance(); shut && shut->_pIsShowing()) shut->PauseAnimation();
                }).SetUnscaled(true);
                if (Cover* shut = Cover::_pInstance()) shut->Configure(std::nullopt, {}, false);
            },
            false);
    });
    DriveScreens::SetGallerySettle(name, 0.7);
    DriveScreens::SetGalleryLeave(
        name,
        [] {
            if (Cover* cover = Cover::_pInstance()) cover->ResumeAnimation();
        },
        [] {
            Cover* cover = Cover::_pInstance();
            return !(cover && cover->_pIsShowing());
        });
}

// A lobby screen leaves by its own back button, as a player does: its way out (the session shut, the cover to the
// front end) is over before the next screen shows, where a session shut under it would send the front end over
// the next screen.
template <typename T>
void LeaveLobby(const std::string& className) {
    DriveScreens::SetGalleryLeave(
        className,
        [] {
            if (T* screen = T::_pInstance()) screen->OnBtnBack();
        },
        [] {
            const T* screen = T::_pInstance();
            return ControllerNetwork::_pInstance() == nullptr && (!screen || !screen->_pIsShowing()) &&
                   DriveScreens::Still();
        });
}

}  // namespace

const Level* FirstLevelAgainstAnOpponent() {
    const std::vector<Chapter>* chapters = GameData::_pChapters();
    if (chapters && !chapters->empty())
        for (const Level& level : chapters->front()._pLevels())
            if (level._pLevelType() == eLevelType::REGULAR && level._pIsAI()) return &level;
    return nullptr;
}

void StandInItsLandscape(const Level& level) {
    if (auto* background = ScreenLayerGameBackground::_pInstance()) {
        const RoundLevel round = RoundLevel::From(level);
        background->Configure(eGameMode::SINGLE_PLAYER_STORY, &round, true);
    }
}

void ShowTheCountsItStartsWith(const Level& level) {
    if (auto* panels = ScreenLayerPlayerGamePanels::_pInstance())
        for (PlayerGamePanel* panel : {panels->_pPlayer1GamePanel(), panels->_pPlayer2GamePanel()})
            if (panel) panel->SetMatches(0, level._pMatchesToWin());
}

void PutFirstLessonBehind() {
    if (FtueModuleBase* lesson = ControllerFtue::_pActiveModule();
        lesson && lesson->_pModuleType() == FtueModuleBase::eModuleType::ONBOARDING)
        lesson->ForceFinish();
    ControllerFtue::CompleteModuleByType(FtueModuleBase::eModuleType::ONBOARDING);
}

void Install() {
    InstallRoundEnd();
    InstallShop();
    InstallDaily();
    InstallStory();
    InstallOnline();
    InstallParty();
    InstallDeveloper();
    // Home opens with its zoom through the parallax layers.
    DriveScreens::SetGallerySettle("ScreenHome", 3.5);
    // What's new once its tickets have flown into coins, rather than at the moment before.
    DriveScreens::SetGallerySettle("ScreenPopupNewVersion", 4);
    // The automatic lobby of a party of three, with the player and a computer player seated and one place open.
    DriveScreens::SetGalleryFill("ScreenMpAutoMatchMaking3Plus", [] {
        ControllerPlayerProfile::_pPlayerName("SAM");
        NetworkSessionProperties::_pStake(2);
        NetworkSessionProperties::_pRuleType(eGameRules::CLASSIC);
        ControllerNetwork* network = ControllerNetwork::_pInstance();
        if (!network) network = ControllerNetwork::BuildNetworkObject().GetComponent<ControllerNetwork>();
        network->CreateNewSessionSpFromLocalProperties();
    });
    LeaveLobby<ScreenMpAutoMatchMaking3Plus>("ScreenMpAutoMatchMaking3Plus");
    DriveScreens::SetGallerySettle("ScreenMpAutoMatchMaking3Plus", 1);
    // A host's friends lobby of four seats, reached on this machine's own relay: the host seated, three places open.
    DriveScreens::SetGalleryFill("ScreenMpLobby", [] {
        ControllerPlayerProfile::_pPlayerName("SAM");
        NetworkSessionProperties::_pIsHosting(true);
        NetworkSessionProperties::_pJoinOnly(false);
        NetworkSessionProperties::_pAttemptReconnect(false);
        NetworkSessionProperties::_pNumPlayersMin(2);
        NetworkSessionProperties::_pNumPlayersMax(4);
        NetworkSessionProperties::_pRuleType(eGameRules::CLASSIC);
        ControllerNetwork::_pAutoMatchmake(false);
        ControllerNetwork::BuildNetworkObject();
    });
    LeaveLobby<ScreenMpLobby>("ScreenMpLobby");
    DriveScreens::SetGallerySettle("ScreenMpLobby", 2);
    // The duel search of a classic match, the player's own strip against the globe.
    DriveScreens::SetGalleryFill("ScreenMpAutoMatchMaking", [] {
        NetworkSessionProperties::_pRuleType(eGameRules::CLASSIC);
        ControllerNetwork::_pAutoMatchmake(true);
        ControllerNetwork::BuildNetworkObject();
    });
    LeaveLobby<ScreenMpAutoMatchMaking>("ScreenMpAutoMatchMaking");
    DriveScreens::SetGallerySettle("ScreenMpAutoMatchMaking", 1);
    // The online hub once its tiles have slid in, and its game-info popup for a party of three.
    DriveScreens::SetGallerySettle("ScreenOnline", 1.2);
    DriveScreens::SetGalleryFill("ScreenPopupOnlineGameInfo", [] {
        // The popup itself, not its lesson.
        ControllerFtue::CompleteModuleByType(FtueModuleBase::eModuleType::ONLINEGAMEINFO);
        if (ScreenPopupOnlineGameInfo* popup = ScreenPopupOnlineGameInfo::_pInstance()) {
            popup->Configure(ScreenPopupOnlineGameInfo::eGameType::CLASSIC);
            auto once = std::make_shared<SubscriptionId>(0);
            *once = popup->_pOnShowScreen.Subscribe(*popup, [popup, once] {
                popup->_pOnShowScreen.Unsubscribe(*once);
                popup->OnBtnIncreasePlayers();
            });
        }
    });
    DriveScreens::SetGallerySettle("ScreenPopupOnlineGameInfo", 1.6);
    // A room name typed in, so that Join and its cost show.
    DriveScreens::SetGalleryFill("ScreenPopupMpJoinGame", [] {
        ScreenPopupMpJoinGame* popup = ScreenPopupMpJoinGame::_pInstance();
        if (!popup) return;
        auto once = std::make_shared<SubscriptionId>(0);
        *once = popup->_pOnShowScreen.Subscribe(*popup, [popup, once] {
            popup->_pOnShowScreen.Unsubscribe(*once);
            popup->OnRoomIdTextChanged("sam37_eu_121");
        });
    });
    // From a friends lobby: the way back into the room is offered.
    DriveScreens::SetGalleryFill("ScreenPopupLostConnectionMp", [] {
        if (ScreenPopupLostConnectionMp* popup = ScreenPopupLostConnectionMp::_pInstance()) {
            popup->_pAllowRetry(true);
            popup->_pDesynced(false);
        }
    });
    // Each transition is drawn as it holds shut over the screen, a little after the game has changed beneath it,
    // and plays out before the next popup opens, so that none shows through it.
    HoldTransitionShut<ScreenPopupTransition>("ScreenPopupTransition");
    HoldTransitionShut<ScreenPopupTransitionClouds>("ScreenPopupTransitionClouds");
    // The popup as a player meets it in a round: the freeze's lesson over a story level's table with its pair dealt.
    DriveScreens::SetGalleryFill("ScreenPopupFtue", [] {
        ScreenGame* game = ScreenGame::_pInstance();
        ControllerDeck* decks = ControllerDeck::_pInstance();
        ScreenFacade* facade = ScreenFacade::Instance();
        const Level* level = FirstLevelAgainstAnOpponent();
        if (game && decks && facade && level) {
            ScreenBaseProject<>::KillPopUps();
            // Nothing of the first lesson's hint of a new player: that lesson is long done by then.
            PutFirstLessonBehind();
            // The lesson comes in the first round with the freeze chosen, whose button it points at.
            const std::string freeze(PowerUpLessons::kFreeze.powerUpId);
            if (ControllerPlayerProfile::GetPowerUpCount(freeze) <= 0)
                ControllerPlayerProfile::IncreasePowerUpCount(freeze, 1);
            ControllerPlayerProfile::_pSelectedPowerUp(GlobalDefines::GetIndexOfPowerUp(freeze));
            // Configured once it shows: a table shown again lets go of its background as it goes.
            facade->ShowScreen(game, true, false);
            game->Configure(eGameMode::SINGLE_PLAYER_STORY, eGameRules::CLASSIC, level);
            StandInItsLandscape(*level);
            game->HideOnboardingText();
            game->DestroyPersistingCards();
            decks->CreateDeck(eCardSet::CLASSIC_8, 11);
            game->DealTopCard(true, -1, nullptr, false);
            game->DealBottomCard(true, -1, nullptr);
            ShowTheCountsItStartsWith(*level);
            // The gallery's player is still new, whose rounds show no power-up: a player who meets this lesson is
            // past the first lesson, and the table shows the chosen freeze.
            for (PowerUpButton* button : game->Object().GetComponentsInChildren<PowerUpButton>(true))
                button->Configure(true, freeze, eLocalPlayer::PLAYER_1);
        }
        if (ScreenPopupFtue* lesson = ScreenPopupFtue::_pInstance()) {
            lesson->Initialise(50, FtueModulePowerUpGameplay::PopupOffset());
            lesson->AddText(PowerUpLessons::kFreeze.gameplayText, eFtueCharacter::TAMSI_STANDARD);
            if (ProjectButton* button = ProjectButton::GetButtonById("POWERUP_BUTTON_GAME"))
                FtueFinger::Show(&button->Object(), {-80, -80}, -90, eFtueFingerMode::POINTER);
        }
    });
    DriveScreens::SetGallerySettle("ScreenPopupFtue", 2);
    // The first player's set-up as a player meets it once a name is typed: name, look and Play.
    DriveScreens::SetGalleryFill("ScreenPlayerSetup", [] {
        // Typed once the screen has shown, which empties the field.
        Tweens::DelayedCall(0.5, [] {
            ScreenPlayerSetup* setup = ScreenPlayerSetup::_pInstance();
            if (!setup) return;
            if (SceneObject* place = setup->Object().Find("NamePlace/Name/Field"))
                if (auto* field = place->GetComponent<TextField>()) field->SetText("Sam");
        }).SetUnscaled(true);
    });
    DriveScreens::SetGallerySettle("ScreenPlayerSetup", 2);
    // The second player's set-up once its panels have popped in.
    DriveScreens::SetGallerySettle("ScreenPlayer2Setup", 1);
    // The local game's set-up as the play-with-friends popup opens it from the home: its back button leads home.
    DriveScreens::SetGalleryFill("ScreenGameSetup", [] {
        if (ScreenGameSetup* setup = ScreenGameSetup::_pInstance())
            setup->Configure(ScreenGameSetup::eMode::LOCAL, ScreenHome::_pInstance());
    });
    DriveScreens::SetGalleryFill("ScreenPopupDialogue", [] {
        if (ScreenPopupDialogue* dialogue = ScreenPopupDialogue::_pInstance())
            dialogue->ConfigureYesNo(Text("Quit.App.Title"), Text("Quit.App.Body"), {}, {});
    });
    // The settings of a player who has set up, on the front end: every row of theirs shows.
    DriveScreens::SetGalleryFill("ScreenPopupSettings", [] {
        ControllerPlayerProfile::_pPlayerSetup(true);
        ControllerPlayerProfile::_pPlayerName("Robin");
    });
    // The daily board's popup for a player not on it yet, and the mail of a friend's invitation and a welcome.
    DriveScreens::SetGalleryFill("ScreenPopupOnlineLeaderboard", [] {
        ControllerPlayerProfile::_pPlayerName("Robin");
        ControllerPlayerProfile::LeaderboardThresholdSet("DUEL_CLASSIC_DAILY", 1);
        if (auto* popup = ScreenPopupOnlineLeaderboard::_pInstance())
            popup->Configure("DUEL_CLASSIC_DAILY", true, false, false);
    });
    DriveScreens::SetGalleryFill("ScreenPopupMail", [] {
        ControllerMail* mailbox = ControllerMail::_pInstance();
        if (mailbox->_pHasMail()) return;
        VornUsFriendMsgLobbyInvite invite;
        invite._idGameRules = 2;
        invite._playerNameHost = "ANN#2718";
        mailbox->AddNewMail(std::make_shared<MailSystemMessage>(Text("Mail.Title"), Text("Mail.NewMail")));
        mailbox->AddNewMail(std::make_shared<MailLobbyInvite>(&invite));
    });
    DriveScreens::SetGalleryFill("ScreenPopupMailNotification", [] {
        VornUsFriendMsgLobbyInvite invite;
        invite._playerNameHost = "ANN#2718";
        if (auto* notice = ScreenPopupMailNotification::_pInstance())
            notice->SetMail(std::make_shared<MailLobbyInvite>(&invite));
    });
    DriveScreens::SetGalleryFill("ScreenPopupPinPad", [] {
        if (ScreenPopupPinPad* gate = ScreenPopupPinPad::_pInstance()) {
            gate->ConfigureSettingsChange({});
            gate->OnBtnPinPad(2);
        }
    });
}

}  // namespace GalleryStates
