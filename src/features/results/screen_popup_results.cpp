/*
 * Turns the outcome of a round into the results panel and carries out what the player chooses
 * next. Configure fills the rows and decides which buttons are offered, then sizes the panel to
 * the rows left visible; showing the popup plays its entrance and queues the quest toast. A state
 * running from IN through ACTIVE to OUT lets one exit or replay through per showing, and
 * coinsAnimating holds those buttons back while a coin payout is in flight. Work that finishes
 * later, such as ads, transitions and coin flights, reaches the popup through a Ref and does
 * nothing once it is gone.
 */
#include "features/results/screen_popup_results.h"
#include "core/text/placeholders.h"
#include "flow/comics/screen_comic_strip.h"
#include "flow/comics/screen_cutscene.h"

#include "ads_analytics/ads/ad_facade.h"
#include "ads_analytics/ads/project_ad_facade.h"
#include "content/collections/reward_manager.h"
#include "content/config/chapter.h"
#include "content/config/game_data.h"
#include "content/config/level.h"
#include "content/permissions/controller_permissions.h"
#include "content/profile/controller_player_profile.h"
#include "features/quests/daily_quest_progress_toast.h"
#include "features/results/profile_pic_results.h"
#include "features/results/results_screen_icons.h"
#include "features/rewards/screen_popup_rewards.h"
#include "flow/game_flow/controller_game_flow.h"
#include "flow/game_flow/round_hooks.h"
#include "flow/level_popup/screen_popup_level_info.h"
#include "flow/map/screen_map.h"
#include "flow/transitions/screen_popup_transition.h"
#include "platform/animation/clip.h"
#include "platform/animation/tweens.h"
#include "platform/base/random.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"
#include "services/localisation/project_localisation_facade.h"
#include "social/shared/online_match_hooks.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/floating_coin.h"
#include "ui/frame/ui_data.h"
#include "ui/screens/screen_facade.h"
#include "ui/theme/node.h"

#include <algorithm>

namespace {

// Holding any one of these is enough for the power-up hint; the free freeze offer checks the
// freeze on its own.
constexpr eFeature kPowerUps[] = {eFeature::POWERUP_FREEZE, eFeature::POWERUP_HAMMER, eFeature::POWERUP_WAND};

// The panel's height around its lines: the ribbon above them (the body's top and the lines' own), the buttons
// below (the lines' foot and the body's).
constexpr float kPanelChrome = 60 + 140 + 280 + 70;
// With 550 units of chrome, this minimum holds until the lines take more than 530, and the maximum
// is reached at 1410.
constexpr float kPanelMinHeight = 1080;
constexpr float kPanelMaxHeight = 1960;
constexpr float kLineSpacing = 14;
// How far the stars reach above the panel's top, and the room they keep from the window's top edge.
constexpr float kStarsAbove = 300;
constexpr float kStarsRoom = 20;

// Goes by the game flow's state, while Configure goes by the level type it is given.
bool IsOnboardingFlow() {
    return ControllerGameFlow::_pGameFlowState() == eGameFlowState::ONBOARDING;
}

}  // namespace

// --- Configuring ---

void ScreenPopupResults::Configure(eGameMode gameMode, eLevelType levelType,
                                   const std::vector<ResultsPlayerInfo>* playerInfo, eLocalPlayer winner,
                                   const Level* level, bool completedNewLevel, bool showScore, int score,
                                   bool showNewHighScore, bool showCoins, int coins, bool showGoldenMarker,
                                   int goldenMarkerLevel, bool showNewSymbols, int newSymbolsCount, bool showMatchInfo,
                                   int fastMatches, int bestMatchStreak, bool showTotalWins) {
    // The popup is reused, so a round without a winner would otherwise play the previous round's
    // fanfare.
    _fanfare.clear();
    _gameMode = gameMode;
    _levelType = levelType;
    _level = level;
    _winner = winner;
    _completedNewLevel = completedNewLevel;
    // Two counts start equal: _coins stays the round's winnings, while _displayedCoins climbs as
    // bonus coins land.
    _coins = _displayedCoins = coins;
    // Without lines only the fields above change; the panel keeps its earlier rows and buttons.
    if (!playerInfo) return;
    const std::vector<ResultsPlayerInfo>& lines = *playerInfo;

    // All holders go off first, so a mode that does not use this set leaves no portrait from an
    // earlier round.
    for (SceneObject* holder : _portraitHolders) holder->SetActive(false);
    const bool usesSet = gameMode == eGameMode::SINGLE_PLAYER_STORY || gameMode == eGameMode::MULTIPLAYER ||
                         gameMode == eGameMode::MINI_GAME;
    for (size_t i = 0; usesSet && i < _portraits.size(); ++i) {
        // Holders and portraits are parallel lists, so each portrait needs a holder at the same
        // index. Lines beyond the last portrait are not drawn.
        _portraitHolders[i]->SetActive(i < lines.size());
        if (i >= lines.size()) continue;
        const ResultsPlayerInfo& line = lines[i];
        ProfilePicResults& portrait = *_portraits[i];
        portrait._pAvatarID(line._avatarID);
        portrait._pFrameID(line._frameID);
        portrait.SetName(line._name);
        portrait.SetMatchesAndWins(line._displayMatches, line._matches, line._displayFullMatchString, showTotalWins,
                                   line._totalWins);
        portrait.ShowPosition(line._showPosition);
        portrait.SetStars(line._showStars, line._numStars, line._isLevelStars);
        portrait._pPlayerNumber(line._playerNumber);
        portrait.StartUse();
    }
    const bool twoLines = lines.size() == 2;
    // A player alone on the panel stands larger, in the room the opponent would take, and the row grows with them.
    const bool alone = lines.size() == 1;
    // Set both ways, so a two-player round after a solo one gets the normal size back.
    if (!_portraitHolders.empty()) _portraitHolders[0]->SetLocalScale(alone ? kAloneScale : 1.0f);
    // FitPanelToLines adds up size deltas and ignores scale, so the row's height has to grow along
    // with the enlarged portrait.
    if (_rectVersus)
        theme::Node(_rectVersus->Object()).Size(_rectVersus->SizeDelta().x, kVersusHeight * (alone ? kAloneScale : 1));
    Show(_versus, twoLines);
    Show(_crown, twoLines && winner != eLocalPlayer::INVALID);

    std::string title;
    if (winner == eLocalPlayer::PLAYER_2) {
        _fanfare = "GAME_RESULTS_LOSE";
        // The first line is the winner's.
        const bool farBehind = lines.size() < 2 || lines[0]._matches - lines[1]._matches > 2;
        title = Text(farBehind ? "ScreenPopupResults.NiceTry" : "ScreenPopupResults.SoClose");
    } else if (winner == eLocalPlayer::PLAYER_1) {
        _fanfare = "GAME_RESULTS_WIN";
        title = Text("ScreenPopupResults.Winner");
        // Perfect needs an opponent without a single match as well as three stars on the winner's
        // line; a solo win does not qualify.
        if (twoLines && lines[1]._matches == 0 && lines[0]._numStars == 3)
            title += "\n<size=45%>" + Text("ScreenPopupResults.PerfectRound");
    }
    if (_txtTitle) _txtTitle->SetText(title);

    Show(_score, showScore);
    SetRowText(_txtScore, _txtScoreValue, Replace(Text("ScreenPopupResults.Score"), "{0}", std::to_string(score)));
    Show(_newHighScore, showNewHighScore);

    // Must be set before SetMatchInfo below, which reads it to decide whether the rows show.
    _showMatchInfo = showMatchInfo;
    std::string info = Text("ScreenPopupResults.MatchesInfo");
    // A streak of -1 means there is none to tell: only the text's first line is kept, and the
    // streak's line is cut off with the rest.
    if (bestMatchStreak == -1) {
        info = Replace(info.substr(0, info.find('\n')), "{NUM_FAST_MATCHES}", std::to_string(fastMatches));
    } else {
        info = Replace(info, "{NUM_FAST_MATCHES}", std::to_string(fastMatches));
        info = Replace(info, "{BEST_MATCH_STREAK}", std::to_string(bestMatchStreak));
    }
    SetMatchInfo(info);

    if (_icons)
        _icons->Configure(showCoins, coins, showGoldenMarker, goldenMarkerLevel, showNewSymbols, newSymbolsCount);

    if (_btnNextLevel) {
        _btnNextLevel->Object().SetActive(winner == eLocalPlayer::PLAYER_1);
        if (_txtNextLevel)
            _txtNextLevel->SetText(
                Text(levelType == eLevelType::ONBOARDING ? "General.Next" : "ScreenPopupResults.NextLevel"));
    }

    const bool onboarding = levelType == eLevelType::ONBOARDING;
    // The draw comes last in the condition, so it is made only when coins are shown outside
    // onboarding. Each Configure decides anew.
    const bool offerMultiplier = showCoins && !onboarding && Random::Value() < GameData::_pStoryModePostGameRVProb();
    if (_btnCoinsMulti) _btnCoinsMulti->Object().SetActive(offerMultiplier);
    // The multiplier offer takes this button's place. OnBtnCoinsMulti brings play again back once
    // the bonus coins have landed.
    if (_btnPlayAgain) _btnPlayAgain->Object().SetActive(!onboarding && !offerMultiplier);

    bool freeFreeze = false;
    // Covers a round without a winner as well as a loss.
    if (winner != eLocalPlayer::PLAYER_1) {
        std::string hint;
        // A solo player gets a hint only in the three level types listed; the other hints are for
        // rounds with more than one line. Among those, power-ups come before undo, and the general
        // hint is the last resort.
        if (lines.size() == 1) {
            if (levelType == eLevelType::TIMED || levelType == eLevelType::SURVIVAL ||
                levelType == eLevelType::MINI_GAME)
                hint = Text("ScreenPopupResults.Hint.Time");
        } else if (ControllerPermissions::CheckAnyPermission(kPowerUps)) {
            hint = Text("ScreenPopupResults.Hint.Powerups");
            // Offered only to a player who has the freeze unlocked and none left.
            freeFreeze = ControllerPermissions::CheckPermission(eFeature::POWERUP_FREEZE) &&
                         ControllerPlayerProfile::GetPowerUpCount("FREEZE") == 0;
        } else if (ControllerPermissions::CheckPermission(eFeature::UNDO)) {
            hint = Text("ScreenPopupResults.Hint.Undo");
        } else {
            hint = Text("ScreenPopupResults.Hint.General1");
        }
        if (_txtHint) _txtHint->SetText(hint);
    }
    Show(_hint, winner != eLocalPlayer::PLAYER_1);
    if (_btnFreeFreeze) _btnFreeFreeze->Object().SetActive(freeFreeze);
    // Has to come last: it measures the rows that the steps above switched on or off.
    FitPanelToLines();
}

// Sets the panel's height from its visible rows. Rows of 300, 200, 150, 100 and 100 add up to 850,
// four gaps of 14 make it 906, and the chrome brings the panel to 1456.
void ScreenPopupResults::FitPanelToLines() {
    RectTransform* panel = _pRectPopup();
    if (!panel || !_lines) return;
    float lines = 0;
    int shown = 0;
    for (size_t i = 0; i < _lines->Object().ChildCount(); ++i) {
        const SceneObject& line = _lines->Object().Child(i);
        const auto* rect = line.GetComponent<RectTransform>();
        // Looks at the row's own switch, so the result does not depend on whether the popup itself
        // is active yet.
        if (!line.IsActiveSelf() || !rect) continue;
        lines += rect->SizeDelta().y;
        ++shown;
    }
    // The max keeps the gap count at 0 when no row is visible.
    lines += kLineSpacing * static_cast<float>(std::max(0, shown - 1));
    const float height = std::clamp(kPanelChrome + lines, kPanelMinHeight, kPanelMaxHeight);
    panel->SetSizeDelta({panel->SizeDelta().x, height});
    // A window too short for the panel and its stars lowers the panel until the stars are whole.
    const float window = UiSystem::Exists() ? UiSystem::Current().Frame().visible.height : 0;
    // OnUpdate compares against this and fits again when the window's height changes.
    _fittedWindowHeight = window;
    // Both halves are measured from the middle. A panel of 1960 reaches 980 up, and 1300 with the
    // stars and their room; a window of 2400 offers 1200, so the panel drops by 100. In a window
    // of 2700 the result is -50, which counts as 0 and leaves the panel centred.
    const float over = window > 0 ? height / 2 + kStarsAbove + kStarsRoom - window / 2 : 0;
    panel->SetAnchoredPosition({panel->AnchoredPosition().x, -std::max(0.0f, over)});
}

void ScreenPopupResults::SetTryAgainCostOnButton(int cost) {
    if (_btnPlayAgain) _btnPlayAgain->SetCoinCost(cost, false);
}

void ScreenPopupResults::SetMatchInfo(const std::string& text) {
    // Kept whole, so MatchInfoText answers the full text even when rows are hidden or too few.
    _matchInfo = text;
    // Each line of the text is a row of its own.
    size_t start = 0;
    // Walks all rows rather than all lines: with "A\nB" and three rows the third gets an empty
    // line, which hides it and clears its old text. Lines beyond the last row are dropped.
    // Captions and values must be at least as many as the rows.
    for (size_t row = 0; row < _matchInfoRows.size(); ++row) {
        std::string line;
        if (start < text.size()) {
            const size_t end = text.find('\n', start);
            line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
            // Steps past the line break; at the end of the text it parks at the size, so the
            // remaining rows stay empty.
            start = end == std::string::npos ? text.size() : end + 1;
        }
        _matchInfoRows[row]->SetActive(_showMatchInfo && !line.empty());
        SetRowText(_matchInfoCaptions[row], _matchInfoValues[row], line);
    }
}

void ScreenPopupResults::SetRowText(Label* caption, Label* value, const std::string& line) {
    // Splits at the last ": ", so "Score: 120" becomes "Score" and "120", and a caption may hold a
    // colon itself. A line without one goes to the caption whole, and the value is cleared.
    const size_t colon = line.rfind(": ");
    if (caption) caption->SetText(colon == std::string::npos ? line : line.substr(0, colon));
    if (value) value->SetText(colon == std::string::npos ? std::string() : line.substr(colon + 2));
}

void ScreenPopupResults::Show(SceneObject* object, bool show) {
    if (object) object->SetActive(show);
}

// --- Showing ---

void ScreenPopupResults::OnShowScreen() {
    ScreenBaseProject<ScreenPopupResults>::OnShowScreen();
    if (auto* clips = Object().GetComponentInChildren<ClipPlayer>()) {
        clips->Stop(true);
        clips->Play("ScreenPopupResults_In");
    }
    // Also clears the OUT left by the previous showing, which would make the exit and replay
    // buttons ignore every press.
    _state = eState::IN;
    const bool onboarding = IsOnboardingFlow();
    // Counted on each showing, so showing the popup twice for one round would count two rounds.
    if (!onboarding) ControllerPlayerProfile::_pNumRoundsPlayed(ControllerPlayerProfile::_pNumRoundsPlayed() + 1);
    if (_effectsLayer) _effectsLayer->SetAnchoredPosition({0, onboarding ? -1500.0f : -1200.0f});
    if (!_fanfare.empty()) PlaySFX(_fanfare);
    if (_btnClose) _btnClose->Object().SetActive(!onboarding);
    if (_txtCoinsMulti)
        _txtCoinsMulti->SetText(Replace(Text("Button.CoinMultiplier"), "{MULTIPLIER}",
                                        std::to_string(GameData::_pStoryModePostGameRVCoinMulti())));
    // The daily quests this round moved along slide in 3 s after the popup shows.
    if (_dailyQuestToast) {
        // Off until the delayed start, so a toast left over from an earlier round does not appear
        // with the popup.
        _dailyQuestToast->Object().SetActive(false);
        if (DailyQuestProgressToast::Entries quests = RoundHooks::Get().questProgress(); !quests.empty()) {
            Ref<DailyQuestProgressToast> toast(_dailyQuestToast);
            // The callback holds its own copy of the entries, since the local list is gone by
            // then, and the Ref covers a toast destroyed during the wait.
            Tweens::DelayedCall(3, [toast, quests] {
                if (DailyQuestProgressToast* shown = toast.Get()) shown->DoSequence(quests);
            }).SetTarget(*this);
        }
    }
    // Sets the ad buttons before the first update, so they do not start out with the previous
    // showing's state.
    UpdateVideoButtons();
    if (!onboarding) StartRoutine(CoinsToFront());
}

Routine ScreenPopupResults::CoinsToFront() {
    // Defers the hook to the end of the frame instead of calling it from within OnShowScreen.
    // OnScreenExitComplete makes the opposite call.
    co_await EndOfFrame();
    RoundHooks::Get().bringCoinsToFront(std::nullopt);
}

void ScreenPopupResults::OnUpdate() {
    ScreenBaseProject<ScreenPopupResults>::OnUpdate();
    if (_state == eState::IN) {
        auto* clips = Object().GetComponentInChildren<ClipPlayer>();
        // Without a clip player there is no entrance to wait for, and the first update makes the
        // popup active.
        if (!clips || !clips->IsPlaying()) _state = eState::ACTIVE;
    }
    // Asked on every update because an ad can become ready, or stop being ready, while the popup
    // is open.
    UpdateVideoButtons();
    if (UiSystem::Exists() && UiSystem::Current().Frame().visible.height != _fittedWindowHeight) FitPanelToLines();
}

void ScreenPopupResults::UpdateVideoButtons() {
    // Touches only whether the button can be pressed; Configure decides whether it is visible.
    if (_btnCoinsMulti) _btnCoinsMulti->_pInteractable(AdFacade::IsPlacementReady(AD_ID_COIN_MULTI));
    if (_btnFreeFreeze) _btnFreeFreeze->_pInteractable(AdFacade::IsPlacementReady(AD_ID_FREE_FREEZE));
}

void ScreenPopupResults::OnScreenExitComplete() {
    ScreenBaseProject<ScreenPopupResults>::OnScreenExitComplete();
    RoundHooks::Get().pushCoinsBack(false);
}

// --- Buttons ---

void ScreenPopupResults::OnBtnContinue() {
    // Leaving waits for the bonus coins to land. Continue and Exit take the same route and differ
    // only in whether the map may open the next level's info by itself.
    if (!coinsAnimating) DoContinue(true);
}

void ScreenPopupResults::OnBtnExit() {
    if (!coinsAnimating) DoContinue(false);
}

// Chooses where the game goes after the round, then shows the card transition, whose callback ends
// this popup's flow. Onboarding goes on to player setup, a newly finished chapter to its cutscene,
// and everything else to the front end.
void ScreenPopupResults::DoContinue(bool potentialAutoOpenLevelInfo) {
    // A second press while the transition is starting would configure it again.
    if (_state == eState::OUT) return;
    _state = eState::OUT;
    auto* cover = ScreenPopupTransition::_pInstance();
    ScreenFacade* facade = ScreenFacade::Instance();
    Ref<ScreenPopupResults> self(this);
    auto endFlow = [self] {
        if (ScreenPopupResults* popup = self.Get()) popup->EndFlow();
    };
    if (IsOnboardingFlow()) {
        if (cover && facade) {
            cover->Configure(eGameFlowState::PLAYER_SETUP, endFlow, true);
            facade->ShowPopupOverlay(cover);
        }
        // Returns before the map and landing settings below, which onboarding leaves untouched.
        return;
    }
    eGameFlowState next = eGameFlowState::FRONTEND;
    const bool cutsceneReady = facade && facade->FindScreen("ScreenCutscene");
    // Replaying a chapter's last level does not count as a new completion, so it returns to the
    // map like other levels. The same happens when the cutscene screen cannot be found.
    if (_level && _level->IsFinalLevelInChapter() && _completedNewLevel && cutsceneReady) {
        if (ScreenCutscene* cutscene = ScreenCutscene::_pInstance()) cutscene->SetChapter(_level->_pParentChapter());
        next = eGameFlowState::LEAVE_MAPZONE_CUTSCENE;
    } else {
        ScreenMap::_pCentreOnMarker(_completedNewLevel);
        ControllerGameFlow::_pScreenToLandOnFrontEnd(ScreenMap::_pInstance());
        // A first completion of a level with a comic of its own lands on the comic, and the landing's popups wait
        // until the comic has gone.
        const auto comic = _level ? static_cast<eComic>(_level->_pPostLevelComic()) : eComic::INVALID;
        ScreenComicStrip* strip = ScreenComicStrip::_pInstance();
        if (_completedNewLevel && comic != eComic::INVALID && strip) {
            strip->ConfigureAndLoad(comic, {});
            ControllerGameFlow::_pPreventPopupsOnNextLandOnFrontEnd(true);
            // Replaces the map set as the landing a few lines up, so it has to come after it.
            ControllerGameFlow::_pScreenToLandOnFrontEnd(strip);
        }
    }
    if (cover && facade) {
        cover->Configure(next, endFlow, true);
        facade->ShowPopupOverlay(cover);
    }
    ScreenMap::DoAutoOpenLevelInfoOnNextShowScreen(potentialAutoOpenLevelInfo);
}

void ScreenPopupResults::OnBtnPlayAgain() {
    // Guards the coin cost below too: a second press must not take it again.
    if (coinsAnimating || _state == eState::OUT) return;
    _state = eState::OUT;
    // The play-again press is accepted: now, and only now, its coin cost is taken.
    if (_btnPlayAgain) _btnPlayAgain->AcceptCoinSpend();
    RoundHooks::Get().keepTableOnNextExit();
    // These modes restart the current level through the level info popup, which is given the
    // callback that closes this one.
    if (_gameMode == eGameMode::SINGLE_PLAYER_STORY || _gameMode == eGameMode::MINI_GAME) {
        Ref<ScreenPopupResults> self(this);
        if (ScreenPopupLevelInfo* levelInfo = ScreenPopupLevelInfo::_pInstance())
            levelInfo->StartMapLevel(
                [self] {
                    if (ScreenPopupResults* popup = self.Get()) popup->ClosePopupInstant();
                },
                1);
        return;
    }
    // Of the remaining modes, only an anonymous online match is replayed from here, behind the
    // transition.
    if (!OnlineMatchHooks::PlayingOnlineAnonymous()) return;
    Ref<ScreenPopupResults> self(this);
    if (auto* cover = ScreenPopupTransition::_pInstance()) {
        cover->Configure(
            eGameFlowState::REPLAY_ONLINE,
            [self] {
                if (ScreenPopupResults* popup = self.Get()) popup->ClosePopupInstant();
            },
            true);
        if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ShowPopupOverlay(cover);
    }
}

void ScreenPopupResults::OnBtnCoinsMulti() {
    if (coinsAnimating) return;
    Ref<ScreenPopupResults> self(this);
    ProjectAdFacade::ShowRewardVideoAd(AD_ID_COIN_MULTI, [self](bool reward) {
        ScreenPopupResults* popup = self.Get();
        // The player may skip the video or the popup may be gone by the time it ends; in both
        // cases nothing is paid.
        if (!reward || !popup) return;
        // Pays only the part above the round's own coins: 50 coins with a multiplier of 3 give 50
        // * (3 - 1) = 100 extra.
        const int extra = popup->_coins * (GameData::_pStoryModePostGameRVCoinMulti() - 1);
        // The profile is credited before the animation, so the flying coins are only for show and
        // an interrupted flight costs the player nothing.
        ControllerPlayerProfile::_pCoins(ControllerPlayerProfile::_pCoins() + extra);
        popup->coinsAnimating = true;
        popup->_displayedCoins = popup->_coins;
        RectTransform* target = popup->_icons ? popup->_icons->_pTransCoins() : nullptr;
        const Vector3 from = popup->_btnCoinsMulti->Object().Position();
        // Without a coins chip the coins end where they start, and the callbacks that finish the
        // payout are still passed along.
        const Vector3 to = target ? target->Object().Position() : from;
        UIData::CoinExplosion(
            extra, 10, from, to, popup->Object(),
            [self](FloatingCoin& coin) {
                ScreenPopupResults* landed = self.Get();
                if (!landed) return;
                // Counts up from the round's coins as each one lands, so the chip climbs from 50
                // towards 150 in the example above.
                landed->_displayedCoins += coin._pCoinValue();
                if (landed->_icons && landed->_icons->_pTxtCoins())
                    landed->_icons->_pTxtCoins()->SetText(std::to_string(landed->_displayedCoins));
                landed->PlaySFX("GUI_COIN_CLINK");
            },
            [self] {
                ScreenPopupResults* done = self.Get();
                if (!done) return;
                done->_btnCoinsMulti->Object().SetActive(false);
                if (done->_btnPlayAgain)
                    done->_btnPlayAgain->Object().SetActive(done->_levelType != eLevelType::ONBOARDING);
                // Frees the continue, exit and play-again buttons, which ignore presses until this
                // point.
                done->coinsAnimating = false;
            });
    });
}

void ScreenPopupResults::OnBtnFreeFreeze() {
    Ref<ScreenPopupResults> self(this);
    ProjectAdFacade::ShowRewardVideoAd(AD_ID_FREE_FREEZE, [self](bool reward) {
        ScreenPopupResults* popup = self.Get();
        // Without a reward the button stays, so the player can try again.
        if (!reward || !popup) return;
        RewardManager::InitRewards();
        RewardManager::ParseRewards("FREE_FREEZE", eRewardSource::RESULTS_AD_FREE_POWERUP);
        if (ScreenPopupRewards* rewards = ScreenPopupRewards::_pInstance()) {
            // Given the same source as the parsed reward above, so the two must be changed
            // together.
            rewards->Configure(eRewardSource::RESULTS_AD_FREE_POWERUP, "", eBoxType::NONE);
            if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ShowPopupOverlay(rewards);
        }
        // One free freeze per result: the button stays hidden until a later Configure offers it
        // again.
        if (popup->_btnFreeFreeze) popup->_btnFreeFreeze->Object().SetActive(false);
    });
}

// --- For tests ---

std::string ScreenPopupResults::TitleText() const {
    return _txtTitle ? _txtTitle->Text() : std::string();
}
std::string ScreenPopupResults::HintText() const {
    return _txtHint ? _txtHint->Text() : std::string();
}
std::string ScreenPopupResults::MatchInfoText() const {
    return _matchInfo;
}
bool ScreenPopupResults::IsShown(const char* part) const {
    // Shown whenever the popup shows: the part and every object between it and the popup are switched on.
    const SceneObject* found = Object().Find(part);
    for (const SceneObject* at = found; at && at != &Object(); at = at->Parent())
        if (!at->IsActiveSelf()) return false;
    // A part that does not exist skips the loop and must count as not shown.
    return found != nullptr;
}
