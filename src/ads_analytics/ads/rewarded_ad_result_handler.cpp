/*
 * Two flags settle the outcome, whichever report comes first. An early completion is noted in
 * _giveRewardOnClose and paid out by OnClosed; an early close sets _isDelayingOnContinue, which
 * gives OnCompleted until the next Update to turn it into a reward. These paths end in Continue,
 * which uses up the callback.
 */
#include "ads_analytics/ads/rewarded_ad_result_handler.h"

#include "platform/base/log.h"
#include "platform/scene/time.h"

void RewardedAdResultHandler::PreShowRewardedAd() {
    Log::Info("{}PreShowRewardedAd", LOG_TAG);
    if (_isWaitingForOnContinue) {
        Log::Error("{}PreShowRewardedAd: The previous reward ad is still being processed (fallback)", LOG_TAG);
    } else if (_isDelayingOnContinue) {
        Log::Error("{}PreShowRewardedAd: The previous reward ad is still being processed (delayed)", LOG_TAG);
    } else {
        // Clears a reward noted for the previous show, which would otherwise pay out at this one's
        // close.
        _isWaitingForOnContinue = true;
        _giveRewardOnClose = false;
        _isDelayingOnContinue = false;
    }
}

void RewardedAdResultHandler::OnCompleted() {
    Log::Info("{}OnCompleted: frame {}", LOG_TAG, Time::FrameCount());
    if (_isDelayingOnContinue)
        Continue(EAdResult::OK_COMPLETED);
    else
        _giveRewardOnClose = true;
}

void RewardedAdResultHandler::OnClosed() {
    Log::Info("{}OnClosed: frame {}", LOG_TAG, Time::FrameCount());
    _isWaitingForOnContinue = false;
    if (_giveRewardOnClose)
        Continue(EAdResult::OK_COMPLETED);
    else
        _isDelayingOnContinue = true;
}

void RewardedAdResultHandler::Update() {
    if (!_isDelayingOnContinue) return;
    Log::Info("{}Update: Stop delaying onContinue, no reward given", LOG_TAG);
    Continue(EAdResult::OK_SKIPPED);
}

void RewardedAdResultHandler::OnError(EAdResult result) {
    Log::Info("{}OnError: {}", LOG_TAG, result);
    _isWaitingForOnContinue = false;
    _isDelayingOnContinue = false;
}

void RewardedAdResultHandler::OnApplicationPause(bool paused) {
    Log::Info("{}OnApplicationPause: {}", LOG_TAG, paused);
}

void RewardedAdResultHandler::Continue(EAdResult result) {
    Log::Info("{}Continue: {}{}", LOG_TAG, result, _OnContinue ? "" : " (ignored)");
    // Taken out before the call, so a callback that sets _OnContinue for another show does not
    // have it wiped on return.
    DAdResultCallback callback = std::move(_OnContinue);
    _isDelayingOnContinue = false;
    _OnContinue = nullptr;
    if (callback) callback(result);
}
