/*
 * Imitates an ad network inside the scene, with one shared instance and a separate state for each
 * of three ad types. Preparing waits and then marks a state ready. Interstitials and rewarded
 * videos share one full-screen overlay: a show only records its callbacks, the next `Draw` reports
 * it opened, and a press after the countdown closes it. The banner has no such steps and shows at
 * once. `Draw` derives what is visible from these states, so the other methods change state and
 * leave the views alone.
 */
#include "ads_analytics/ads/fake/fake_ads.h"

#include "platform/base/log.h"
#include "platform/base/number_text.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"
#include "ui/buttons/project_button.h"
#include "ui/screens/screen_facade.h"
#include "ui/theme/palette.h"

namespace {

Ref<FakeAds>& Instance() {
    static Ref<FakeAds> instance;
    return instance;
}

// The overlay stands above every screen and popup.
constexpr int kOverlaySortingOrder = 32000;
constexpr float kFullScreenAdGUISecs = 2;

}  // namespace

FakeAds* FakeAds::_pInstance() {
    return Instance().Get();
}

void FakeAds::OnCreate() {
    if (Instance()) {
        Log::Info("[FakeAds] Instance already exists");
        // The extra copy builds no views and leaves the shared instance alone, both now and when
        // it is destroyed.
        _duplicate = true;
        Object().Destroy();
        return;
    }
    Instance() = Ref<FakeAds>(this);
    BuildViews();
}

void FakeAds::OnDestroy() {
    if (!_duplicate && Instance().Get() == this) Instance() = {};
}

// The callback is taken by value so that it lives in the coroutine across the wait; a reference
// could dangle. `state` must likewise outlive the wait, which holds for the members passed in
// below.
Routine FakeAds::Prepare(EAdState* state, Callback onReady) {
    *state = EAdState::PREPARING;
    co_await Seconds(_adPrepareTime);
    *state = EAdState::READY;
    if (onReady) onReady();
}

void FakeAds::PrepareInterstitial(Callback onReady) {
    StartRoutine(Prepare(&_interstitialState, std::move(onReady)));
}

void FakeAds::PrepareBanner(Callback onReady) {
    StartRoutine(Prepare(&_bannerState, std::move(onReady)));
}

void FakeAds::PrepareRewardVideo(Callback onReady) {
    StartRoutine(Prepare(&_rewardVideoState, std::move(onReady)));
}

// The unnamed second callback is dropped: a press on the overlay closes the ad and is not reported
// as a click.
bool FakeAds::ShowInterstitial(Callback onShown, Callback, Callback onContinue) {
    return ShowFullScreen(_interstitialState, "interstitial", "[FakeAds] ShowInterstitial failed; not ready",
                          std::move(onShown), std::move(onContinue), {});
}

bool FakeAds::ShowRewardVideo(Callback onShown, Callback, Callback onContinue, Callback onComplete) {
    return ShowFullScreen(_rewardVideoState, "rewardVideo", "[FakeAds] ShowRewardVideo failed; not ready",
                          std::move(onShown), std::move(onContinue), std::move(onComplete));
}

bool FakeAds::ShowFullScreen(EAdState& state, const char* caption, const char* notReadyError, Callback onShown,
                             Callback onContinue, Callback onComplete) {
    if (state == EAdState::NOT_READY || state == EAdState::PREPARING) {
        Log::Error("{}", notReadyError);
        return false;
    }
    // A show already requested or on screen is refused without an error in the log.
    if (state != EAdState::READY) return false;
    state = EAdState::SHOW_REQUESTED;
    EAdState* shown = &state;
    const bool begun = BeginFullScreenAdGUI(
        caption,
        [this, shown, onShown] {
            *shown = EAdState::SHOWING;
            BlockGameInput(true);
            if (onShown) onShown();
        },
        [this, shown, onContinue, onComplete] {
            // The fake ad stays ready for the next show.
            *shown = EAdState::READY;
            BlockGameInput(false);
            // The state and the overlay are already free here, so the continue callback may start
            // another show. Completion follows with no further condition, since a press closes the
            // overlay only once the countdown is over.
            if (onContinue) onContinue();
            if (onComplete) onComplete();
        });
    // Another ad fills the screen: this one never showed and stays ready.
    if (!begun) state = EAdState::READY;
    return begun;
}

void FakeAds::ShowBanner(Callback onShown, Callback onClick) {
    if (_bannerState == EAdState::NOT_READY || _bannerState == EAdState::PREPARING) {
        Log::Error("[FakeAds] ShowBanner failed; not ready");
        return;
    }
    if (_bannerState == EAdState::SHOW_REQUESTED || _bannerState == EAdState::SHOWING) {
        // For a banner already up only the click callback changes; `onShown` is not called again.
        _onBannerClick = std::move(onClick);
        return;
    }
    if (_bannerState != EAdState::READY) return;
    _onBannerClick = std::move(onClick);
    _bannerState = EAdState::SHOWING;
    if (onShown) onShown();
}

void FakeAds::HideBanner() {
    // Ready rather than not ready, so a banner that was shown can return without another
    // `PrepareBanner`.
    _bannerState = EAdState::READY;
}

void FakeAds::OnBannerPressed() {
    if (_bannerState == EAdState::SHOWING && !_isShowingFullScreenAdGUI && _onBannerClick) _onBannerClick();
}

bool FakeAds::BeginFullScreenAdGUI(const std::string& caption, Callback onOpened, Callback onClosed) {
    Log::Info("[FakeAds] BeginFullScreenAdGUI: {}", caption);
    // The two full-screen types have separate states, so one can be ready while the other is
    // showing. This check keeps the second from overwriting the first one's callbacks.
    if (_isShowingFullScreenAdGUI) {
        Log::Error("[FakeAds] BeginFullScreenAdGUI: Already showing full screen ad");
        return false;
    }
    _fullScreenAdGUIText = caption;
    _onFullScreenAdGUIOpened = std::move(onOpened);
    _onFullScreenAdGUIClosed = std::move(onClosed);
    _fullScreenAdGUITimer = kFullScreenAdGUISecs;
    _fullScreenAdGUIOpenedCalled = false;
    _isShowingFullScreenAdGUI = true;
    return true;
}

void FakeAds::EndFullScreenAdGUI() {
    Log::Info("[FakeAds] EndFullScreenAdGUI");
    // Cleared before the callback runs, or a new ad begun from it would be refused as already
    // showing.
    _isShowingFullScreenAdGUI = false;
    Callback closed = std::move(_onFullScreenAdGUIClosed);
    _onFullScreenAdGUIClosed = nullptr;
    if (closed) closed();
}

std::string FakeAds::_pFullScreenAdGUICaption() const {
    if (_fullScreenAdGUITimer <= 0) return _fullScreenAdGUIText;
    return _fullScreenAdGUIText + ": " + NumberText::Fixed(_fullScreenAdGUITimer + 0.999, 0);
}

void FakeAds::OnFullScreenAdGUIPressed() {
    // The overlay closes only after it has been reported opened and its countdown has run out;
    // earlier presses do nothing.
    if (_isShowingFullScreenAdGUI && _fullScreenAdGUIOpenedCalled && _fullScreenAdGUITimer <= 0) EndFullScreenAdGUI();
}

Rect FakeAds::BannerRect(float screenWidth, float screenHeight) const {
    // Pixels with y growing downwards. With a relative height of 0.1 and an aspect ratio of 4, a
    // 1000 by 2000 screen gives a strip 200 high and 800 wide, with its left edge at 100 and its
    // top at 1800, or at 0 for `TOP`.
    const float height = _bannerHeightRelative * screenHeight;
    const float width = _bannerAspectRatio * height;
    const float top = _bannerPos == EBannerPos::TOP ? 0 : screenHeight - height;
    return {(screenWidth - width) / 2, top, width, height};
}

void FakeAds::BlockGameInput(bool block) {
    Log::Info("[FakeAds] BlockGameInput: {}", block);
    // The overlay's one button covers the window and takes every press while it is up, so nothing below it
    // can be reached.
}

void FakeAds::OnUpdate() {
    // Runs on below zero while the overlay waits for its press; from then on only the sign
    // matters.
    if (_isShowingFullScreenAdGUI) _fullScreenAdGUITimer -= Time::UnscaledDelta();
}

void FakeAds::OnLateUpdate() {
    Draw();
}

void FakeAds::Draw() {
    // The first drawing pass with the overlay up opens it.
    if (_isShowingFullScreenAdGUI && !_fullScreenAdGUIOpenedCalled) {
        _fullScreenAdGUIOpenedCalled = true;
        Callback opened = std::move(_onFullScreenAdGUIOpened);
        _onFullScreenAdGUIOpened = nullptr;
        if (opened) opened();
    }
    if (SceneObject* overlay = _overlay.Get()) {
        overlay->SetActive(_isShowingFullScreenAdGUI);
        if (_isShowingFullScreenAdGUI && _overlayLabel) _overlayLabel->SetText(_pFullScreenAdGUICaption());
    }
    if (SceneObject* banner = _banner.Get()) {
        // A full-screen ad hides the banner without touching its state, so the banner returns by
        // itself afterwards.
        const bool show = !_isShowingFullScreenAdGUI && _bannerState == EAdState::SHOWING;
        banner->SetActive(show);
        if (show && _bannerRect && UiSystem::Exists()) {
            const CanvasFrame& frame = UiSystem::Current().Frame();
            const Rect pixels = BannerRect(static_cast<float>(frame.pixelWidth), static_cast<float>(frame.pixelHeight));
            // `a` is the lower left corner and `b` the upper right: the larger pixel y is the
            // lower edge, whereas canvas y grows upwards, which keeps both sizes positive. Working
            // this out in each pass lets the strip follow a change of window size.
            const Vector2 a = frame.ToCanvas({pixels.x, pixels.y + pixels.height});
            const Vector2 b = frame.ToCanvas({pixels.x + pixels.width, pixels.y});
            _bannerRect->SetSizeDelta({b.x - a.x, b.y - a.y});
            _bannerRect->SetAnchoredPosition((a + b) * 0.5f);
        }
    }
}

void FakeAds::BuildViews() {
    SceneObject& root = Object().AddChild("FakeAdsCanvas");
    // The root stays off until the tree is complete, so no half-built view is active.
    root.SetActive(false);
    root.AddComponent<RectTransform>();
    auto& canvas = root.AddComponent<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingLayer(ScreenFacade::kPopupSortingLayer);
    canvas.SetSortingOrder(kOverlaySortingOrder);

    SceneObject& overlay = root.AddChild("FullScreenAd");
    overlay.AddComponent<RectTransform>().SetFillsWindow(true);
    auto& face = overlay.AddComponent<Picture>();
    face.SetColor(theme::kVeil);
    auto& press = overlay.AddComponent<ProjectButton>();
    press._id = "FAKE_AD";
    press.SetTargetGraphic(&face);
    press._OnClick.Subscribe(*this, [this] { OnFullScreenAdGUIPressed(); });
    SceneObject& caption = overlay.AddChild("Caption");
    caption.AddComponent<RectTransform>().SetSizeDelta({1400, 300});
    // A style that is already set is kept; this one only fills the gap.
    if (!_fullScreenAdGUIButtonStyle) {
        _fullScreenAdGUIButtonStyle = theme::Title(100);
        _fullScreenAdGUIButtonStyle->color = theme::kWhite;
    }
    _overlayLabel = &caption.AddComponent<Label>("", *_fullScreenAdGUIButtonStyle);
    // The caption must not catch presses itself, as they are meant for the button beneath it.
    _overlayLabel->SetRaycastTarget(false);
    overlay.SetActive(false);
    _overlay = &overlay;

    SceneObject& banner = root.AddChild("Banner");
    _bannerRect = &banner.AddComponent<RectTransform>();
    auto& strip =
        _bannerTexture.empty() ? banner.AddComponent<Picture>() : banner.AddComponent<Picture>(_bannerTexture);
    if (_bannerTexture.empty()) strip.SetColor(theme::kSky.face);
    auto& click = banner.AddComponent<ProjectButton>();
    click._id = "FAKE_AD_BANNER";
    click.SetTargetGraphic(&strip);
    click._OnClick.Subscribe(*this, [this] { OnBannerPressed(); });
    // Without a texture the strip is a plain colour, so a text marks it as the banner.
    if (_bannerTexture.empty()) {
        SceneObject& text = banner.AddChild("Text");
        text.AddComponent<RectTransform>().SetAnchors({0, 0}, {1, 1});
        text.AddComponent<Label>("BANNER AD", theme::Title(60)).SetRaycastTarget(false);
    }
    banner.SetActive(false);
    _banner = &banner;
    root.SetActive(true);
}
