/*
 * Takes a typed room name and turns it into the settings for joining that session. Each edit is
 * put in capitals and decides whether the Join button shows. A press parses the name: a refusal
 * opens a dialogue and changes nothing, while a good name fills the static session properties and
 * then opens the transition cover towards the manual lobby.
 */
#include "multiplayer/screens/screen_popup_mp_join_game.h"

#include "content/config/game_data.h"
#include "content/profile/controller_player_profile.h"
#include "flow/game_flow/controller_game_flow.h"
#include "flow/home/screen_home.h"
#include "flow/transitions/screen_popup_transition.h"
#include "multiplayer/matchmaking/match_maker_bracket.h"
#include "multiplayer/session/controller_network.h"
#include "multiplayer/session/network_session_properties.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/text_field.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_popup_dialogue.h"
#include "ui/screens/screen_facade.h"

#include <algorithm>

void ScreenPopupMpJoinGame::OnNewScreensRegistered() {
    ScreenBaseProject<ScreenPopupMpJoinGame>::OnNewScreensRegistered();
    if (TextField* field = _txtRoomId.Get())
        field->_OnValueChanged.Subscribe(*this, [this](const std::string& text) { OnRoomIdTextChanged(text); });
}

void ScreenPopupMpJoinGame::OnShowScreen() {
    // Cleared before the show is announced, so that whoever hears of it may fill the field.
    if (TextField* field = _txtRoomId.Get()) field->SetText("");
    if (ProjectButton* join = _btnJoin.Get()) {
        // Hidden here directly, not left to the text handler, which may not run if the field was
        // already empty. It comes before the base call because a listener that fills the field
        // then brings the button back.
        join->Object().SetActive(false);
        join->SetCoinCost(GameData::_pCoinCostOnlineFriendsJoin(), false);
    }
    ScreenBaseProject<ScreenPopupMpJoinGame>::OnShowScreen();
}

void ScreenPopupMpJoinGame::OnRoomIdTextChanged(const std::string& text) {
    std::string upper = text;
    // Only the letters a to z change, so sam37_eu_121 becomes SAM37_EU_121; digits, underscores
    // and the bytes of accented letters stay as typed.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    // Writing the text back can raise the change event again. The second pass finds the text
    // already in capitals and writes nothing, which ends the loop.
    if (TextField* field = _txtRoomId.Get(); field && field->Text() != upper) field->SetText(upper);
    if (ProjectButton* join = _btnJoin.Get()) join->Object().SetActive(!upper.empty());
}

void ScreenPopupMpJoinGame::OnBtnClose() {
    if (IsPopupInteractable()) ClosePopup();
}

void ScreenPopupMpJoinGame::OnBtnJoinGame() {
    if (!IsPopupInteractable()) return;
    // With no field the name is an empty string and goes through the same parse as typed text.
    const std::string typed = _txtRoomId ? _txtRoomId->Text() : std::string();
    std::optional<NetworkSessionProperties::RoomName> room = NetworkSessionProperties::ParseRoomName(typed);
    if (!room) {
        ScreenPopupDialogue::ShowOK(
            "", ProjectLocalisationFacade::GetLocalisedText("ScreenPopupMpJoinGame.InvalidRoomName"), {}, true,
            ScreenPopupDialogue::eFont::LUCKIEST_GUY);
        return;
    }
    // The press is good: its cost waits for the match to start.
    if (ProjectButton* join = _btnJoin.Get()) join->AcceptCoinSpend();
    // These settings are static and outlive the popup, so they are all written before the cover is
    // configured and shown.
    NetworkSessionProperties::_pIsHosting(false);
    NetworkSessionProperties::_pJoinOnly(true);
    NetworkSessionProperties::_pSessionId(room->sessionId);
    NetworkSessionProperties::_pRegion(room->region);
    NetworkSessionProperties::_pNumPlayersMax(4);
    NetworkSessionProperties::_pPlayerBracket(MatchMakerBracket::_pBracket());
    ControllerNetwork::_pAutoMatchmake(false);
    ControllerGameFlow::_pScreenToLandOnFrontEnd(ScreenHome::_pInstance());
    if (auto* cover = ScreenPopupTransition::_pInstance()) {
        cover->Configure(eGameFlowState::LOBBY_MANUAL, {}, true);
        if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ShowPopupOverlay(cover);
    }
    // Counts presses whose name parsed, whether or not the join later succeeds; a refused name has
    // returned before this point.
    ControllerPlayerProfile::_pNumJoinByNameAttempts(ControllerPlayerProfile::_pNumJoinByNameAttempts() + 1);
}
