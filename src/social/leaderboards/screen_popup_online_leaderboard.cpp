/*
 * Runs one leaderboard popup from its set-up to the claim of its prizes. Configure must come
 * before the popup shows: it settles the board and whether the profile knows it, and OnShowScreen
 * builds its view from that. OnUpdate then drives the rest each frame through a few flags: it asks
 * the results reader for the scores once, waits for success or error, fills the rows or raises an
 * error dialogue, and starts the round again when the board ends while it is being watched. The
 * main button either starts Claim, a routine that can outlive the popup, or closes the popup to go
 * and play.
 */
#include "social/leaderboards/screen_popup_online_leaderboard.h"

#include "content/collections/reward_manager.h"
#include "content/config/game_data.h"
#include "content/config/global_defines.h"
#include "content/profile/controller_player_profile.h"
#include "core/routines/routine_helper.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/scroll_view.h"
#include "services/localisation/project_localisation_facade.h"
#include "services/time/internet_time.h"
#include "social/leaderboards/leaderboard_entry_display.h"
#include "social/leaderboards/leaderboard_hooks.h"
#include "social/leaderboards/leaderboard_readers.h"
#include "social/shared/online_match_hooks.h"
#include "social/sign_in/us_authentication_controller.h"
#include "storage/savedata/save_data_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_popup_dialogue.h"
#include "ui/screens/screen_facade.h"
#include "ui/theme/parts.h"

namespace {

// Gives null when the game data has no leaderboard table, so callers test the result before use.
const Leaderboard* Record(const std::string& id) {
    const LeaderboardData* data = GameData::_pLeaderboardData();
    return data ? data->GetLeaderboard(id) : nullptr;
}

// A record's colour, or the theme's when the record sets none.
Color RowColour(const ContentColour& colour, Color fallback) {
    return colour._pIsSet() ? colour._pColor() : fallback;
}

}  // namespace

void ScreenPopupOnlineLeaderboard::OnRegisterScreen() {
    ScreenBaseProject<ScreenPopupOnlineLeaderboard>::OnRegisterScreen();
    // The rows (a hundred copies of the model row, some 15 MB) are made when the board first shows, not at
    // start-up: most launches never open it.
    if (_sceneObjectEntryOdd) _sceneObjectEntryOdd->SetActive(false);
    if (_sceneObjectEntryEven) _sceneObjectEntryEven->SetActive(false);
}

// Grows the row list to the capacity the game data sets, or 100 without that data, and never
// shrinks it. Rows already made are kept: with 50 made and 80 wanted, the loop adds Row51 to
// Row80.
void ScreenPopupOnlineLeaderboard::EnsureRows() {
    const LeaderboardData* data = GameData::_pLeaderboardData();
    const int wanted = data ? std::max(1, data->GetMaxLeaderboardCapacity()) : 100;
    if (wanted <= _maxCapacity || !_transLeaderboardEntries || !_sceneObjectEntryOdd || !_sceneObjectEntryEven) return;
    for (int i = _maxCapacity; i < wanted; ++i) {
        // The first, third, ... place from the odd model; the others from the even one.
        const SceneObject& model = i % 2 == 0 ? *_sceneObjectEntryOdd : *_sceneObjectEntryEven;
        SceneObject* copy = Templates::Clone(model, &_transLeaderboardEntries->Object());
        auto* row = copy ? copy->GetComponent<LeaderboardEntryDisplayOnline>() : nullptr;
        if (!row) break;
        copy->SetName(fmt::format("Row{}", i + 1));
        row->SetVisible(false);
        _leaderboardDisplayEntries.push_back(row);
    }
    // Counts the rows really made, not those wanted, so that after an early break the next showing
    // tries again from the first missing row.
    _maxCapacity = static_cast<int>(_leaderboardDisplayEntries.size());
    _sceneObjectEntryOdd->SetActive(false);
    _sceneObjectEntryEven->SetActive(false);
}

// Takes the board's texts, pictures and colours from its record. Pictures and colours the record
// leaves unset keep what they had, and an id without a record changes no text or picture.
void ScreenPopupOnlineLeaderboard::Configure(const std::string& leaderboardID, bool fromEvents, bool seasonEvent,
                                             bool hideRewards) {
    _leaderboardID = leaderboardID;
    _fromEvents = fromEvents;
    _seasonEvent = seasonEvent;
    _hideRewards = hideRewards;
    if (const Leaderboard* board = Record(leaderboardID)) {
        if (_txtTitle) _txtTitle->SetText(Text(board->_displayTitle));
        const std::string subtitle = board->_displaySubtitle.empty() ? std::string() : Text(board->_displaySubtitle);
        if (_txtSubtitle) _txtSubtitle->SetText(subtitle);
        if (_txtSubtitleCopy) {
            _txtSubtitleCopy->SetText(subtitle);
            _txtSubtitleCopy->Object().SetActive(!subtitle.empty());
            if (board->_colourSubtitle._pIsSet()) _txtSubtitleCopy->SetColor(board->_colourSubtitle._pColor());
        }
        if (_imgBadge && !board->_sprBadge.empty()) _imgBadge->SetPicture(board->_sprBadge);
        if (_imgPanel && !board->_sprPanel.empty()) _imgPanel->SetPicture(board->_sprPanel);
        if (_imgPanelSymbols) {
            if (!board->_texturePanelSymbols.empty()) _imgPanelSymbols->SetPicture(board->_texturePanelSymbols);
            if (board->_colourPanelSymbols._pIsSet()) _imgPanelSymbols->SetColor(board->_colourPanelSymbols._pColor());
        }
    }
    // Settled here and nowhere else, so a later showing without a new Configure keeps this answer
    // even if the profile has changed since.
    _leaderboardActive = ControllerPlayerProfile::LeaderboardIDExists(leaderboardID);
}

// Sets _ended from the time left; a board whose end is exactly now counts as ended. InitView,
// OnUpdate and OnBtnMain act on the stored flag, not on the clock, so they change over together.
void ScreenPopupOnlineLeaderboard::CheckEnded() {
    _ended =
        (ControllerPlayerProfile::LeaderboardGetEndTime(_leaderboardID) - InternetTime::_pFallbackNowUtc()).Ticks() <=
        0;
}

// Works from the clock and not from _ended, so the text can read as ended before the rest of the
// popup has changed over. OnUpdate calls it each frame to keep the countdown moving.
void ScreenPopupOnlineLeaderboard::UpdateEndsIn() {
    if (!_txtEndsIn) return;
    const TimeSpan remaining =
        ControllerPlayerProfile::LeaderboardGetEndTime(_leaderboardID) - InternetTime::_pFallbackNowUtc();
    _txtEndsIn->SetText(remaining.Ticks() <= 0
                            ? Text("General.Ended")
                            : Text("General.EndsIn") + " " + GlobalDefines::TimeSpanToFormattedTimeString(remaining));
    (_sceneObjectEndsIn ? *_sceneObjectEndsIn : _txtEndsIn->Object()).SetActive(_leaderboardActive);
}

void ScreenPopupOnlineLeaderboard::HideScores() {
    for (LeaderboardEntryDisplayOnline* row : _leaderboardDisplayEntries) row->SetVisible(false);
    if (_leaderboardEntryPlayer) _leaderboardEntryPlayer->SetVisible(false);
}

void ScreenPopupOnlineLeaderboard::ShowSpinner(bool visible) {
    if (_sceneObjectSpinner) _sceneObjectSpinner->SetActive(visible);
}

// Swaps the claim button and the player's pinned row, which are not shown together here: an ended
// board gets the button, a running one the row. A season's board is left as it is. The label is
// written even when the button is hidden, so OnShowScreen sets its own label afterwards.
void ScreenPopupOnlineLeaderboard::ShowClaimElements(bool visible) {
    if (_seasonEvent) return;
    if (_txtBtn) _txtBtn->SetText(Text("Tournament.ClaimRewards"));
    if (_sceneObjectBtn) _sceneObjectBtn->SetActive(visible);
    if (_sceneObjectEntryPlayer) _sceneObjectEntryPlayer->SetActive(!visible);
}

// Starts a round of loading for a board the player is on. It runs at each showing and again from
// OnUpdate when the board ends, and it reads _ended, so CheckEnded must have run first.
void ScreenPopupOnlineLeaderboard::InitView() {
    if (_leaderboardActive) {
        // Clearing these four flags is what makes OnUpdate ask for the scores again and lets a new
        // error be shown.
        _requestedScores = _displayedScores = _showError = _errorShown = false;
        HideScores();
        ShowSpinner(true);
        ShowClaimElements(_ended);
        // Stays off until the scores are in, since UpdateScores fills in the prize that a claim
        // hands over.
        if (_btnMain) _btnMain->_pInteractable(false);
        // An ended board's prizes are claimed from the popup, but a season's are paid by the season's end, and its
        // board has no claim button: the close stays, or nothing would leave the popup.
        if (_btnClose) _btnClose->Object().SetActive(!_ended || _seasonEvent);
    } else if (_btnClose) {
        _btnClose->Object().SetActive(true);
    }
}

void ScreenPopupOnlineLeaderboard::ShowUnrankedRow() {
    if (!_leaderboardEntryPlayer) return;
    // No rank and no score to give: the row holds the player's face and name alone, where dashes either side of the
    // name read as decoration.
    _leaderboardEntryPlayer->SetEntry(0, "", ControllerPlayerProfile::_pPlayerName(), "",
                                      ControllerPlayerProfile::_pPlayerAvatarID(),
                                      ControllerPlayerProfile::_pPlayerFrameID(), "", 0, theme::kWhite, false);
    _leaderboardEntryPlayer->SetVisible(true);
}

// The order matters: the rows must exist before InitView hides them, and _ended must be fresh
// before InitView chooses between the claim button and the close. The button's state and label
// come after InitView because they override what it set.
void ScreenPopupOnlineLeaderboard::OnShowScreen() {
    ScreenBaseProject<ScreenPopupOnlineLeaderboard>::OnShowScreen();
    EnsureRows();
    CheckEnded();
    UpdateEndsIn();
    InitView();
    if (_btnMain) _btnMain->_pInteractable(false);
    _playerRewardID.clear();
    _playerRewardCoins = 0;
    _leaderboardDisplayEntryPlayer = nullptr;
    if (_sceneObjectLeaderboardActive) _sceneObjectLeaderboardActive->SetActive(_leaderboardActive);
    if (_sceneObjectLeaderboardInactive) _sceneObjectLeaderboardInactive->SetActive(!_leaderboardActive);
    if (_sceneObjectEventBasket) _sceneObjectEventBasket->SetActive(!_leaderboardActive && _seasonEvent);
    std::string label, caption;
    if (_leaderboardActive) {
        label = Text(_fromEvents && !_ended ? "Tournament.PlayNow" : "Tournament.ClaimRewards");
        caption = Text("Tournament.MyRank");
    } else {
        label = Text("Tournament.PlayNow");
        caption = Text("Tournament.Unranked");
        ShowUnrankedRow();
        if (_sceneObjectEntryPlayer) _sceneObjectEntryPlayer->SetActive(true);
        const int played = ControllerPlayerProfile::LeaderboardGetThreshold(_leaderboardID);
        if (const Leaderboard* board = Record(_leaderboardID); board && _txtPlayMoreGames) {
            std::string text = Text(_seasonEvent ? "Tournament.CollectMore" : "Tournament.PlayMoreGames");
            // The number of games still missing, never below zero: a threshold of 5 with 3 played
            // gives "2", and 7 played gives "0". A text without the placeholder is shown as it
            // stands.
            if (size_t at = text.find("{0}"); at != std::string::npos)
                text.replace(at, 3, std::to_string(std::max(0, board->_threshold - played)));
            _txtPlayMoreGames->SetText(text);
        }
        if (_txtBasketCount) _txtBasketCount->SetText(std::to_string(played));
    }
    // These two cases need no scores before the button can be used: a board not yet joined, and a
    // running one opened from the events. On other boards OnUpdate enables the button once the
    // scores have arrived.
    if (!_leaderboardActive || (_fromEvents && !_ended)) {
        if (_btnMain) _btnMain->_pInteractable(true);
        if (_sceneObjectBtn) _sceneObjectBtn->SetActive(true);
    }
    if (_txtMyRank) _txtMyRank->SetText(caption);
    if (_txtBtn) _txtBtn->SetText(label);
    // A season's board has no button, whatever the steps above chose. This must come before
    // FitPanel, which ends the panel higher when a board being joined has its button hidden.
    if (_seasonEvent && _sceneObjectBtn) _sceneObjectBtn->SetActive(false);
    FitPanel();
}

void ScreenPopupOnlineLeaderboard::OnUpdate() {
    ScreenBaseProject<ScreenPopupOnlineLeaderboard>::OnUpdate();
    if (!_pIsShowing()) return;
    UpdateEndsIn();
    // Without a reader no scores can ever arrive, so the error is raised at once instead of
    // leaving the spinner up.
    if (_leaderboardActive && !_leaderboardResultsReader) _showError = true;
    LeaderboardResultsReader* reader = _leaderboardResultsReader;
    // Asks once for each round: _requestedScores blocks further requests until InitView clears it.
    // Until the reader is ready, the test is simply repeated on the next frame.
    if (_leaderboardActive && reader && !_requestedScores && reader->_pReadyToReadWrite()) {
        if (UsAuthenticationController::_pExists() && UsAuthenticationController::_pActiveAndValid()) {
            reader->GetData(_leaderboardID, UsAuthenticationController::_pPlayerID());
            _requestedScores = true;
        } else {
            // Without a valid sign-in nothing is requested. Marking the scores as requested and
            // displayed keeps the step below from waiting for a result, and the error dialogue
            // takes over.
            _requestedScores = _displayedScores = _showError = true;
        }
    }
    // Takes the reader's result once: _displayedScores is set at the first success or error, so
    // the rows are not filled again each frame.
    if (reader && _requestedScores && !_displayedScores &&
        (reader->_pState() == eLeaderboardState::ERROR || reader->_pState() == eLeaderboardState::SUCCESS)) {
        ShowSpinner(false);
        _displayedScores = true;
        if (reader->_pState() == eLeaderboardState::ERROR) {
            _showError = true;
        } else {
            UpdateScores();
            Invoke(
                [this] {
                    if (_btnMain) _btnMain->_pInteractable(true);
                },
                1);
        }
    }
    // A board that ends while its scores are on view goes through InitView again, which hides the
    // rows and has the scores fetched anew for the claim. Waiting for _displayedScores keeps a
    // request under way from being restarted, and once _ended is true this step no longer runs.
    if (_displayedScores && !_ended) {
        CheckEnded();
        if (_ended) InitView();
    }
    // The error waits until the popup can be used, and _errorShown keeps it from opening again
    // each frame.
    if (IsPopupInteractable() && _showError && !_errorShown) {
        _errorShown = true;
        ShowSpinner(false);
        ScreenPopupDialogue::ShowOK(
            Text("Leaderboard.Error"), Text("General.OfflineWarningMessage"),
            [popup = Ref<ScreenPopupOnlineLeaderboard>(this)] {
                // The dialogue may outlast the popup, so the reference is tested before closing.
                if (popup) popup->ClosePopup();
            },
            true, ScreenPopupDialogue::eFont::PASSION_ONE);
    }
    if (_scrollRect) _scrollRect->SetDirections(false, !_ended);
    // Done once after UpdateScores has found the player's row and set the list's height, which the
    // test for scrolling below needs.
    if (_scrollToOwnRow && _scrollRect && _leaderboardDisplayEntryPlayer) {
        _scrollToOwnRow = false;
        // The own row in the middle of the view, as far as the list's ends allow.
        const auto& rows = _leaderboardDisplayEntries;
        const int count = static_cast<int>(
            std::count_if(rows.begin(), rows.end(), [](auto* row) { return row->Object().IsActiveSelf(); }));
        const int index =
            static_cast<int>(std::find(rows.begin(), rows.end(), _leaderboardDisplayEntryPlayer) - rows.begin());
        // Runs from 0 at the first row to 1 at the last, and the scroll position is its reverse, 1
        // being the top. For index 12 of 50 rows, t is 12/49, about 0.24, and the position about
        // 0.76. A single row gives 0 and avoids dividing by zero.
        const float t = count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0;
        // Rows that all fit need no scrolling.
        if (_transLeaderboardEntries->SizeDelta().y > _scrollRect->Viewport().Size().y)
            _scrollRect->SetNormalizedPosition({0, 1 - t});
    }
}

// Fills the listed rows, then the pinned row, and notes the player's prize for Claim. The loop
// stops at the smallest of the reader's count, the rows made and the entries held, so none of them
// is read past its end.
void ScreenPopupOnlineLeaderboard::UpdateScores() {
    const Leaderboard* board = Record(_leaderboardID);
    LeaderboardResultsReader* reader = _leaderboardResultsReader;
    if (!reader || !board) return;
    const auto& entries = LeaderboardResultsReader::_pLeaderboardEntries();
    const int count = reader->_pNumberOfEntries();
    const std::string me = UsAuthenticationController::_pPlayerID();
    int shown = 0;
    for (int i = 0;
         i < count && i < static_cast<int>(_leaderboardDisplayEntries.size()) && i < static_cast<int>(entries.size());
         ++i) {
        const LeaderboardEntry& entry = entries[i];
        const bool own = entry._uid == me;
        LeaderboardEntryDisplayOnline* row = _leaderboardDisplayEntries[i];
        // The prize goes by the entry's position as the service ranks it, while the colour goes by
        // the place in the list, so that it matches the odd or even model EnsureRows copied the
        // row from.
        row->SetEntry(i, std::to_string(entry._position), entry._name, std::to_string(entry._score), entry._avatar,
                      entry._frame, _hideRewards ? "" : board->GetRewardID(entry._position),
                      _hideRewards ? 0 : board->GetCoinReward(entry._position),
                      i % 2 == 0 ? RowColour(board->_colourEntryOdd, theme::kSand)
                                 : RowColour(board->_colourEntryEven, theme::kCream.face),
                      own);
        if (own) _leaderboardDisplayEntryPlayer = row;
        row->SetVisible(true);
        ++shown;
    }
    // Rows left from a longer list would otherwise still show below the new ones.
    for (int i = shown; i < static_cast<int>(_leaderboardDisplayEntries.size()); ++i)
        _leaderboardDisplayEntries[i]->SetVisible(false);
    // Each row is 164 high with 20 to spare: 10 rows give 1660. An empty list keeps the height of
    // one row, 184.
    if (_transLeaderboardEntries) _transLeaderboardEntries->SetSizeDelta({1060, std::max(1, shown) * 164.0f + 20});
    // A rank of -1 means the player has no place on the board.
    if (reader->_pPlayerRank() == -1) {
        ShowUnrankedRow();
    } else if (_leaderboardEntryPlayer) {
        // Kept even when _hideRewards is set, which blanks the prize on the rows but not what
        // Claim receives.
        _playerRewardID = board->GetRewardID(reader->_pPlayerRank());
        _playerRewardCoins = board->GetCoinReward(reader->_pPlayerRank());
        _leaderboardEntryPlayer->SetEntry(
            0, std::to_string(reader->_pPlayerRank()), ControllerPlayerProfile::_pPlayerName(),
            std::to_string(reader->_pPlayerScore()), ControllerPlayerProfile::_pPlayerAvatarID(),
            ControllerPlayerProfile::_pPlayerFrameID(), _hideRewards ? "" : _playerRewardID,
            _hideRewards ? 0 : _playerRewardCoins, theme::kWhite, false);
        _leaderboardEntryPlayer->SetVisible(true);
    }
    _scrollToOwnRow = _leaderboardDisplayEntryPlayer != nullptr;
}

void ScreenPopupOnlineLeaderboard::OnBtnClose() {
    if (IsPopupInteractable()) ClosePopup();
}

// On an ended board the player is on, this claims; otherwise it closes the popup and, unless it is
// a season's board, asks for the online game's screen.
void ScreenPopupOnlineLeaderboard::OnBtnMain() {
    if (!IsPopupInteractable()) return;
    if (_leaderboardActive && _ended) {
        // A second press while Claim is running would start a second claim.
        if (_btnMain) _btnMain->_pInteractable(false);
        if (RoutineHelper* helper = RoutineHelper::_pInstance())
            helper->BeginRoutine(Claim(Ref<ScreenPopupOnlineLeaderboard>(this), _leaderboardID, _playerRewardID,
                                       _playerRewardCoins, _leaderboardDisplayEntryPlayer != nullptr));
        return;
    }
    if (!UsAuthenticationController::CheckActiveAndValid(true)) return;
    // Copies the two values instead of holding the popup, so the callback does not depend on the
    // popup once it has closed.
    ClosePopup([season = _seasonEvent, id = _leaderboardID] {
        if (season) return;
        if (const auto& show = OnlineMatchHooks::Get().showOnlineGameInfo) show(id == "DUEL_CHAOS_DAILY");
    });
}

// Static, with its values taken by copy, because the routine goes on after the popup closes and
// must not read its fields then. Nothing is paid unless the player's own row was among those
// listed, but the board is reset and the popup closed either way.
Routine ScreenPopupOnlineLeaderboard::Claim(Ref<ScreenPopupOnlineLeaderboard> popup, std::string leaderboardID,
                                            std::string rewardID, int coins, bool hadOwnRow) {
    // The prize is the player's before the board is forgotten, so that a crash between the two loses nothing.
    if (hadOwnRow && coins > 0) {
        ControllerPlayerProfile::_pCoins(ControllerPlayerProfile::_pCoins() + coins);
        const auto& explode = LeaderboardHooks::Get().coinExplosion;
        // The coins are already added by now; the burst is for show and is skipped when the hook
        // is unset or the popup is gone.
        if (explode && popup && popup->_leaderboardDisplayEntryPlayer) {
            const Vector3 from = popup->_leaderboardDisplayEntryPlayer->GetCoinPosition();
            explode(coins, 20, Vector2(from.x, from.y));
        }
    }
    if (hadOwnRow && !rewardID.empty()) RewardManager::ParseRewards(rewardID, eRewardSource::DUEL_LEADERBOARD);
    ControllerPlayerProfile::LeaderboardReset(leaderboardID);
    // Saved after both the prize and the reset, so that what is written holds the two together.
    SaveDataFacade::Save();
    if (hadOwnRow) co_await Seconds(1);
    // The popup may have gone during the wait, so the reference is tested again.
    if (popup) popup->ClosePopup();
    if (!rewardID.empty() && hadOwnRow) {
        const auto& rewardsPopup = LeaderboardHooks::Get().rewardsPopup;
        if (ScreenBase<>* rewards = rewardsPopup ? rewardsPopup(eRewardSource::DUEL_LEADERBOARD) : nullptr) {
            ScreenFacade::Instance()->ShowPopupOverlay(rewards);
            // The wait below ends as soon as the rewards popup is not showing, so it is given a
            // frame to appear first. One that is destroyed counts as closed.
            co_await NextFrame();
            co_await Until([rewards = Ref<ScreenBase<>>(rewards)] { return !rewards || !rewards->_pIsShowing(); });
        }
    }
    // Comes last, after the rewards popup has closed, or straight after this popup is closed when
    // there is none to show.
    if (const auto& ask = LeaderboardHooks::Get().tryShowNotificationsPopup) ask();
}
