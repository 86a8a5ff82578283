#pragma once
// One show pipeline for one placement (or one ad type): it turns a network's asynchronous reports into the state of
// the placement's ad and into exactly one result per show. An adapter fills in the hooks that call its network
// (`_pAdReady`, `_pPrepareAd`, `_pShowAd`) and feeds the network's reports into `OnReady`, `OnShown` and the rest.
//
//     auto controller = std::make_unique<RewardVideoAdController>();
//     controller->_pAdReady = [this](const std::optional<std::string>&) { return _kit.IsReady(); };
//     controller->_pShowAd = [this](const std::optional<std::string>& id) { _kit.Show(id); };
//     controller->ShowAd("daily_spin", [](EAdResult result) { ... });
//
// A placement id of none always means the placement being processed. Reports that name another placement are
// logged and change nothing.
#include "ads_analytics/ads/ad_types.h"
#include "ads_analytics/ads/rewarded_ad_result_handler.h"
#include "platform/base/event.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

using PlacementId = std::optional<std::string>;

class AdControllerBase {
public:
    static constexpr std::string_view LOG_TAG = "[AdController] ";

    AdControllerBase() = default;
    explicit AdControllerBase(std::string placementID) : _specificPlacementID(std::move(placementID)) {}
    virtual ~AdControllerBase() = default;

    std::function<bool(const PlacementId&)> _pAdReady;
    std::function<void(const PlacementId&)> _pPrepareAd;
    std::function<void(const PlacementId&)> _pShowAd;

    virtual EAdType _pAdType() const = 0;
    PlacementId _pCurrentPlacementID() const {
        return _specificPlacementID ? _specificPlacementID : _currentPlacementID;
    }
    void _pCurrentPlacementID(const PlacementId& id);
    EAdResult _pCompletedResult() const { return _wasClicked ? EAdResult::OK_CLICKED : EAdResult::OK_COMPLETED; }

    EAdState GetAdState(const PlacementId& placementID);
    void PrepareAd(const PlacementId& placementID) { PrepareAd(placementID, false); }
    void ShowAd(const PlacementId& placementID, DAdResultCallback onResult);
    void OnReady(const PlacementId& placementID);
    void OnShown(const PlacementId& placementID);
    void OnClicked(const PlacementId& placementID);
    void OnError(const PlacementId& placementID, const std::string& errorMessage, EAdResult errorCode);
    void ResetEvents();

    static void SetPrepareOnShowIfNotReady(bool value);
    static bool _sPrepareOnShowIfNotReady;

protected:
    virtual void OnCurrentPlacementError(EAdResult /*errorResult*/) {}
    virtual void OnPreShowAd() {}
    virtual void OnResetEvents() { _pOnNextResult.clear(); }

    // True when the report is for the placement being processed; otherwise logs it as an error of this show.
    bool CheckReport(const PlacementId& placementID, const char* reportName);
    void OnResult(EAdResult result);
    void SetState(EAdState state);
    void SetReadyOrNot();
    void ShowCurrentPlacement();
    void PrepareAd(const PlacementId& placementID, bool isPrepareOnShowCall);

    PlacementId _specificPlacementID;
    PlacementId _currentPlacementID;
    EAdState _currentPlacementState = EAdState::NOT_READY;
    bool _isShowAdOnReady = false;
    bool _wasClicked = false;
    // Receivers of the next result, in the order they came.
    std::vector<DAdResultCallback> _pOnNextResult;
};

class InterstitialAdController : public AdControllerBase {
public:
    using AdControllerBase::AdControllerBase;
    EAdType _pAdType() const override { return EAdType::INTERSTITIAL; }
    void OnClosed(const PlacementId& placementID);
};

class BannerAdController : public AdControllerBase {
public:
    using AdControllerBase::AdControllerBase;
    EAdType _pAdType() const override { return EAdType::BANNER; }
    std::function<void(const PlacementId&)> _pHideBanner;
    void HideBanner(const PlacementId& placementID);
};

class RewardedAdControllerBase : public AdControllerBase {
public:
    RewardedAdControllerBase(bool isFullScreen) : _rewardedAdResultHandler(isFullScreen) {}
    RewardedAdControllerBase(bool isFullScreen, std::string placementID)
        : AdControllerBase(std::move(placementID)), _rewardedAdResultHandler(isFullScreen) {}
    EAdType _pAdType() const override { return _pRewardedAdType(); }
    virtual EAdType _pRewardedAdType() const = 0;
    void OnClosed(const PlacementId& placementID);
    void OnCompleted(const PlacementId& placementID);
    RewardedAdResultHandler& _pResultHandler() { return _rewardedAdResultHandler; }

protected:
    void OnPreShowAd() override;
    void OnResetEvents() override;
    void OnCurrentPlacementError(EAdResult errorResult) override;
    RewardedAdResultHandler _rewardedAdResultHandler;
};

class RewardVideoAdController : public RewardedAdControllerBase {
public:
    RewardVideoAdController() : RewardedAdControllerBase(true) {}
    explicit RewardVideoAdController(std::string placementID)
        : RewardedAdControllerBase(true, std::move(placementID)) {}
    EAdType _pRewardedAdType() const override { return EAdType::REWARD_VIDEO; }
};

class RewardBannerAdController : public RewardedAdControllerBase {
public:
    RewardBannerAdController() : RewardedAdControllerBase(false) {}
    explicit RewardBannerAdController(std::string placementID)
        : RewardedAdControllerBase(false, std::move(placementID)) {}
    EAdType _pRewardedAdType() const override { return EAdType::REWARD_BANNER; }
};
