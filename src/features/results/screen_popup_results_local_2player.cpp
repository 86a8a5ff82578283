/*
 * Shows one result on two halves and lets the popup be left only once per showing. Configure
 * switches each half between its winning and losing parts; showing it then starts the intro and
 * counts the round, and updates wait for the intro to finish. Exit and replay share one state, so
 * the first press of either decides.
 */
#include "features/results/screen_popup_results_local_2player.h"

#include "content/config/game_data.h"
#include "content/profile/controller_player_profile.h"
#include "features/results/profile_pic_results.h"
#include "features/results/results_exit.h"
#include "flow/game_flow/controller_game_flow.h"
#include "flow/game_flow/round_hooks.h"
#include "flow/transitions/screen_popup_transition.h"
#include "platform/animation/clip.h"
#include "platform/scene/scene_object.h"
#include "ui/buttons/project_button.h"
#include "ui/screens/screen_facade.h"

void ScreenPopupResultsLocal2Player::Configure(const std::vector<ResultsPlayerInfo>& playerInfo, eLocalPlayer winner) {
    // A list of any other length changes nothing, the stored winner included.
    if (playerInfo.size() != 2) return;
    _winner = winner;
    for (int i = 0; i < 2; ++i) {
        Side& side = _sides[i];
        const ResultsPlayerInfo& line = playerInfo[static_cast<size_t>(i)];
        if (side.portrait) {
            side.portrait->_pAvatarID(line._avatarID);
            side.portrait->_pFrameID(line._frameID);
            side.portrait->SetName(line._name);
            side.portrait->SetTotalWins(line._totalWins);
        }
        // The winner's enum value is matched with the half's index: 1 lights the second half, and
        // a value other than 0 or 1 lights neither, leaving both loser banners on.
        const bool won = EnumInt(winner) == i;
        for (SceneObject* mark : {side.banner, side.rays, side.glow, side.stars})
            if (mark) mark->SetActive(won);
        if (side.loserBanner) side.loserBanner->SetActive(!won);
        if (side.playAgain) side.playAgain->SetCoinCost(GameData::_pCoinCostLocal2Player(), false);
    }
    if (_divider)
        _divider->SetLocalRotation(Quaternion(glm::radians(Vector3(0, 0, winner != eLocalPlayer::PLAYER_1 ? 180 : 0))));
}

bool ScreenPopupResultsLocal2Player::WinnerShown(int player) const {
    // Reads the rays' own active flag, which Configure sets, rather than the stored winner; an
    // index outside 0 and 1 gives false.
    return player >= 0 && player < 2 && _sides[player].rays && _sides[player].rays->IsActiveSelf();
}

void ScreenPopupResultsLocal2Player::OnShowScreen() {
    ScreenBaseProject<ScreenPopupResultsLocal2Player>::OnShowScreen();
    if (auto* clips = Object().GetComponentInChildren<ClipPlayer>()) {
        clips->Stop(true);
        clips->Play("ScreenPopupResultsLocal2Player_In");
    }
    _state = eState::IN;
    PlaySFX("GAME_RESULTS_WIN");
    // Counted on each showing, so showing the popup again counts another round.
    ControllerPlayerProfile::_pNumRoundsPlayed(ControllerPlayerProfile::_pNumRoundsPlayed() + 1);
}

void ScreenPopupResultsLocal2Player::OnUpdate() {
    ScreenBaseProject<ScreenPopupResultsLocal2Player>::OnUpdate();
    if (_state != eState::IN) return;
    auto* clips = Object().GetComponentInChildren<ClipPlayer>();
    // With no clip player the intro counts as finished at the first update.
    if (!clips || !clips->IsPlaying()) _state = eState::ACTIVE;
}

void ScreenPopupResultsLocal2Player::OnBtnExit() {
    // OUT is also the initial state, so presses count only after OnShowScreen; one made during the
    // intro is accepted.
    if (_state == eState::OUT) return;
    _state = eState::OUT;
    ResultsExit::ToFrontEnd(*this, RoundHooks::Get().localSetup());
}

void ScreenPopupResultsLocal2Player::OnBtnTryAgain() {
    if (_state == eState::OUT) return;
    _state = eState::OUT;
    // The press is accepted: its coin cost is taken now, from whichever side's button it was.
    for (Side& side : _sides)
        if (side.playAgain) side.playAgain->AcceptCoinSpend();
    RoundHooks::Get().keepTableOnNextExit();
    Ref<ScreenPopupResultsLocal2Player> self(this);
    RoundHooks::Get().playLocalAgain([self] {
        // The callback may run after the popup has gone, so it holds a Ref and checks it before
        // closing.
        if (auto* popup = self.Get()) popup->ClosePopupInstant();
    });
}
