#pragma once
// The game's own ad network: a kit with the calls and events of an ads mediation service that always has an ad to
// show, the house ad. A house ad is a card about the game that covers the screen for five seconds
// (`ScreenPopupHouseAd` draws it); it can be skipped at any moment, and a skipped rewarded video earns nothing.
// Ads load after a short wait, as a network's would, and every report comes as an event, on a later frame than the
// call that caused it, in the order a real network raises them:
//
//     rewarded video:  opened, impression, started ... ended, rewarded, closed   (skipped: opened ... closed)
//     interstitial:    opened, show succeeded, impression ... closed
//
//     HouseAdKit& kit = HouseAdKit::Agent();
//     kit._OnRewardedVideoRewarded.Subscribe(*this, [this](const std::string& placement) { ... });
//     kit.Init("", {"rewarded_video"});
//     if (kit.IsRewardedVideoAvailable()) kit.ShowRewardedVideo("daily_spin");
//
// The kit lives on an object of its own, kept across scenes, made by the first call to `Agent`.
#include "platform/base/event.h"
#include "platform/scene/app_listener.h"
#include "platform/scene/component.h"

#include <optional>
#include <string>
#include <vector>

class HouseAdKit : public Component, public AppListener {
public:
    static constexpr std::string_view LOG_TAG = "[HouseAdKit] ";
    // The ad-unit names the kit knows.
    static constexpr std::string_view AD_UNIT_INTERSTITIAL = "interstitial";
    static constexpr std::string_view AD_UNIT_BANNER = "banner";
    static constexpr std::string_view AD_UNIT_REWARDED_VIDEO = "rewarded_video";
    // How long a house ad runs, how long one takes to load, and how long initialisation takes.
    static constexpr float AD_LENGTH_SECS = 5;
    static constexpr float LOAD_TIME_SECS = 0.5f;
    static constexpr float INIT_TIME_SECS = 0.25f;

    enum class BannerSize { BANNER, LARGE, RECTANGLE, SMART };
    enum class BannerPosition { TOP, BOTTOM };

    // What the kit tells of one impression. House ads earn nothing, so no revenue is given.
    struct ImpressionData {
        std::string adNetwork = "house";
        std::string adUnit;
        std::string instanceName = "house_card";
        std::optional<double> revenue;
        std::string ToString() const;
    };

    // The one agent; made on first use.
    static HouseAdKit& Agent();
    static bool Exists();

    // --- Calls ---
    void SetConsent(bool consent) { _consent = consent; }
    void SetManualLoadRewardedVideo(bool manual) { _manualLoadRewardedVideo = manual; }
    void Init(const std::string& appKey, const std::vector<std::string>& adUnits);
    void SetAdaptersDebug(bool enabled) { _adaptersDebug = enabled; }
    void ValidateIntegration();
    void SetMetaData(const std::string& key, const std::string& value);
    bool IsInterstitialReady() const { return _interstitialReady; }
    void LoadInterstitial();
    void ShowInterstitial(const std::optional<std::string>& placementName);
    bool IsRewardedVideoAvailable() const { return _rewardedVideoReady; }
    void LoadRewardedVideo();
    void ShowRewardedVideo(const std::optional<std::string>& placementName);
    void LoadBanner(BannerSize size, BannerPosition position);
    void DisplayBanner();
    void HideBanner();
    void OnApplicationPause(bool paused) { _paused = paused; }

    // --- The ad on screen: what the card shows and the skip button it holds ---
    bool _pIsShowingAd() const { return _showing.has_value(); }
    bool _pIsShowingRewardedVideo() const { return _showing && _showing->rewarded; }
    // 0 when the ad begins, 1 when it has run its length.
    float _pShowProgress() const;
    float _pSecondsLeft() const;
    // The player closed the card before its end: a rewarded video pays nothing.
    void Skip();
    // The card has appeared on screen; the ad's time runs from here.
    void OnCardShown();
    bool _pIsBannerShowing() const { return _bannerShowing; }

    // --- What the kit was told, for whoever needs to know ---
    bool _pIsInitialised() const { return _initialised; }
    const std::string& _pAppKey() const { return _appKey; }
    std::optional<bool> _pConsent() const { return _consent; }
    bool _pIsManualLoadRewardedVideo() const { return _manualLoadRewardedVideo; }
    const std::vector<std::pair<std::string, std::string>>& _pMetaData() const { return _metaData; }

    // --- Events ---
    Event<> _OnInitializationCompleted;
    Event<> _OnInterstitialReady;
    Event<std::string> _OnInterstitialLoadFailed;
    Event<> _OnInterstitialOpened;
    Event<> _OnInterstitialShowSucceeded;
    Event<std::string> _OnInterstitialShowFailed;
    Event<> _OnInterstitialClicked;
    Event<> _OnInterstitialClosed;
    Event<> _OnBannerLoaded;
    Event<std::string> _OnBannerLoadFailed;
    Event<> _OnBannerClicked;
    Event<> _OnBannerScreenPresented;
    Event<> _OnBannerScreenDismissed;
    Event<> _OnBannerLeftApplication;
    Event<> _OnRewardedVideoOpened;
    Event<> _OnRewardedVideoClosed;
    Event<bool> _OnRewardedVideoAvailabilityChanged;
    Event<> _OnRewardedVideoReady;
    Event<std::string> _OnRewardedVideoLoadFailed;
    Event<> _OnRewardedVideoStarted;
    Event<> _OnRewardedVideoEnded;
    Event<std::string> _OnRewardedVideoClicked;
    Event<std::string> _OnRewardedVideoRewarded;
    Event<std::string> _OnRewardedVideoShowFailed;
    Event<ImpressionData> _OnImpressionDataReady;

    // Who puts the card on screen; none (in tests) runs the ad with nothing drawn. It answers false when it cannot.
    static void SetCardPresenter(std::function<bool()> present);

protected:
    void OnUpdate() override;
    void OnDestroy() override;
    void OnAppPause(bool paused) override { _paused = paused; }

private:
    struct Showing {
        bool rewarded = false;
        std::string placement;
        bool onScreen = false;
        float elapsed = 0;
        bool skipped = false;
    };
    struct Pending {
        float wait = 0;
        std::function<void()> call;
    };

    void Later(float seconds, std::function<void()> call);
    void BeginShow(bool rewarded, const std::optional<std::string>& placementName);
    void Finish();
    bool HasUnit(std::string_view unit) const;

    bool _initialised = false, _initialising = false;
    std::string _appKey;
    std::vector<std::string> _adUnits;
    std::optional<bool> _consent;
    bool _manualLoadRewardedVideo = false;
    bool _adaptersDebug = false;
    bool _paused = false;
    std::vector<std::pair<std::string, std::string>> _metaData;
    bool _interstitialReady = false, _interstitialLoading = false;
    bool _rewardedVideoReady = false, _rewardedVideoLoading = false;
    bool _bannerLoaded = false, _bannerShowing = false;
    std::optional<Showing> _showing;
    std::vector<Pending> _pending;
};
