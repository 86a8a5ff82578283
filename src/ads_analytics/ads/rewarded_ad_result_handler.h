#pragma once
// Reconciles the two reports a network sends at the end of a rewarded ad: completed (the reward is earned) and
// closed. They come in either order, sometimes in the same frame. A completed report before the close, or after it
// but before the next frame step, gives `OK_COMPLETED`; a close with no completed report by the next frame step
// gives `OK_SKIPPED`. Errors end the show elsewhere; the handler only forgets its waits.
#include "ads_analytics/ads/ad_types.h"

class RewardedAdResultHandler {
public:
    static constexpr std::string_view LOG_TAG = "[RewardedAdResultHandler] ";

    explicit RewardedAdResultHandler(bool isFullScreenAd) : _isFullScreenAd(isFullScreenAd) {}

    // Who hears the outcome of the running show; none while idle.
    DAdResultCallback _OnContinue;

    void PreShowRewardedAd();
    void OnCompleted();
    void OnClosed();
    // Once a frame, from the adapter's update.
    void Update();
    void OnError(EAdResult result);
    void OnApplicationPause(bool paused);
    bool _pIsFullScreenAd() const { return _isFullScreenAd; }

private:
    void Continue(EAdResult result);

    bool _isFullScreenAd;
    bool _isWaitingForOnContinue = false;
    bool _giveRewardOnClose = false;
    bool _isDelayingOnContinue = false;
};
