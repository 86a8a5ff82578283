// The gallery's states of the developer screens: the exposed fields of the game's tuning, the debug overlay over a
// story round, and the developer online screen in a lobby with another player's session.
#include "app/drive/drive_screens.h"
#include "app/drive/gallery_states.h"
#include "content/config/game_data.h"
#include "content/config/level.h"
#include "content/profile/controller_player_profile.h"
#include "core/debug_menu/developer_switch.h"
#include "flow/game_flow/controller_game_flow.h"
#include "gameplay/round/controller_round.h"
#include "gameplay/screen/screen_game.h"
#include "multiplayer/session/controller_network.h"
#include "multiplayer/session/network_session_properties.h"
#include "platform/scene/scene_object.h"
#include "platform/session/session_runner.h"
#include "tutorial/controller/controller_ftue.h"
#include "tutorial/module_base/ftue_module_base.h"
#include "ui/expose/default_expose_screen.h"
#include "ui/screens/screen_facade.h"

namespace GalleryStates {

namespace {

// What the overlay's entry changed, for its leaving to put back: whether the run let the developer tools be
// reached, the screen the popups after it stand over, and the game's state, which the gallery's new player keeps in
// the first lesson's round.
struct BeforeTheOverlay {
    bool developerTools = false;
    Ref<ScreenBase<>> screen;
    eGameFlowState flow = eGameFlowState::INVALID;
    int framesToSettle = 0;
};

BeforeTheOverlay& Before() {
    static BeforeTheOverlay before;
    return before;
}

// Another player, a session runner of its own on this machine's relay, who has opened a classic duel that waits
// for a second player.
Ref<SceneObject>& OtherPlayer() {
    static Ref<SceneObject> other;
    return other;
}

void OpenAnotherPlayersSession() {
    SceneObject& other = SceneObject::Create("OtherPlayer");
    OtherPlayer() = &other;
    NetworkSessionProperties::_pRuleType(eGameRules::CLASSIC);
    other.AddComponent<SessionRunner>().StartGame(
        {.sessionName = "ANN42", .playerCount = 2, .properties = NetworkSessionProperties::GetSessionPropertyDict()},
        {});
}

}  // namespace

void InstallDeveloper() {
    // The exposed-field screen over the game's tuning, whose members are marked for remote configuration.
    DriveScreens::SetGalleryFill("DefaultExposeScreen", [] {
        if (auto* screen = DefaultExposeScreen::_pInstance(); screen && GameData::_pInstance())
            screen->AddRootObject("GameData", Boxed::Ref(*GameData::_pInstance()));
    });
    // Its list fills in its rows, and the background turns to its colour, over the frames after it shows.
    DriveScreens::SetGallerySettle("DefaultExposeScreen", 0.6);

    // The overlay over a story round against the level's opponent with the profile's debug overlay on, as the
    // level popup starts one: the game enters its round state, and the round, configured as a level's rather than
    // as the first lesson's, lets the opponent play and adds its figures to the overlay in every frame. The
    // profile's debug flags read as on only in a run that lets the developer tools be reached, as this entry's does.
    DriveScreens::SetGalleryFill("ScreenPopupDebugOverlay", [] {
        ScreenGame* game = ScreenGame::_pInstance();
        ControllerRound* round = ControllerRound::_pInstance();
        ControllerGameFlow* flow = ControllerGameFlow::_pInstance();
        ScreenFacade* facade = ScreenFacade::Instance();
        const Level* level = FirstLevelAgainstAnOpponent();
        if (!game || !round || !flow || !facade || !level) return;
        ScreenBaseProject<>::KillPopUps();
        // A player past the lesson that introduces the opponent in the round.
        PutFirstLessonBehind();
        ControllerFtue::CompleteModuleByType(FtueModuleBase::eModuleType::FACINGANOPPONENTGAMEPLAY);
        Before() = {DeveloperSwitch::IsOn(), facade->_pCurrentScreen(), ControllerGameFlow::_pGameFlowState()};
        DeveloperSwitch::Set(true);
        ControllerPlayerProfile::_pDebugOverlay(true);
        // The round state shows the table and starts the round once it shows, as Play on a level popup does; the
        // table and the round are configured as it shows: a table shown again lets go of its background as it goes.
        // A round whose screen is still the table's starts at once, before it is configured, and starts again.
        round->SetState(ControllerRound::eState::IDLE);
        flow->SetGameFlowState(eGameFlowState::GAME_ROUND);
        const bool started = ControllerRound::_pState() != ControllerRound::eState::IDLE;
        game->Configure(eGameMode::SINGLE_PLAYER_STORY, eGameRules::CLASSIC, level);
        StandInItsLandscape(*level);
        round->Configure(eGameMode::SINGLE_PLAYER_STORY, eGameRules::CLASSIC, level->_pLevelIndex(), level, 10, 1);
        ShowTheCountsItStartsWith(*level);
        if (started) round->SetState(ControllerRound::eState::START_ROUND);
    });
    // Past the count-down and the deal.
    DriveScreens::SetGallerySettle("ScreenPopupDebugOverlay", 4);
    // The game goes back to its state from before and the round stops with the entry, so that its opponent plays on
    // under no later one, and the screen from before comes back beneath the popups that follow.
    DriveScreens::SetGalleryLeave(
        "ScreenPopupDebugOverlay",
        [] {
            ControllerPlayerProfile::_pDebugOverlay(false);
            DeveloperSwitch::Set(Before().developerTools);
            ControllerGameFlow* flow = ControllerGameFlow::_pInstance();
            if (flow && Before().flow != eGameFlowState::INVALID && Before().flow != flow->_pGameFlowState())
                flow->SetGameFlowState(Before().flow);
            if (ControllerRound* round = ControllerRound::_pInstance()) round->SetState(ControllerRound::eState::IDLE);
            ScreenFacade* facade = ScreenFacade::Instance();
            if (ScreenBase<>* screen = Before().screen.Get(); facade && screen) facade->ShowScreen(screen, true, false);
            // Its page's items slide in over the second after it shows.
            Before().framesToSettle = 60;
        },
        [] { return --Before().framesToSettle <= 0 && DriveScreens::Still(); });

    // The developer online screen in the lobby of this machine's relay, as its Lobby button enters it, listing
    // another player's open session with its Join.
    DriveScreens::SetGalleryFill("ScreenMpDev", [] {
        OpenAnotherPlayersSession();
        ControllerNetwork::BuildNetworkObject().GetComponent<ControllerNetwork>()->JoinLobby("");
    });
    DriveScreens::SetGallerySettle("ScreenMpDev", 1.5);
    // Both sessions are shut, and the controller gone, before the next screen builds one of its own.
    DriveScreens::SetGalleryLeave(
        "ScreenMpDev",
        [] {
            if (ControllerNetwork* network = ControllerNetwork::_pInstance()) network->Shutdown(true);
            if (SceneObject* other = OtherPlayer().Get())
                if (auto* runner = other->GetComponent<SessionRunner>()) runner->Shutdown(ShutdownReason::Ok, true);
        },
        [] { return ControllerNetwork::_pInstance() == nullptr && !OtherPlayer(); });
}

}  // namespace GalleryStates
