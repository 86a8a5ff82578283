/*
 * Runs a rewarded-video button from appearance to result. `Setup` and `Initialize` give it an id
 * and its stored press count, and a press counts only between `OnButtonShown` and `OnButtonGone`.
 * A press ends at once through `Finish`, or goes to the shared video handler and comes back
 * through `OnShowResult`. The two handlers are process-wide pointers, while the flags and the
 * waiting callback belong to the one button.
 */
#include "ads_analytics/ads/button/reward_video_ad_button_helper.h"

#include "ads_analytics/ads/ad_facade.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "storage/prefs/player_prefs_facade.h"
#include "ui/buttons/project_button.h"

namespace {

RewardVideoAdButtonHelper::IRewardVideoAdHandler*& _sRewardVideoAdHandler() {
    static RewardVideoAdButtonHelper::IRewardVideoAdHandler* handler = nullptr;
    return handler;
}

RewardVideoAdButtonHelper::IAnalyticsEventHandler*& _sAnalyticsEventHandler() {
    static RewardVideoAdButtonHelper::IAnalyticsEventHandler* handler = nullptr;
    return handler;
}

}  // namespace

void RewardVideoAdButtonHelper::SetRewardVideoAdHandler(IRewardVideoAdHandler* handler) {
    _sRewardVideoAdHandler() = handler;
}

void RewardVideoAdButtonHelper::SetAnalyticsEventHandler(IAnalyticsEventHandler* eventHandler) {
    _sAnalyticsEventHandler() = eventHandler;
}

void RewardVideoAdButtonHelper::Setup(std::string rvAdButtonId, bool useFTUEMode, std::string analyticsId) {
    _rvAdButtonId = std::move(rvAdButtonId);
    _useFTUEMode = useFTUEMode;
    _analyticsId = std::move(analyticsId);
}

void RewardVideoAdButtonHelper::Initialize() {
    _button = Object().GetComponent<ProjectButton>();
    // The id is part of the key, "RVABC_" followed by for example "results_coin_multi", so buttons
    // with the same id share one stored count. The current count serves as the default.
    _pressedCount = PlayerPrefsFacade::GetInt(std::string(PRESSED_COUNT_KEY_PREFIX) + _rvAdButtonId, _pressedCount);
}

bool RewardVideoAdButtonHelper::_pIsRewardVideoAdReady() const {
    if (IRewardVideoAdHandler* handler = _sRewardVideoAdHandler()) return handler->IsRewardVideoAdReady(_placementID);
    return AdFacade::IsPlacementReady(_placementID);
}

void RewardVideoAdButtonHelper::OnButtonShown() {
    if (_isShowingButton) Log::Error("{}OnButtonShown: Button already marked as shown", _pLogTag());
    _isShowingButton = true;
    if (IAnalyticsEventHandler* analytics = _sAnalyticsEventHandler()) analytics->OnRewardVideoAdButtonShown(*this);
    _otherUserActionId.clear();
    _userAction = EAnalyticsUserAction::NONE;
}

void RewardVideoAdButtonHelper::OnOtherUserAction(const std::string& actionId) {
    if (!_isShowingButton) return;
    // The latest action wins: a press followed by another action is reported as `OTHER` when the
    // button goes.
    _otherUserActionId = actionId;
    _userAction = EAnalyticsUserAction::OTHER;
}

void RewardVideoAdButtonHelper::OnButtonGone() {
    if (!_isShowingButton) return;
    _isShowingButton = false;
    if (IAnalyticsEventHandler* analytics = _sAnalyticsEventHandler())
        analytics->OnRewardVideoAdButtonGone(*this, _userAction, _otherUserActionId);
}

void RewardVideoAdButtonHelper::OnButtonPressed(DAdResultCallback onResult) {
    if (!_isShowingButton) {
        Log::Error("{}OnButtonPressed: Button not marked as shown", _pLogTag());
        if (onResult) onResult(EAdResult::ERROR_STATE);
        return;
    }
    // This check must come before the callback is stored, or a second press would replace the one
    // the running ad still owes an answer. A blocked press is not counted.
    if (_isShowingAd) {
        if (onResult) onResult(EAdResult::OK_BLOCKED);
        return;
    }
    _onNextResult = std::move(onResult);
    _userAction = EAnalyticsUserAction::PRESS;
    if (_pIsFTUEMode()) {
        Finish(EAdResult::OK_COMPLETED);
    } else if (IRewardVideoAdHandler* handler = _sRewardVideoAdHandler(); !handler) {
        // With nobody to play the video the press is refused before readiness is asked.
        Finish(EAdResult::ERROR_STATE);
    } else if (!handler->IsRewardVideoAdReady(_placementID)) {
        Finish(EAdResult::ERROR_NO_AD);
    } else {
        // Set before the handler is called, because it may answer inside the call; set afterwards,
        // the flag would stay true and block later presses.
        _isShowingAd = true;
        // The reference is looked up when the result arrives, so a result for a destroyed button
        // is dropped.
        handler->ShowRewardVideoAd(_placementID, [self = Ref<RewardVideoAdButtonHelper>(this)](EAdResult result) {
            if (RewardVideoAdButtonHelper* button = self.Get()) button->OnShowResult(result);
        });
    }
    // Counted after the mode check: going from 0 to 1 first would end first-use mode before its
    // free reward. A press that fails for want of an ad counts too.
    CountPress();
}

void RewardVideoAdButtonHelper::CountPress() {
    ++_pressedCount;
    PlayerPrefsFacade::SetInt(std::string(PRESSED_COUNT_KEY_PREFIX) + _rvAdButtonId, _pressedCount);
}

void RewardVideoAdButtonHelper::OnShowResult(EAdResult result) {
    _isShowingAd = false;
    const bool shown =
        result == EAdResult::OK_SKIPPED || result == EAdResult::OK_COMPLETED || result == EAdResult::OK_CLICKED;
    if (IAnalyticsEventHandler* analytics = _sAnalyticsEventHandler(); analytics && shown) {
        analytics->OnRewardVideoAdStarted(*this);
        if (result == EAdResult::OK_COMPLETED) {
            analytics->OnRewardVideoAdRewarded(*this);
            analytics->OnRewardVideoAdComplete(*this, true);
        } else {
            analytics->OnRewardVideoAdComplete(*this, false);
        }
    }
    Finish(result);
}

void RewardVideoAdButtonHelper::Finish(EAdResult result) {
    // Emptied before the call, so the callback may press again and store a new callback without it
    // being cleared here.
    DAdResultCallback callback = std::move(_onNextResult);
    _onNextResult = nullptr;
    if (callback) callback(result);
}
