/*
 * Runs the popup that leads into a random online match, with the stake as the one value nearly
 * everything else follows. Configure picks the game type and its look, and showing the popup
 * restores the last deck and redraws for the current stake. Each stake press changes `_stake` and
 * goes through UpdateStake, which refreshes cost, prize, count and icons together. A play press
 * passes the sign-in check, and the video if that button was used, then accepts the coin spend and
 * reaches StartMPGame through PlayStep. That last step fills the static session settings first and
 * only then shows the transition to the lobby.
 */
#include "multiplayer/screens/screen_popup_online_game_info.h"

#include "ads_analytics/ads/project_ad_facade.h"
#include "ads_analytics/analytics/project/project_analytics_facade.h"
#include "content/config/game_data.h"
#include "content/profile/controller_player_profile.h"
#include "features/collections/cycleable_deck_menu.h"
#include "flow/game_flow/controller_game_flow.h"
#include "flow/transitions/screen_popup_transition.h"
#include "multiplayer/match/screen_popup_results_online.h"
#include "multiplayer/matchmaking/match_maker_bracket.h"
#include "multiplayer/screens/screen_online.h"
#include "multiplayer/session/controller_network.h"
#include "multiplayer/session/network_session_properties.h"
#include "platform/animation/tweens.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "services/sound/sound_facade.h"
#include "social/sign_in/us_authentication_controller.h"
#include "ui/buttons/project_button.h"
#include "ui/screens/screen_facade.h"
#include "ui/widgets/slow_spin_y.h"

#include <algorithm>

namespace {

// One icon's pose for a stake: where it goes, its turn and its scale, and whether each is set at once.
struct IconPose {
    // Anchored position inside the fan, in its unscaled units. A hidden pose never uses it, nor
    // its turn.
    Vector2 position;
    float z = 0;
    float scale = 1;
    bool set = false;     // the position and turn are placed at once
    bool hidden = false;  // shrinks away, with an in-out cubic ease
};

// By stake (1..3), then by icon (0..3).
const IconPose kIconPoses[3][4] = {
    {{{}, 0, 0, false, true}, {{}, 0, 0, false, true}, {{40, -122}, -12, 1.1f}, {{-40, -122}, 12, 1.1f}},
    {{{}, 0, 0, false, true}, {{55, -124}, -20, 1.05f, true}, {{0, -121}, 0, 1.05f}, {{-55, -124}, 20, 1.05f}},
    {{{68, -126}, -25, 1, true}, {{22, -121}, -8.33f, 1}, {{-22, -121}, 8.33f, 1}, {{-68, -126}, 25, 1}},
};

// Stake n reads the table for n + 1 players, so stake 2 gives the prizes of a three-player match.
// A stake outside 1 to 3 gives an empty list, which the caller has to handle.
std::vector<int> PrizeTable(int stake) {
    switch (stake) {
        case 1: return GameData::_pCoinPrizesDuel2();
        case 2: return GameData::_pCoinPrizesDuel3();
        case 3: return GameData::_pCoinPrizesDuel4();
        default: return {};
    }
}

}  // namespace

ScreenPopupOnlineGameInfo::ScreenPopupOnlineGameInfo()
    : _lastSelectedDeck(std::make_unique<SaveDataStringValue>(kLastSelectedDeckKey)) {}
ScreenPopupOnlineGameInfo::~ScreenPopupOnlineGameInfo() = default;

// Returns null for an index outside 0 to 3, and also for an icon that the layout has not set.
RectTransform* ScreenPopupOnlineGameInfo::_pPlayerIcon(int index) const {
    return index >= 0 && index < 4 ? _rectTransPlayers[index].Get() : nullptr;
}

// The stake goes back to 1 here and not in OnShowScreen, so a stake the player picked is still
// there when the popup is closed and opened again.
void ScreenPopupOnlineGameInfo::OnNewScreensRegistered() {
    ScreenBaseProject<ScreenPopupOnlineGameInfo>::OnNewScreensRegistered();
    _stake = 1;
}

// Needs the game infos that BuildLayout fills in, and should run before the popup is shown:
// OnShowScreen works out the cost from `_gameType`, so a later call would leave the earlier type's
// cost on the buttons until the stake changes.
void ScreenPopupOnlineGameInfo::Configure(eGameType gameType) {
    _gameType = gameType;
    const GameInfo* info = nullptr;
    for (const GameInfo& candidate : _gameInfos)
        if (candidate._gameType == gameType) {
            info = &candidate;
            break;
        }
    // The type has already been stored at this point. A missing entry leaves the old pictures and
    // title standing, while the cost follows the new type.
    if (!info) {
        Log::Error("Couldn't get game info for {}", gameType);
        return;
    }
    const CanvasFrame* frame = _pUiCamera();
    // Without a canvas frame the game counts as portrait, and the header stays.
    const bool landscape = frame && frame->pixelWidth > frame->pixelHeight;
    if (_sceneObjectHeaderContainer) _sceneObjectHeaderContainer->SetActive(!landscape);
    if (RectTransform* panel = _pRectPopup())
        panel->SetSizeDelta({panel->SizeDelta().x, kPanelHeight - (landscape ? kHeaderHeight + kLineSpacing : 0)});
    // An empty path means "leave the picture as it is", so a type without art of its own keeps
    // whatever was set before.
    if (_imgHeader && !info->_header.empty()) _imgHeader->SetPicture(info->_header);
    if (_imgBackground && !info->_background.empty()) _imgBackground->SetPicture(info->_background);
    if (_imgDeckPanel && !info->_deckPanel.empty()) _imgDeckPanel->SetPicture(info->_deckPanel);
    if (_txtTitle) _txtTitle->SetText(ProjectLocalisationFacade::GetLocalisedText(info->_locNodeName));
}

void ScreenPopupOnlineGameInfo::OnShowScreen() {
    ScreenBaseProject<ScreenPopupOnlineGameInfo>::OnShowScreen();
    // Undoes what StartMPGame left behind. Without this reset the popup, shown again after a
    // match, would ignore its play buttons.
    _starting = false;
    for (const Ref<ProjectButton>& button : {_btnPlay, _btnPlayRV})
        if (ProjectButton* play = button.Get()) play->_pInteractable(true);
    if (CycleableDeckMenu* menu = _menuDeck.Get()) {
        menu->ConfigureAsDeckSelection(true, true);
        // The saved deck is chosen only after the menu has been set up for deck selection. An
        // empty value means that no deck was saved yet, and the menu keeps its own choice.
        if (const std::string last = _lastSelectedDeck->_pValue(); !last.empty()) menu->_pOptionId(last);
    }
    ArrangePlayerIcons(true);
    UpdateStake(true);
    if (_txtRVRewardsMulti) {
        std::string text = ProjectLocalisationFacade::GetLocalisedText("Button.RewardMultiplier");
        static constexpr std::string_view kMultiplier = "{MULTIPLIER}";
        // Only the first placeholder is replaced, and a text without one is shown unchanged. With
        // a multiplier of 2, "x{MULTIPLIER}" becomes "x2".
        if (size_t at = text.find(kMultiplier); at != std::string::npos)
            text.replace(at, kMultiplier.size(), std::to_string(GameData::_pMPRVCoinMulti()));
        _txtRVRewardsMulti->SetText(text);
    }
}

// The cost grows in step with the stake: a base cost of 50 would make 150 at stake 3. Types other
// than classic and chaos cost a flat 100 at any stake.
int ScreenPopupOnlineGameInfo::_pCost() const {
    switch (_gameType) {
        case eGameType::CLASSIC: return GameData::_pCoinCostOnlineClassic() * _stake;
        case eGameType::CHAOS: return GameData::_pCoinCostOnlineChaos() * _stake;
        default: return 100;
    }
}

// The first entry of the table is the first place's prize; an empty table falls back to 100.
int ScreenPopupOnlineGameInfo::_pPrize() const {
    const std::vector<int> prizes = PrizeTable(_stake);
    return prizes.empty() ? 100 : prizes.front();
}

void ScreenPopupOnlineGameInfo::Punch(SceneObject& object, float amount, double duration, int vibrato,
                                      float elasticity) {
    // A punch swings around the scale the object has when it starts. Quick presses would catch it
    // in mid-swing and leave it too large or too small, so the running tween is stopped and the
    // scale set back to 1 first.
    Tweens::Kill(object);
    object.SetLocalScale(1);
    Tweens::PunchScale(object, Vector3(amount), duration, vibrato, elasticity);
}

// Has to follow each change of `_stake`, since nothing else refreshes the numbers. `instant` is
// for showing the popup: the same tweens run, but so briefly that no movement is seen.
void ScreenPopupOnlineGameInfo::UpdateStake(bool instant) {
    // At stake 3 plus is disabled and at stake 1 minus is, so only the press on the icons carries
    // the stake round from 3 to 1.
    if (_btnIncreasePlayers) _btnIncreasePlayers->_pInteractable(_stake < MAX_STAKE);
    if (_btnDecreasePlayers) _btnDecreasePlayers->_pInteractable(_stake > 1);
    const int cost = _pCost();
    // A later play-again costs what was shown here.
    if (ScreenPopupResultsOnline* results = ScreenPopupResultsOnline::_pInstance()) results->SetPlayAgainCost(cost);
    for (const Ref<ProjectButton>& button : {_btnPlay, _btnPlayRV})
        if (ProjectButton* play = button.Get()) play->SetCoinCost(cost, !instant);
    const double duration = instant ? 0.01 : 0.3;
    if (Label* players = _txtNumberOfPlayers.Get()) {
        players->SetText(std::to_string(_stake + 1));
        Punch(players->Object(), 0.3f, duration, 10, 1);
    }
    if (Label* reward = _txtReward.Get()) {
        reward->SetText(std::to_string(_pPrize()));
        Punch(reward->Object(), 0.3f, duration, 10, 1);
    }
    if (RectTransform* coin = _rectTransCoin.Get()) {
        SceneObject& object = coin->Object();
        Punch(object, 0.4f, instant ? 0.01 : 0.7, 0, 0);
        SlowSpinY* spin = _slowSpinCoin.Get();
        // On showing, the coin may still be turned from an earlier spin, so the spinner is reset
        // and the coin set to face forward.
        if (instant) {
            if (spin) spin->Initialise();
            object.SetLocalRotation(EulerDegrees(0, 0, 0));
        } else if (spin) {
            // From where the coin faces now it spins, slowing evenly, to rest facing the player again.
            spin->BeginSlowDown(1080, 1440, 0.5f);
        }
    }
    ArrangePlayerIcons(instant);
}

void ScreenPopupOnlineGameInfo::ArrangePlayerIcons(bool instant) {
    // All four icons must be there before any of them moves, so the fan is never arranged in part.
    for (const Ref<RectTransform>& icon : _rectTransPlayers)
        if (!icon) return;
    // The clamp keeps the row index `stake - 1` within the table's three rows.
    const int stake = std::clamp(_stake, 1, MAX_STAKE);
    const double move = instant ? 0.01 : 0.2;
    const double grow = instant ? 0.01 : 0.5;
    for (int i = 0; i < 4; ++i) {
        RectTransform& rect = *_rectTransPlayers[i];
        SceneObject& object = rect.Object();
        const IconPose& pose = kIconPoses[stake - 1][i];
        // The move runs on the rect, the turn and the scale on the object, so both are cleared. An
        // old tween left running would pull the icon away from its new pose.
        Tweens::Kill(rect);
        Tweens::Kill(object);
        // Stake s shows the icons from 3 - s upward: stake 1 shows icons 2 and 3, stake 3 shows
        // all four. The number of icons thus equals the number of players.
        if (pose.hidden) {
            Tweens::Scale(object, 0, grow).SetEase(Ease::InOutCubic);
            continue;
        }
        // Going from stake 1 to 2, icon 1 was hidden and has no useful place to slide from. It is
        // put straight into its pose and grows there, while icons 2 and 3 glide aside.
        if (pose.set) {
            rect.SetAnchoredPosition(pose.position);
            object.SetLocalRotation(EulerDegrees(0, 0, pose.z));
        } else {
            Tweens::AnchorPosition(rect, pose.position, move).SetEase(Ease::InOutCubic);
            Tweens::RotateZ(object, pose.z, move).SetEase(Ease::InOutCubic);
        }
        Tweens::Scale(object, pose.scale, grow).SetEase(Ease::OutElastic);
    }
}

void ScreenPopupOnlineGameInfo::OnBtnStake() {
    OnBtnIncreasePlayers();
}

void ScreenPopupOnlineGameInfo::OnBtnIncreasePlayers() {
    if (!IsPopupInteractable()) return;
    _stake = _stake >= MAX_STAKE ? 1 : _stake + 1;
    UpdateStake(false);
}

void ScreenPopupOnlineGameInfo::OnBtnDecreasePlayers() {
    if (!IsPopupInteractable()) return;
    _stake = _stake <= 1 ? MAX_STAKE : _stake - 1;
    UpdateStake(false);
}

void ScreenPopupOnlineGameInfo::OnBtnClose() {
    if (IsPopupInteractable()) ClosePopup();
}

// The order matters: sign-in first, then the spend, then the start. A press that fails the check
// costs nothing and shows no video.
void ScreenPopupOnlineGameInfo::OnBtnPlay(bool isRV) {
    // One start a showing: a second press while the transition runs neither charges nor starts again.
    if (!IsPopupInteractable() || _starting) return;
    if (!UsAuthenticationController::CheckActiveAndValid(true)) return;
    if (!isRV) {
        // The spend is accepted before PlayStep, because StartMPGame disables the play buttons.
        if (ProjectButton* play = _btnPlay.Get()) play->AcceptCoinSpend();
        return PlayStep(false);
    }
    // The video can outlast the popup, so the callback holds a Ref and asks it again for the popup
    // instead of capturing `this`.
    Ref<ScreenPopupOnlineGameInfo> self(this);
    ProjectAdFacade::ShowRewardVideoAd(kRewardVideoPlacement, [self](bool reward) {
        ScreenPopupOnlineGameInfo* popup = self.Get();
        // Only a watched video starts the match; the popup stays open otherwise, and nothing is charged.
        if (!reward || !popup || !popup->_pIsShowing() || popup->_starting) return;
        if (ProjectButton* play = popup->_btnPlayRV.Get()) play->AcceptCoinSpend();
        popup->PlayStep(true);
    });
}

void ScreenPopupOnlineGameInfo::PlayStep(bool addRVMultiplier) {
    // The deck is saved at the start of a match and not while browsing, so closing the popup
    // leaves the saved choice alone.
    if (CycleableDeckMenu* menu = _menuDeck.Get()) _lastSelectedDeck->_pValue(menu->_pOptionId());
    const int multiplier = addRVMultiplier ? GameData::_pMPRVCoinMulti() : 1;
    switch (_gameType) {
        case eGameType::CLASSIC:
        case eGameType::CHAOS: return StartMPGame(_gameType, multiplier);
        case eGameType::TOURNAMENT: Log::Error("Not Implemented yet: {}", _gameType); return;
    }
    Log::Error("Unhandled game type: {}", _gameType);
}

void ScreenPopupOnlineGameInfo::StartMPGame(eGameType gameType, int coinRewardMultiplier) {
    _starting = true;
    // A later press would clear the cost now waiting for the match.
    for (const Ref<ProjectButton>& button : {_btnPlay, _btnPlayRV})
        if (ProjectButton* play = button.Get()) play->_pInteractable(false);
    NetworkSessionProperties::_pNumPlayersMin(2);
    NetworkSessionProperties::_pNumPlayersMax(2);
    // The stake sets the size of a public room: ControllerNetwork asks for stake + 1 seats, so
    // stake 3 opens a room for four. The maximum set above is what it uses for private rooms.
    NetworkSessionProperties::_pStake(_stake);
    const CycleableDeckMenu* menu = _menuDeck.Get();
    const eImageSet imageSet = menu ? menu->GetEffectiveImageSet() : eImageSet::INVALID;
    // The player's own deck is written both as the local choice and as the one to use. Without a
    // menu both are INVALID.
    NetworkSessionProperties::_pImageSetTypeLocal(imageSet);
    NetworkSessionProperties::_pImageSetTypeToUse(imageSet);
    NetworkSessionProperties::_pUseOpponentsDeck(menu && menu->_pIsUseOpponentsDeck());
    NetworkSessionProperties::_pPlayerBracket(MatchMakerBracket::_pBracket());
    NetworkSessionProperties::_pNumSymbolsPerCard(MatchMakerBracket::_pSymbolsPerCardForBracket());
    NetworkSessionProperties::_pNumMatchesForWin(10);
    ControllerNetwork::_pAutoMatchmake(true);
    // Written at each start, plain ones included, because the controller sets it back to 1
    // whenever it disconnects.
    ControllerNetwork::_pCoinRewardMultiplier(coinRewardMultiplier);
    if (gameType == eGameType::CHAOS) {
        NetworkSessionProperties::_pRuleType(eGameRules::CHAOS);
        ControllerPlayerProfile::_pNumChaosGamesAttempted(ControllerPlayerProfile::_pNumChaosGamesAttempted() + 1);
        ++ControllerPlayerProfile::_numChaosGamesAttemptedSesh;
        ProjectAnalyticsFacade::OnRequestRandomMpGame(false);
    } else {
        NetworkSessionProperties::_pRuleType(eGameRules::CLASSIC);
        ControllerPlayerProfile::_pNumClassicGamesAttempted(ControllerPlayerProfile::_pNumClassicGamesAttempted() + 1);
        ++ControllerPlayerProfile::_numClassicGamesAttemptedSesh;
        ProjectAnalyticsFacade::OnRequestRandomMpGame(true);
    }
    ControllerGameFlow::_pScreenToLandOnFrontEnd(ScreenOnline::_pInstance());
    if (auto* cover = ScreenPopupTransition::_pInstance()) {
        // The popup does not close itself here. The transition gets a callback that ends the
        // popup's flow, and the Ref turns that into nothing if the popup has gone by then.
        Ref<ScreenPopupOnlineGameInfo> self(this);
        cover->Configure(
            eGameFlowState::LOBBY_AUTO,
            [self] {
                if (ScreenPopupOnlineGameInfo* popup = self.Get()) popup->EndFlow();
            },
            true);
        if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ShowPopupOverlay(cover);
    }
    SoundFacade::PlayOneShot("GUI_MATCH_START_MP");
}
