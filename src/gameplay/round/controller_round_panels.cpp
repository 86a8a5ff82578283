// What the players' panels show of the round: the counts at the start of a round and after each pair.
#include "gameplay/panels/player_game_panel.h"
#include "gameplay/panels/screen_layer_player_game_panels.h"
#include "gameplay/round/controller_round.h"

namespace {

// Gives null when the panels layer does not exist, so each caller tests the result before using
// it.
PlayerGamePanel* PanelOf(bool player1) {
    ScreenLayerPlayerGamePanels* panels = ScreenLayerPlayerGamePanels::_pInstance();
    if (!panels) return nullptr;
    return player1 ? panels->_pPlayer1GamePanel() : panels->_pPlayer2GamePanel();
}

// Sets the panel's starting health and its desired health together, passing true where the updates
// during play pass false.
void StartHealth(bool player1, float health) {
    if (PlayerGamePanel* panel = PanelOf(player1)) {
        panel->InitialiseHealth(health);
        panel->SetDesiredHealth(health, true);
    }
}

}  // namespace

// Matches and scores are shown as a literal 0, but health is read from the members, so
// _player1Health and _player2Health must be set before this runs.
void ControllerRound::ShowPanelsAtStart() {
    if (_gameMode == eGameMode::SEASON_EVENT) {
        for (bool player1 : {true, false})
            if (PlayerGamePanel* panel = PanelOf(player1)) panel->SetMatchesSeasonEvent(0);
    } else if (_gameMode == eGameMode::LOCAL_MULTIPLAYER) {
        for (bool player1 : {true, false})
            if (PlayerGamePanel* panel = PanelOf(player1)) panel->SetScore(0);
        // Health is sent under every multiplayer rule set, not just in battle.
        StartHealth(true, _player1Health);
        StartHealth(false, _player2Health);
    } else if (IsStory()) {
        if (_levelType == eLevelType::BOSS) {
            StartHealth(true, _player1Health);
            StartHealth(false, _player2Health);
        } else if (_levelType == eLevelType::REGULAR || _levelType == eLevelType::TIMED ||
                   _levelType == eLevelType::SURVIVAL || _levelType == eLevelType::ONBOARDING) {
            if (PlayerGamePanel* panel = PanelOf(true)) panel->SetMatches(0, _matchesToWin);
            // The opponent's match count is set up when a computer opponent plays; otherwise its
            // panel is left alone.
            if (_isAI)
                if (PlayerGamePanel* panel = PanelOf(false)) panel->SetMatches(0, _matchesToWin);
        }
    }
}

// Sends one side's current health to its panel without counting a pair, unlike ShowMatchOnPanels,
// which depends on who won the last one.
void ControllerRound::ShowHealthOnPanel(bool player1) {
    if (PlayerGamePanel* panel = PanelOf(player1))
        panel->SetDesiredHealth(player1 ? _player1Health : _player2Health, false);
}

void ControllerRound::ShowMatchesOnPanel(bool player1) {
    if (PlayerGamePanel* panel = PanelOf(player1))
        panel->SetMatches(player1 ? _player1Matches : _player2Matches, _matchesToWin);
}

// Mirrors the branches of CountMatch and must run after it, as it shows the updated values. A new
// mode or level type needs a branch in both. Any _playerMatched other than PLAYER_1 is treated as
// the opponent.
void ControllerRound::ShowMatchOnPanels() {
    bool byPlayer = _playerMatched == eLocalPlayer::PLAYER_1;
    PlayerGamePanel* matched = PanelOf(byPlayer);
    PlayerGamePanel* other = PanelOf(!byPlayer);
    int matches = byPlayer ? _player1Matches : _player2Matches;
    if (_gameMode == eGameMode::SEASON_EVENT) {
        if (matched) matched->SetMatchesSeasonEvent(matches);
    } else if (_gameMode == eGameMode::LOCAL_MULTIPLAYER) {
        if (_gameRules == eGameRules::BATTLE) {
            // Damage shows on the loser's panel: when the player takes the pair, the other panel
            // gets _player2Health.
            if (other) other->SetDesiredHealth(byPlayer ? _player2Health : _player1Health, false);
        } else if (_gameRules == eGameRules::CLASSIC) {
            if (matched) matched->SetScore(matches);
        }
    } else if (IsStory()) {
        if (_levelType == eLevelType::BOSS) {
            if (other) other->SetDesiredHealth(byPlayer ? _player2Health : _player1Health, false);
        } else if (_levelType == eLevelType::ONBOARDING) {
            // The opponent's pairs are not counted in onboarding, so its panel is not touched.
            if (byPlayer && matched) matched->SetMatches(matches, _matchesToWin);
        } else if (matched) {
            matched->SetMatches(matches, _matchesToWin);
        }
    }
}
