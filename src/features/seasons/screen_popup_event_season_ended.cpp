/*
 * Shows the result of an ended season and pays the player's leaderboard prize. The popup hands its
 * content the season, and the content then polls the leaderboard reader on each update until it
 * reports success or an error. UpdateScores keeps the prize it displays, and OnBtnPrizes pays from
 * those same fields and sets the saved flag that blocks a second payment. A routine then closes
 * the popup and reveals the pending reward, so the two don't overlap.
 */
#include "features/seasons/screen_popup_event_season_ended.h"

#include "content/collections/reward_manager.h"
#include "content/config/game_data.h"
#include "content/profile/controller_player_profile.h"
#include "content/profile/event_season_save_data.h"
#include "core/routines/routine_helper.h"
#include "features/common/reward_reveal.h"
#include "features/seasons/season_content.h"
#include "flow/menu_layers/screen_layer_player_info_strip.h"
#include "platform/base/log.h"
#include "platform/base/number_text.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "social/leaderboards/leaderboard_entry_display.h"
#include "social/leaderboards/leaderboard_readers.h"
#include "social/sign_in/us_authentication_controller.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_canvas.h"
#include "ui/theme/node.h"
#include "ui/theme/palette.h"

namespace {

std::string RankText(int rank) {
    // Only the first three places have words of their own. A rank of 4 gives a blank here, and the
    // player's row carries the number.
    switch (rank) {
        case -1: return Text("Leaderboard.FinishRankUnranked");
        case 1: return Text("Leaderboard.FinishRank1st");
        case 2: return Text("Leaderboard.FinishRank2nd");
        case 3: return Text("Leaderboard.FinishRank3rd");
        default: return " ";
    }
}

}  // namespace

void ScreenPopupEventSeasonEnded::OnAddressedAssetInstantiated(SceneObject& instance) {
    if (auto* content = instance.GetComponent<ScreenPopupEventSeasonEnded_Content>()) {
        // The content receives its popup and season before the base class handles the instance;
        // without the popup its buttons do nothing.
        content->_popup = this;
        content->SetEvent(_eventSeasonToLoadOnShowScreen);
    }
    ScreenBaseProject<ScreenPopupEventSeasonEnded>::OnAddressedAssetInstantiated(instance);
}

void ScreenPopupEventSeasonEnded::BuildLayout() {
    _isPopup = true;
    _canvasUiScreenDepth = ScreenDepth::kScreen;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node(Object()).Fill();
    SetContentReferences(&SeasonContent::EndedReference);
}

// --- The content ---

void ScreenPopupEventSeasonEnded_Content::SetEvent(eEventSeason season) {
    // An unknown season leaves this null, and OnUpdate then makes no request.
    _season = GameData::GetEventSeason(season);
    if (_season && _txtTotalCollectables)
        _txtTotalCollectables->SetText(NumberText::Grouped(_season->GetPlayerSaveData()._pNumOwnedCollectables()));
}

void ScreenPopupEventSeasonEnded_Content::OnShowScreen() {
    // Clearing both flags makes each showing read the board again. Collect and the player's row
    // stay hidden until that answer arrives.
    _requestedScores = _processedScores = false;
    ShowCollect(false, false);
    if (_playerRow) _playerRow->SetActive(false);
}

void ScreenPopupEventSeasonEnded_Content::OnUpdate() {
    if (!_season || !_reader || _processedScores) return;
    if (!_requestedScores) {
        // Checked again on each update until the reader is ready and the player is signed in. The
        // request is sent once, and its state is looked at from the next update on.
        if (_reader->_pReadyToReadWrite() && UsAuthenticationController::_pActiveAndValid()) {
            _reader->GetData(_season->_pLeaderboardID(), UsAuthenticationController::_pPlayerID());
            _requestedScores = true;
        }
        return;
    }
    const eLeaderboardState state = _reader->_pState();
    if (state == eLeaderboardState::ERROR) {
        ShowCollect(false, false);
        // After an error the row is still filled, but as unranked, so no rank from the reader is
        // shown or rewarded.
        UpdateScores(true);
        _processedScores = true;
    } else if (state == eLeaderboardState::SUCCESS) {
        ShowCollect(_reader->_pPlayerRank() != -1, true);
        UpdateScores(false);
        _processedScores = true;
    }
}

void ScreenPopupEventSeasonEnded_Content::ShowCollect(bool show, bool interactable) {
    if (_btnCollect) {
        _btnCollect->_pInteractable(interactable);
        _btnCollect->Object().SetActive(show);
    }
    // The width is kept and only the height changes: 1278 with Collect, and 1278 - 240 = 1038
    // without it.
    if (_rectPanel) _rectPanel->SetSizeDelta({_rectPanel->SizeDelta().x, show ? kHeight : kHeight - kCollectRoom});
}

void ScreenPopupEventSeasonEnded_Content::UpdateScores(bool showUnranked) {
    const LeaderboardData* boards = GameData::_pLeaderboardData();
    const Leaderboard* board = boards && _season ? boards->GetLeaderboard(_season->_pLeaderboardID()) : nullptr;
    if (!_season || !_reader || !board) return;
    if (_playerRow) _playerRow->SetActive(true);
    const int rank = showUnranked ? -1 : _reader->_pPlayerRank();
    // Cleared before the rank is looked at, so an unranked result can't keep the prize of an
    // earlier reading.
    _playerRewardID.clear();
    _playerRewardCoins = 0;
    if (rank != -1) {
        _playerRewardID = board->GetRewardID(rank);
        _playerRewardCoins = board->GetCoinReward(rank);
    }
    // Unranked, the row holds the player's face and name alone: no rank, no score and no prize.
    if (_leaderboardEntryPlayer)
        _leaderboardEntryPlayer->SetEntry(
            1, rank == -1 ? "" : std::to_string(rank), ControllerPlayerProfile::_pPlayerName(),
            rank == -1 ? "" : NumberText::Grouped(_reader->_pPlayerScore()),
            ControllerPlayerProfile::_pPlayerAvatarID(), ControllerPlayerProfile::_pPlayerFrameID(), _playerRewardID,
            _playerRewardCoins, theme::kWhite, false);
    if (_txtCurrentRank) _txtCurrentRank->SetText(RankText(rank));
}

void ScreenPopupEventSeasonEnded_Content::OnBtnPrizes() {
    if (!_popup || !_popup->IsPopupInteractable() || !_season) return;
    EventSeasonSaveData& record = _season->GetPlayerSaveData();
    // The saved flag, not the button's state, is what stops a second payment, also after the popup
    // has been opened again.
    if (record._pHasClaimedEndOfSeasonLeaderboardRewards()) return;
    // The prizes are the player's from this moment: the coins at once and the rest pending, in the same frame as
    // the flag that says they were taken, so that no restart pays them twice or loses them.
    if (_btnCollect) _btnCollect->_pInteractable(false);
    if (_playerRewardCoins > 0)
        ControllerPlayerProfile::_pCoins(ControllerPlayerProfile::_pCoins() + _playerRewardCoins);
    ScreenLayerPlayerInfoStrip* strip = ScreenLayerPlayerInfoStrip::_pInstance();
    // This is only the show. The coins are already in the balance, so a missing strip or row costs
    // the player nothing.
    if (_playerRewardCoins > 0 && strip && _leaderboardEntryPlayer) {
        const Vector3 from = _leaderboardEntryPlayer->GetCoinPosition();
        strip->CoinExplosion(_playerRewardCoins, 20, Vector2(from.x, from.y));
    }
    if (!_playerRewardID.empty()) {
        RewardManager::InitRewards();
        RewardManager::ParseRewards(_playerRewardID, eRewardSource::SEASONAL_LEADERBOARD);
    }
    record.SetHasClaimedEndOfSeasonLeaderboardRewards(true, true);
    // Only closing the popup and the reveal depend on the helper; the payment and its flag are
    // already done by here.
    if (RoutineHelper* helper = RoutineHelper::_pInstance())
        helper->BeginRoutine(Prizes(Ref<ScreenPopupEventSeasonEnded_Content>(this), _playerRewardID));
}

// Static, with its arguments taken by value: they are kept in the coroutine's frame, so the reward
// id survives the closing of the popup whose content started it.
Routine ScreenPopupEventSeasonEnded_Content::Prizes(Ref<ScreenPopupEventSeasonEnded_Content> content,
                                                    std::string rewardId) {
    co_await Seconds(1);
    // Looked up after the wait, because the player may have closed the popup during that second;
    // the routine then goes straight on to the reveal.
    ScreenPopupEventSeasonEnded* popup = ScreenPopupEventSeasonEnded::_pInstance();
    if (popup && popup->_pIsShowing()) {
        popup->ClosePopup();
        co_await While([] {
            auto* shown = ScreenPopupEventSeasonEnded::_pInstance();
            return shown && shown->_pIsShowing();
        });
    }
    (void)content;
    // A prize of coins alone has nothing to reveal and ends here.
    if (rewardId.empty()) co_return;
    RewardReveal::Show(eRewardSource::SEASONAL_LEADERBOARD);
    co_await While([] { return RewardReveal::IsShowing(); });
}

void ScreenPopupEventSeasonEnded_Content::OnBtnClose() {
    if (_popup && _popup->IsPopupInteractable()) _popup->ClosePopup();
}
