#pragma once
// Sits on a button that offers a rewarded video. It knows whether its button is on screen, answers whether the
// video is ready, plays the video through the registered handler when the button is pressed and hands the one
// result back, and counts presses for good, so that a button in first-use mode gives its very first reward
// without an ad. It reports the button's life to the registered analytics handler: shown, gone (with what the
// player did instead), video started, rewarded and complete.
//
//     helper.Setup("results_coin_multi", false, "coin_multi");
//     helper.Initialize();
//     helper.OnButtonShown();
//     helper.OnButtonPressed([](EAdResult result) { if (result == EAdResult::OK_COMPLETED) Reward(); });
//     helper.OnButtonGone();
//
// Without a registered video handler the readiness comes from the ad facade and a press answers `ERROR_STATE`.
#include "ads_analytics/ads/ad_types.h"
#include "platform/base/ref.h"
#include "platform/scene/component.h"

#include <string>

class ProjectButton;

class RewardVideoAdButtonHelper : public Component {
public:
    QUIBBO_NESTED_ENUM(EAnalyticsUserAction, int, NONE = 0, PRESS = 1, OTHER = 2)

    class IRewardVideoAdHandler {
    public:
        virtual ~IRewardVideoAdHandler() = default;
        virtual bool IsRewardVideoAdReady(const std::string& placementID) = 0;
        // Calls `onResult` once with the show's result.
        virtual void ShowRewardVideoAd(const std::string& placementID, DAdResultCallback onResult) = 0;
    };
    class IAnalyticsEventHandler {
    public:
        virtual ~IAnalyticsEventHandler() = default;
        virtual void OnRewardVideoAdButtonShown(RewardVideoAdButtonHelper& button) = 0;
        virtual void OnRewardVideoAdButtonGone(RewardVideoAdButtonHelper& button, EAnalyticsUserAction userAction,
                                               const std::string& otherUserActionId) = 0;
        virtual void OnRewardVideoAdStarted(RewardVideoAdButtonHelper& button) = 0;
        virtual void OnRewardVideoAdRewarded(RewardVideoAdButtonHelper& button) = 0;
        virtual void OnRewardVideoAdComplete(RewardVideoAdButtonHelper& button, bool wasRewarded) = 0;
    };

    static constexpr std::string_view PRESSED_COUNT_KEY_PREFIX = "RVABC_";

    // The handlers every such button shares; a new one replaces the old. The caller keeps them alive.
    static void SetRewardVideoAdHandler(IRewardVideoAdHandler* handler);
    static void SetAnalyticsEventHandler(IAnalyticsEventHandler* eventHandler);

    // Before `Initialize`.
    void Setup(std::string rvAdButtonId, bool useFTUEMode, std::string analyticsId);
    // Finds the button and reads the stored press count.
    void Initialize();

    void OnButtonShown();
    void OnButtonGone();
    void OnOtherUserAction(const std::string& actionId);
    void OnButtonPressed(DAdResultCallback onResult);

    ProjectButton* _pButton() const { return _button.Get(); }
    const std::string& _pRewardVideoAdButtonId() const { return _rvAdButtonId; }
    const std::string& _pAnalyticsId() const { return _analyticsId; }
    bool _pIsFTUEMode() const { return _useFTUEMode && _pressedCount == 0; }
    bool _pIsRewardVideoAdReady() const;
    int _pPressedCount() const { return _pressedCount; }
    bool _pIsShowingButton() const { return _isShowingButton; }
    std::string _pLogTag() const { return "[RewardVideoAdButtonHelper (" + _rvAdButtonId + ")] "; }

    // Set in the scene: the placement the button shows.
    std::string _placementID;

private:
    void Finish(EAdResult result);
    void OnShowResult(EAdResult result);
    void CountPress();

    std::string _rvAdButtonId;
    bool _useFTUEMode = false;
    std::string _analyticsId;
    bool _isShowingButton = false;
    int _pressedCount = 0;
    EAnalyticsUserAction _userAction = EAnalyticsUserAction::NONE;
    std::string _otherUserActionId;
    bool _isShowingAd = false;
    DAdResultCallback _onNextResult;
    Ref<ProjectButton> _button;
};
