// The gallery's online match: the results of a duel won three pairs to one and of a party of four, and the
// in-game screen of a chaos duel with its opponent, cards and the chaos banner.
#include "app/drive/drive_screens.h"
#include "app/drive/gallery_states.h"
#include "content/profile/controller_player_profile.h"
#include "features/results/results_player_info.h"
#include "gameplay/cards/controller_deck.h"
#include "gameplay/panels/player_game_panel.h"
#include "gameplay/panels/screen_layer_player_game_panels.h"
#include "gameplay/screen/screen_game.h"
#include "multiplayer/match/multiplayer_game.h"
#include "multiplayer/match/screen_popup_results_online.h"
#include "multiplayer/session/network_session_properties.h"
#include "services/time/internet_time.h"
#include "ui/screens/screen_base_project.h"
#include "ui/screens/screen_facade.h"

namespace GalleryStates {

namespace {

ResultsPlayerInfo Row(std::string name, std::string avatar, int pairs, int stars, bool local, int number) {
    ResultsPlayerInfo row;
    row._name = std::move(name);
    row._avatarID = std::move(avatar);
    row._displayMatches = true;
    row._matches = row._score = pairs;
    row._numStars = stars;
    row._showPosition = true;
    row._isLocalPlayer = local;
    row._playerNumber = number;
    return row;
}

// A chaos duel in play, two pairs to one, with its opponent, cards and online overlay.
void ChaosDuelTable() {
    ScreenGame* screen = ScreenGame::_pInstance();
    ControllerDeck* deck = ControllerDeck::_pInstance();
    if (!screen || !deck) return;
    // Nothing of the front end's lessons over the match, nor the first lesson's hint of a new player.
    ScreenBaseProject<>::KillPopUps();
    screen->HideOnboardingText();
    NetworkSessionProperties::_pRuleType(eGameRules::CHAOS);
    screen->Configure(eGameMode::MULTIPLAYER, eGameRules::CHAOS, static_cast<const Level*>(nullptr));
    SeatTheDuelsPlayers();
    deck->CreateDeck(eCardSet::CLASSIC_6, 7);
    screen->DealBottomCard(true, -1, nullptr);
    screen->DealTopCard(true, -1, nullptr, false);
    // The overlay shows as it does while the online controller runs the match.
    if (MultiplayerGame* overlay = screen->_pMpGameLayer()) overlay->Object().SetActive(true);
}

}  // namespace

void SeatTheDuelsPlayers() {
    PlayerProfilePanelData me, rival;
    me._visible = me._showRibbon = me._showScore = true;
    me._name = ControllerPlayerProfile::_pPlayerName();
    me._avatarID = ControllerPlayerProfile::_pPlayerAvatarID();
    rival._localPlayer = eLocalPlayer::PLAYER_2;
    rival._visible = rival._showRibbon = rival._showScore = true;
    rival._name = "Ziblie";
    rival._avatarID = "AV_PANDA";
    if (auto* panels = ScreenLayerPlayerGamePanels::_pInstance()) panels->Configure(eGameMode::MULTIPLAYER, me, rival);
    if (ScreenGame* screen = ScreenGame::_pInstance()) {
        if (PlayerGamePanel* panel = screen->_pPlayer1Profile()) panel->SetScore(2);
        if (PlayerGamePanel* panel = screen->_pPlayer2Profile()) panel->SetScore(1);
    }
}

void InstallOnline() {
    DriveScreens::SetGalleryFill("ScreenPopupResultsOnline", [] {
        ControllerPlayerProfile::_pDuelWins(3);
        // The player is on the day's board, so the winner's portrait wears the rank badge.
        if (!ControllerPlayerProfile::LeaderboardIDExists("DUEL_CLASSIC_DAILY"))
            ControllerPlayerProfile::LeaderboardAdd("DUEL_CLASSIC_DAILY", "gallery",
                                                    InternetTime::_pFallbackNowUtc() + TimeSpan::FromHours(5));
        if (auto* popup = ScreenPopupResultsOnline::_pInstance())
            popup->Configure(eGameMode::MULTIPLAYER,
                             {Row("SAM", "AV_FOX", 3, 3, true, 0), Row("Ziblie", "AV_PANDA", 1, 1, false, 1)}, true,
                             250, true, 30, false, true, 3, false, "DUEL_CLASSIC_DAILY");
    });
    DriveScreens::SetGallerySettle("ScreenPopupResultsOnline", 1);
    // A party of four ended, the player second.
    DriveScreens::AddGalleryVariant("ScreenPopupResultsOnline", "Party", [] {
        if (auto* popup = ScreenPopupResultsOnline::_pInstance())
            popup->Configure(eGameMode::MULTIPLAYER_3PLUS,
                             {Row("Ziblie", "AV_PANDA", 5, 3, false, 1), Row("SAM", "AV_FOX", 4, 2, true, 0),
                              Row("Kitpo69", "AV_PUPPY", 2, 1, false, 2), Row("Bandit", "AV_RACCOON", 1, 1, false, 3)},
                             true, 120, false, 0, false, false, 3, false, "");
    });
    DriveScreens::AddGalleryVariant("ScreenGame", "OnlineChaosDuel", [] {
        ChaosDuelTable();
        if (ScreenGame* screen = ScreenGame::_pInstance())
            if (MultiplayerGame* overlay = screen->_pMpGameLayer())
                overlay->OnRemotePlayerGainedChaos("Ziblie", eChaosAbility::BLIZZARD);
    });
    // The next match's loading screen would go on to matchmaking by itself, under the results shown next: the
    // gallery goes back to the duel's table instead, where a player meets them.
    DriveScreens::SetGalleryLeave(
        "ScreenLoadingMpPlayAgain",
        [] {
            if (ScreenGame* screen = ScreenGame::_pInstance())
                ScreenFacade::Instance()->ShowScreen(screen, true, false);
            ChaosDuelTable();
        },
        [] {
            const ScreenGame* screen = ScreenGame::_pInstance();
            return screen && screen->_pIsShowing() && DriveScreens::Still();
        });
}

}  // namespace GalleryStates
