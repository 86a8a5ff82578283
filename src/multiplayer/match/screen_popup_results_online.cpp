/*
 * Fills and shows the results of an online match, then leads the player out of it. Configure sets
 * up portraits, rows, fanfare and any duel-win prize, and has to run before OnShowScreen, which
 * plays the fanfare it chose. The popup's state goes from IN to ACTIVE when the opening clip ends
 * and to OUT at the first button press, so leaving starts once. Both buttons end in LeaveRoutine,
 * which shows a waiting prize first and then covers the change to the front end or a new match.
 */
#include "multiplayer/match/screen_popup_results_online.h"
#include "multiplayer/chat/chat_interface.h"

#include "content/collections/reward_manager.h"
#include "content/config/game_data.h"
#include "content/config/game_tables.h"
#include "content/profile/controller_player_profile.h"
#include "core/extensions/extension_methods_scene.h"
#include "features/rewards/screen_popup_rewards.h"
#include "flow/game_flow/controller_game_flow.h"
#include "flow/transitions/screen_popup_transition.h"
#include "gameplay/screen/screen_game.h"
#include "multiplayer/match/network_game.h"
#include "multiplayer/match/profile_pic_results_online.h"
#include "multiplayer/session/controller_network.h"
#include "multiplayer/session/network_session_properties.h"
#include "platform/animation/clip.h"
#include "platform/base/random.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "services/sound/sound_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/screens/screen_facade.h"

namespace {

constexpr const char* kClipIn = "ScreenPopupResultsOnline_In";

// Shows the duel-win prize when one waits, then crosses to the front end or back into a new match.
Routine LeaveRoutine(bool showReward, eGameFlowState next, Ref<ScreenPopupResultsOnline> popup) {
    if (showReward) {
        if (auto* rewards = ScreenPopupRewards::_pInstance()) {
            if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ShowPopupOverlay(rewards);
            // Gives the popup a frame to come up; tested at once, it might not count as showing
            // yet and the wait below would end before the player saw the prize.
            co_await NextFrame();
            co_await While([] {
                auto* shown = ScreenPopupRewards::_pInstance();
                return shown && shown->_pIsShowing();
            });
        }
    }
    if (next == eGameFlowState::FRONTEND) {
        ScreenFacade* facade = ScreenFacade::Instance();
        // Anonymous play returns to the online screen, other matches to the home screen; home also
        // stands in when the online screen is not found.
        const char* landing = ControllerNetwork::_pIsPlayingOnlineAnonymous() ? "ScreenOnline" : "ScreenHome";
        ScreenBase<>* screen = facade ? facade->FindScreen(landing) : nullptr;
        if (!screen && facade) screen = facade->FindScreen("ScreenHome");
        if (screen) ControllerGameFlow::_pScreenToLandOnFrontEnd(screen);
    }
    auto* cover = ScreenPopupTransition::_pInstance();
    ScreenFacade* facade = ScreenFacade::Instance();
    if (!cover || !facade) co_return;
    cover->Configure(
        next,
        [popup] {
            // The popup is held as a Ref and looked up when the callback runs, so nothing is
            // called if it has gone by then.
            if (ScreenPopupResultsOnline* shown = popup.Get()) shown->EndFlow();
        },
        true);
    facade->ShowPopupOverlay(cover);
}

}  // namespace

// --- The duel-win bar ---

void DualWinStreakInfo::Refresh() {
    if (!_slider || !_sceneObjectMarker) return;
    const int wins = ControllerPlayerProfile::_pDuelWins();
    // The bar runs in steps of five wins. With 7 wins, progress is 2 and the markers start at 5.
    // With exactly 5, the results show a full bar starting at 0, so the completed step is seen,
    // while elsewhere an empty bar starts at 5. With 0 wins both start at 0.
    int progress = wins % 5;
    if (_onResults && progress == 0 && wins != 0) progress = 5;
    _first = _onResults ? std::max(0, ((wins - 1) / 5) * 5) : (wins / 5) * 5;
    // The tick marks the prize at the third win of a step, so it shows from progress 3 on.
    if (_sceneObjectCoinTick) _sceneObjectCoinTick->SetActive(progress > 2);
    for (size_t i = 0; i < _txtMarkers.size(); ++i)
        if (Label* marker = _txtMarkers[i]) marker->SetText(std::to_string(_first + static_cast<int>(i)));
    _value = static_cast<float>(progress) / 5.0f;
    _slider->Set(_value);
    if (auto* rect = _sceneObjectMarker->GetComponent<RectTransform>()) {
        const Vector2 at = rect->AnchoredPosition();
        // Places the marker relative to the bar's centre: at a width of 500 and a value of 0.4, x
        // is -250 + 200 = -50. The height stays as laid out.
        rect->SetAnchoredPosition({-_sliderWidth / 2 + _sliderWidth * _value, at.y});
    }
}

// --- The popup ---

bool ScreenPopupResultsOnline::_pPlayAgainShown() const {
    ProjectButton* button = _btnPlayAgain.Get();
    return button && button->Object().IsActiveSelf();
}

void ScreenPopupResultsOnline::Configure(eGameMode gameMode, const std::vector<ResultsPlayerInfo>& playerInfo,
                                         bool showCoins, int coins, bool showLeaderboardPoints, int leaderboardPoints,
                                         bool showTotalWins, bool showDuelWins, int duelWinsCount,
                                         bool canClaimDuelWinPrize, const std::string& leaderboardID) {
    (void)duelWinsCount;
    // Cleared before the check for empty rows, so a call without players cannot leave an earlier
    // match's fanfare to be played.
    _stringFanfareSfx.clear();
    _gameMode = gameMode;
    _leaderboardID = leaderboardID;
    if (playerInfo.empty()) return;
    // All holders are hidden first, so portraits from a larger earlier match do not stay. The loop
    // below shows one per row; rows beyond the available portraits are not displayed.
    for (const Ref<SceneObject>& holder : _portraitHolders)
        if (holder) holder->SetActive(false);
    // The players stand in the middle of their row until a rank badge beside them asks for room.
    if (HorizontalLayoutGroup* row = _rowPlayers.Get()) row->SetPadding({});
    // More than two players fill the row: a rank badge then hangs below the player's lines.
    const bool party = playerInfo.size() > 2;
    bool partyRank = false;
    for (size_t i = 0; i < _profilePics.size(); ++i) {
        ProfilePicResultsOnline* pic = _profilePics[i].Get();
        if (!pic || i >= playerInfo.size()) continue;
        const ResultsPlayerInfo& row = playerInfo[i];
        if (i < _portraitHolders.size() && _portraitHolders[i]) _portraitHolders[i]->SetActive(true);
        pic->_pAvatarID(row._avatarID);
        pic->_pFrameID(row._frameID);
        pic->SetName(row._name);
        pic->SetMatchesAndWins(row._displayMatches, row._matches, row._displayFullMatchString, showTotalWins,
                               row._totalWins);
        pic->ShowPosition(row._showPosition);
        pic->SetStars(row._showStars, row._numStars, row._isLevelStars);
        // Has to come before StartUse, which gives this number to the chat bubbles.
        pic->_pPlayerNumber(row._playerNumber);
        const bool rank = row._isLocalPlayer && !leaderboardID.empty();
        pic->ShowRank(rank, leaderboardID);
        if (rank) PlaceRankBadge(static_cast<int>(i), party);
        partyRank = partyRank || (rank && party);
        pic->StartUse();
    }
    if (SceneObject* room = _sceneObjectRankRoom.Get()) room->SetActive(partyRank);
    // The first row is taken as the winner's, so callers must pass the rows with the winner in
    // front.
    const bool won = playerInfo.front()._isLocalPlayer;
    if (NetworkGame::_pExists()) _stringFanfareSfx = won ? "GAME_RESULTS_WIN" : "GAME_RESULTS_LOSE";
    if (Label* title = _txtTitle.Get())
        title->SetText(ProjectLocalisationFacade::GetLocalisedText(won ? "ResultsOnline.Won" : "ResultsOnline.Lost"));
    const eGameRules rules = NetworkSessionProperties::_pRuleType();
    // A replay is offered only in anonymous online play under the classic or chaos rules, and only
    // while the networked game still exists.
    const bool replay = NetworkGame::_pExists() && ControllerNetwork::_pIsPlayingOnlineAnonymous() &&
                        (rules == eGameRules::CLASSIC || rules == eGameRules::CHAOS);
    if (ProjectButton* button = _btnPlayAgain.Get()) button->Object().SetActive(replay);
    if (SceneObject* area = _sceneObjectCoins.Get()) area->SetActive(showCoins);
    if (Label* text = _txtCoins.Get()) text->SetText("+" + std::to_string(coins));
    if (SceneObject* area = _sceneObjectLeaderboardPoints.Get()) area->SetActive(showLeaderboardPoints);
    if (Label* text = _txtLeaderboardPoints.Get())
        text->SetText("<size=70%>+</size>" + std::to_string(leaderboardPoints));
    // An unknown board, or one without a badge, leaves the current picture in place.
    if (const LeaderboardData* data = GameData::_pLeaderboardData())
        if (const Leaderboard* board = data->GetLeaderboard(leaderboardID);
            board && !board->_pSprBadge().empty() && _imgLeaderboardPoints)
            _imgLeaderboardPoints->SetPicture(board->_pSprBadge());
    if (SceneObject* area = _sceneObjectDuelWinStreak.Get()) area->SetActive(showDuelWins);
    // Measures which rows are switched on, so it must follow every SetActive above, the rank
    // room's included.
    FitPanelToRows();
    // Drops a pulse still waiting from an earlier Configure, which could otherwise play for the
    // wrong match.
    CancelInvoke();
    if (showDuelWins) Invoke([this] { AnimateDuelWins(); }, 2.0);
    _showDuelWinsReward = false;
    if (!canClaimDuelWinPrize) return;
    // The count must already include this match. Wins 3, 8 and 13 earn the first prize and 5, 10
    // and 15 the second, whose rare form comes up in 10 of 100 draws. Other counts earn none, and
    // the lower bound of 5 keeps 0 wins out.
    const int wins = ControllerPlayerProfile::_pDuelWins();
    std::string rewardId;
    eRewardSource source = eRewardSource::DUEL_WINSTREAK_3;
    if (wins % 5 == 3) {
        rewardId = "DUEL_WINSTREAK_3";
    } else if (wins % 5 == 0 && wins >= 5) {
        source = eRewardSource::DUEL_WINSTREAK_5;
        rewardId = Random::Range(0, 100) < 10 ? "DUEL_WINSTREAK_5_RARE" : "DUEL_WINSTREAK_5";
    }
    if (rewardId.empty()) return;
    RewardManager::ParseRewards(rewardId, source);
    if (auto* rewards = ScreenPopupRewards::_pInstance()) rewards->Configure(source, "", eBoxType::NONE);
    // Only a mark for LeaveRoutine: the prize is readied here but shown when the player leaves the
    // results.
    _showDuelWinsReward = true;
}

void ScreenPopupResultsOnline::FitPanelToRows() {
    RectTransform* panel = _rectPopup.Get();
    if (!panel) return;
    float unused = 0;
    // The panel as built holds no band for a party's rank badge: a shown band adds its room.
    if (const SceneObject* room = _sceneObjectRankRoom.Get(); room && room->IsActiveSelf())
        if (const auto* rect = room->GetComponent<RectTransform>()) unused -= rect->SizeDelta().y + kRowSpacing;
    // Each hidden row gives back its height and one spacing. If the full height were 1000 and the
    // spacing 20, one hidden row of 100 would leave 880.
    for (const Ref<SceneObject>& row : {_sceneObjectCoins, _sceneObjectLeaderboardPoints, _sceneObjectDuelWinStreak})
        if (SceneObject* shown = row.Get(); shown && !shown->IsActiveSelf())
            if (const auto* rect = shown->GetComponent<RectTransform>()) unused += rect->SizeDelta().y + kRowSpacing;
    // Worked out from the fixed full height, not the current one, so repeated calls do not shrink
    // the panel further.
    panel->SetSizeDelta({panel->SizeDelta().x, kPanelHeight - unused});
}

void ScreenPopupResultsOnline::SetPlayAgainCost(int cost) {
    if (ProjectButton* button = _btnPlayAgain.Get()) button->SetCoinCost(cost, false);
}

void ScreenPopupResultsOnline::AnimateDuelWins() {
    // The bar takes its new value before the pulse plays, so both are seen together.
    if (DualWinStreakInfo* bar = _duelWinStreak.Get()) bar->Refresh();
    if (ClipPlayer* anim = _animDuelWinStreak.Get())
        ExtensionMethods::RewindAndPlay(*anim, std::string("DuelWins_Pulse"));
}

void ScreenPopupResultsOnline::OnNewScreensRegistered() {
    ScreenBaseProject<ScreenPopupResultsOnline>::OnNewScreensRegistered();
    if (ChatInterface* chat = GetComponentInChildren<ChatInterface>(true)) chat->SetShowing(false, false);
}

void ScreenPopupResultsOnline::OnShowScreen() {
    ScreenBaseProject<ScreenPopupResultsOnline>::OnShowScreen();
    if (ClipPlayer* anim = _anim.Get()) ExtensionMethods::RewindAndPlay(*anim, std::string(kClipIn));
    _state = eState::IN;
    // Undoes the lock OnBtnPlayAgain puts on the button, since the same popup can be shown again
    // for the next match.
    if (ProjectButton* again = _btnPlayAgain.Get()) again->_pInteractable(true);
    if (!_stringFanfareSfx.empty()) SoundFacade::PlayOneShot(_stringFanfareSfx);
    ControllerPlayerProfile::_pNumRoundsPlayed(ControllerPlayerProfile::_pNumRoundsPlayed() + 1);
}

void ScreenPopupResultsOnline::OnUpdate() {
    ScreenBaseProject<ScreenPopupResultsOnline>::OnUpdate();
    // A missing clip counts as finished, so the state cannot stick at IN.
    if (_state == eState::IN && (!_anim || !_anim->IsPlaying())) _state = eState::ACTIVE;
}

void ScreenPopupResultsOnline::StopUsingPortraits() {
    for (const Ref<ProfilePicResultsOnline>& pic : _profilePics)
        if (pic) pic->StopUse();
}

void ScreenPopupResultsOnline::OnBtnContinue() {
    StopUsingPortraits();
    // A second press, on either button, stops here; otherwise two routines would each show the
    // prize and the transition.
    if (_state == eState::OUT) return;
    _state = eState::OUT;
    // In any other game mode the press only stops the portraits and sets the state.
    if (_gameMode == eGameMode::MULTIPLAYER || _gameMode == eGameMode::MULTIPLAYER_3PLUS) Leave(false);
}

void ScreenPopupResultsOnline::OnBtnPlayAgain() {
    StopUsingPortraits();
    if (_state == eState::OUT) return;
    _state = eState::OUT;
    // Set before leaving, so that the game screen's next exit keeps its loaded assets for the
    // match that follows.
    if (ScreenGame* game = ScreenGame::_pInstance()) game->_pDontUnloadAddressedAssetsOnNextExitScreen(true);
    if (!ControllerNetwork::_pIsPlayingOnlineAnonymous()) return;
    if (ProjectButton* again = _btnPlayAgain.Get()) {
        again->AcceptCoinSpend();
        // A later press would clear the cost now waiting for the next match.
        again->_pInteractable(false);
    }
    Leave(true);
}

void ScreenPopupResultsOnline::Leave(bool replay) {
    // The reward mark is copied as the routine starts, so a later Configure does not change a
    // departure already under way.
    StartRoutine(LeaveRoutine(_showDuelWinsReward, replay ? eGameFlowState::REPLAY_ONLINE : eGameFlowState::FRONTEND,
                              Ref<ScreenPopupResultsOnline>(this)));
}
