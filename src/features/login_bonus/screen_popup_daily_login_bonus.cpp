/*
 * Shows the run of login days and hands out the reward of the one that is due. Which day is next
 * and whether it is due live in the player profile; the popup keeps only _collected. Showing and
 * updating both ask the profile to check for a reset and then redraw from IsDayCollected and
 * TodayIndex, so the panels, ticks and countdown agree. Collecting stops that redrawing, gives the
 * reward, moves the profile on and closes the popup. Days are indexed from 0 in the code but
 * numbered from 1 in reward IDs and on screen.
 */
#include "features/login_bonus/screen_popup_daily_login_bonus.h"

#include "content/collections/reward_manager.h"
#include "content/config/game_data.h"
#include "content/config/global_defines.h"
#include "content/profile/controller_player_profile.h"
#include "core/text/placeholders.h"
#include "features/common/reward_reveal.h"
#include "platform/animation/clip.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "services/localisation/project_localisation_facade.h"
#include "services/time/internet_time.h"

#include <algorithm>

namespace {

using P = ControllerPlayerProfile;

// The amount shown under a day. Coins alone read as their sum and other items alone as "+" and their count; a day
// of coins and something more reads as the coins and "+" the count of the rest ("500 +1"), since adding a number of
// coins to a number of items gives nothing the player can read.
std::string RewardCountText(int day) {
    const Reward* reward = GameData::GetReward(ScreenPopupDailyLoginBonus::GetRewardIDForDay(day), false);
    if (!reward) return {};
    int coins = 0, others = 0;
    // Kept apart from the sums so that a kind present with a count of 0 still shapes the text.
    bool anyCoins = false, anyOthers = false;
    for (const RewardDisplay& display : reward->GetRewardDisplays(eRewardSource::DAILY_LOGIN_BONUS, true)) {
        const bool isCoins = display._pRewardType() == eRewardType::COINS;
        (isCoins ? coins : others) += display._pCount();
        (isCoins ? anyCoins : anyOthers) = true;
    }
    // A reward with nothing to display also ends here and reads "0", while a missing reward gives
    // empty text above.
    if (!anyOthers) return std::to_string(coins);
    const std::string rest = "+" + std::to_string(others);
    return anyCoins ? std::to_string(coins) + " " + rest : rest;
}

}  // namespace

// Takes the day's number, counted from 1, so callers holding an index add 1 first.
std::string ScreenPopupDailyLoginBonus::GetRewardIDForDay(int day) {
    return "DAILY_LOGIN_BONUS_DAY" + std::to_string(day);
}

bool ScreenPopupDailyLoginBonus::IsDayCollected(int index) {
    const int day = P::_pDailyBonusDay();
    // With the next day at 3, indexes 0 to 2 are collected. A next day of 0 with nothing due means
    // the run has just wrapped round after its last day, so the whole row counts as collected
    // instead of none of it.
    return index < day || (day == 0 && !P::_pIsDailyBonusReady());
}

int ScreenPopupDailyLoginBonus::TodayIndex() {
    // With nothing due, the day collected last was collected today: the next one waits for midnight.
    const int day = P::_pDailyBonusDay();
    // Adding kDays before the remainder keeps the result from going negative: in a run of 7, a
    // next day of 0 gives 6 and a next day of 3 gives 2.
    return P::_pIsDailyBonusReady() ? day : (day + kDays - 1) % kDays;
}

void ScreenPopupDailyLoginBonus::ShowCloseButton(bool show) {
    if (auto* popup = _pInstance(); popup && popup->_sceneObjectCloseButton)
        popup->_sceneObjectCloseButton->SetActive(show);
}

void ScreenPopupDailyLoginBonus::OnShowScreen() {
    ScreenBaseProject<ScreenPopupDailyLoginBonus>::OnShowScreen();
    // Comes before the drawing, so that a run that has to start over is not shown with its old
    // ticks.
    P::CheckDailyBonusReset();
    RefreshPanelsAndButtons();
    for (int i = 0; i < kDays; ++i)
        if (_txtDays[static_cast<size_t>(i)])
            _txtDays[static_cast<size_t>(i)]->SetText(
                Replace(ProjectLocalisationFacade::GetLocalisedText("DailyBonus.Day"), "{0}", std::to_string(i + 1)));
    RefreshDayColours();
    _collected = false;
    for (int i = 0; i < kDays; ++i)
        if (Label* count = _txtRewardCounts[static_cast<size_t>(i)]) count->SetText(RewardCountText(i + 1));
}

void ScreenPopupDailyLoginBonus::OnUpdate() {
    ScreenBaseProject<ScreenPopupDailyLoginBonus>::OnUpdate();
    // After collecting, the profile has already moved on; stopping here keeps the panel as it was
    // while it closes.
    if (!_pIsShowing() || _collected) return;
    // Repeated while open so that a change of day shows without reopening the popup.
    P::CheckDailyBonusReset();
    RefreshPanelsAndButtons();
    RefreshDayColours();
}

void ScreenPopupDailyLoginBonus::RefreshDayColours() {
    for (int i = 0; i < kDays; ++i)
        if (Label* copy = _txtDaysCopy[static_cast<size_t>(i)])
            copy->SetColor(IsDayCollected(i) ? TEXT_COLOUR_GREY : Color::White());
}

void ScreenPopupDailyLoginBonus::RefreshPanelsAndButtons() {
    const bool due = P::_pIsDailyBonusReady();
    for (int i = 0; i < kDays; ++i) {
        const size_t at = static_cast<size_t>(i);
        const bool collected = IsDayCollected(i);
        if (SceneObject* panel = _sceneObjectPanels[at]) {
            // The tick and today's ring keep their colours on a collected day.
            for (Picture* picture : panel->GetComponentsInChildren<Picture>(true)) {
                const SceneObject& object = picture->Object();
                // The exceptions are found by object name, so renaming "Tick" or "Today" in the
                // layout would turn them grey as well.
                const bool keep = object.Name() == "Tick" || (object.Parent() && object.Parent()->Name() == "Today");
                if (!keep) picture->SetMaterial(collected ? _materialGreyScale : _materialRegular);
            }
        }
        if (ClipPlayer* animation = _panelAnimations[at]) {
            const bool pulse = due && i == P::_pDailyBonusDay();
            // This runs on every update, so the clip is started only when it is not already
            // playing; otherwise it would restart each time and never get past its beginning.
            if (pulse && !animation->IsPlaying("Due"))
                animation->Play("Due");
            else if (!pulse && animation->IsPlaying())
                animation->Stop(true);
            // Stopping can leave the panel partway through a pulse, so it is put back to the
            // clip's first pose.
            if (!pulse) animation->Sample("Due", 0);
        }
        if (SceneObject* tick = _sceneObjectTicks[at]; tick && tick->IsActiveSelf() != collected)
            tick->SetActive(collected);
        if (SceneObject* today = _sceneObjectToday[at]; today && today->IsActiveSelf() != (i == TodayIndex()))
            today->SetActive(i == TodayIndex());
    }
    if (_sceneObjectCollectButton && _sceneObjectCollectButton->IsActiveSelf() != due)
        _sceneObjectCollectButton->SetActive(due);
    if (_txtNextReward) {
        SceneObject& shown = _sceneObjectNextReward ? *_sceneObjectNextReward : _txtNextReward->Object();
        // The countdown and the collect button are opposites: being active while a bonus is due,
        // or hidden while none is, means it has to flip.
        if (shown.IsActiveSelf() == due) shown.SetActive(!due);
        if (!due) {
            // Held at zero, as the date can pass shortly before the profile reports the bonus as
            // due, and the time left would read as negative.
            const TimeSpan left =
                std::max(P::_pDailyBonusDate() - InternetTime::_pFallbackNowLocal(), TimeSpan::Zero());
            _txtNextReward->SetText(ProjectLocalisationFacade::GetLocalisedText("DailyBonus.Next") + "\n<#FFFFFF>" +
                                    GlobalDefines::TimeSpanToFormattedTimeString(left));
        }
    }
}

void ScreenPopupDailyLoginBonus::OnBtnCollect() {
    if (!IsPopupInteractable() || _collected || !P::_pIsDailyBonusReady()) return;
    _collected = true;
    const eRewardSource source = eRewardSource::DAILY_LOGIN_BONUS;
    // The day is read before DailyBonusCollected moves it on, or the wrong reward would be given.
    // A next day of 2 gives the reward ending in DAY3. The rewards are parsed before the reveal,
    // which is asked to show those of the same source.
    RewardManager::ParseRewards(GetRewardIDForDay(P::_pDailyBonusDay() + 1), source);
    RewardReveal::Show(source);
    P::DailyBonusCollected();
    ClosePopup();
}

void ScreenPopupDailyLoginBonus::OnBtnClose() {
    if (IsPopupInteractable()) ClosePopup();
}
