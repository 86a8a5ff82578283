#pragma once
// A stand-in ad network for trying the ad flow with no ad service at all: an ad becomes ready after a moment,
// interstitials and rewarded videos cover the screen with one big button whose caption counts down two seconds
// before a press may close it, and a banner is a strip at the top or bottom edge. While a full-screen fake ad is up
// nothing under it can be pressed. `AdSystem_FakeAds` is the adapter that drives it.
//
//     FakeAds::_pInstance()->PrepareRewardVideo([] { ... ready ... });
//     FakeAds::_pInstance()->ShowRewardVideo(onShown, onClick, onContinue, onComplete);
#include "ads_analytics/ads/ad_types.h"
#include "platform/base/ref.h"
#include "platform/graphics/text_layout.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

#include <functional>
#include <optional>
#include <string>

class Label;
class RectTransform;
class SceneObject;

class FakeAds : public Component {
public:
    QUIBBO_NESTED_ENUM(EBannerPos, int, BOTTOM = 0, TOP = 1)
    using Callback = std::function<void()>;

    static FakeAds* _pInstance();

    float _adPrepareTime = 1;
    EBannerPos _bannerPos = EBannerPos::BOTTOM;
    float _bannerHeightRelative = 0.08f;
    float _bannerAspectRatio = 5;
    // The banner's picture; none shows a text instead.
    std::string _bannerTexture;

    bool _pInterstitialReady() const { return _interstitialState == EAdState::READY; }
    bool _pBannerReady() const { return _bannerState == EAdState::READY; }
    bool _pRewardVideoReady() const { return _rewardVideoState == EAdState::READY; }
    bool _pInterstitialShowing() const { return _interstitialState == EAdState::SHOWING; }
    bool _pBannerShowing() const { return _bannerState == EAdState::SHOWING; }
    bool _pRewardVideoShowing() const { return _rewardVideoState == EAdState::SHOWING; }
    EAdState _pInterstitialState() const { return _interstitialState; }
    EAdState _pRewardVideoState() const { return _rewardVideoState; }

    void PrepareInterstitial(Callback onReady);
    void PrepareBanner(Callback onReady);
    void PrepareRewardVideo(Callback onReady);
    // `onClick` is never called: a fake full-screen ad cannot be clicked through. False, with nothing called back,
    // when the show cannot start (the ad is not ready, or another fills the screen); the caller reports that.
    bool ShowInterstitial(Callback onShown, Callback onClick, Callback onContinue);
    bool ShowRewardVideo(Callback onShown, Callback onClick, Callback onContinue, Callback onComplete);
    void ShowBanner(Callback onShown, Callback onClick);
    void HideBanner();

    // --- The overlay ---
    bool _pIsShowingFullScreenAdGUI() const { return _isShowingFullScreenAdGUI; }
    // What the overlay's button reads now: the caption, and the seconds left while they run.
    std::string _pFullScreenAdGUICaption() const;
    // A press on the overlay: it closes once the countdown is over.
    void OnFullScreenAdGUIPressed();
    // The banner's place in pixels from the top-left corner, for a screen of that size.
    Rect BannerRect(float screenWidth, float screenHeight) const;
    void OnBannerPressed();

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    Routine Prepare(EAdState* state, Callback onReady);
    bool ShowFullScreen(EAdState& state, const char* caption, const char* notReadyError, Callback onShown,
                        Callback onContinue, Callback onComplete);
    bool BeginFullScreenAdGUI(const std::string& caption, Callback onOpened, Callback onClosed);
    void EndFullScreenAdGUI();
    void BlockGameInput(bool block);
    void BuildViews();
    void Draw();

    EAdState _interstitialState = EAdState::NOT_READY;
    EAdState _bannerState = EAdState::NOT_READY;
    EAdState _rewardVideoState = EAdState::NOT_READY;
    Callback _onBannerClick;
    bool _isShowingFullScreenAdGUI = false;
    bool _fullScreenAdGUIOpenedCalled = false;
    std::string _fullScreenAdGUIText;
    float _fullScreenAdGUITimer = 0;
    Callback _onFullScreenAdGUIOpened, _onFullScreenAdGUIClosed;
    // The overlay's caption: the kit's button text, white; made when the overlay is first built.
    std::optional<TextStyle> _fullScreenAdGUIButtonStyle;
    bool _duplicate = false;
    // What the drawing passes draw: the overlay and the banner strip, above everything.
    Ref<SceneObject> _overlay;
    Ref<Label> _overlayLabel;
    Ref<SceneObject> _banner;
    Ref<RectTransform> _bannerRect;
};
