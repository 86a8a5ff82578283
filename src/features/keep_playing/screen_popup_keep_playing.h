#pragma once
// The offer to carry on a story round the player has just lost, for coins or for rewarded videos. A regular level
// sells fewer opponent matches, a boss level health back, a timed or survival level seconds on the clock. The
// popup only collects the choice; the round reads it once the popup has gone:
//
//     popup->Configure(ScreenPopupKeepPlaying::eKeepPlayingMode::MATCHES, attempts == 1);
//     ScreenFacade::Instance()->ShowPopupOverlay(popup);
//     ...
//     if (ScreenPopupKeepPlaying::_pKeepPlaying()) Continue(ScreenPopupKeepPlaying::_pKeepPlayingAmount());
//
// The coins are taken only when the play-for-coins press is accepted; a video that is not watched to the end
// gives nothing and costs nothing.
#include "platform/base/enum.h"
#include "ui/screens/screen_base_project.h"

#include <functional>
#include <string>

class Label;
class ProjectButton;
class RectTransform;
class SceneObject;

class ScreenPopupKeepPlaying : public ScreenBaseProject<ScreenPopupKeepPlaying> {
public:
    static constexpr const char* AD_ID = "keep_playing_popup";
    QUIBBO_NESTED_ENUM(eKeepPlayingMode, int, MATCHES = 0, ENERGY = 1, TIME = 2)

    void Configure(eKeepPlayingMode mode, bool firstAttempt);

    // --- The results, read once the popup no longer shows ---
    static bool _pKeepPlaying();
    static int _pKeepPlayingAmount();
    static bool _pKeepPlayingUsedAds();
    // Called once the popup has gone, with the three results; the round listens.
    std::function<void(bool keepPlaying, int amount, bool usedAds)> _onAnswered;

    // --- Bound to the layout ---
    void OnBtnClose();
    void OnBtnPlayCoins();
    void OnBtnPlay();
    void OnBtnWatchAd();

    eKeepPlayingMode _pMode() const { return _mode; }
    int _pAdsWatched() const { return _adsWatched; }
    std::string TitleText() const;
    std::string DescriptionText() const;
    std::string AdAmountText() const;
    std::string CoinsAmountText() const;
    std::string AdsWatchedText() const;

    void BuildLayout();

protected:
    void OnShowScreen() override;
    void OnUpdate() override;
    void OnScreenExitComplete() override;

private:
    Routine CoinsToFront();
    void SendCoinsBack();
    struct Panels {
        SceneObject* coins = nullptr;
        SceneObject* ad = nullptr;
    };
    // The amount texts of a mode's coins and video panels; without a mode, those of the current one.
    Label*& CoinsText(eKeepPlayingMode mode);
    Label*& AdText(eKeepPlayingMode mode);
    Label* CoinsText() const;
    Label* AdText() const;

    void UpdateCentrePanels();
    void Continue(bool usedAds, int amount);
    int ForCoinsValue() const;
    int PerVideoValue() const;
    int CoinCost() const;

    eKeepPlayingMode _mode = eKeepPlayingMode::MATCHES;
    bool _firstAttempt = true;
    bool _keepPlaying = false;
    int _keepPlayingAmount = 3;
    int _adsWatched = 0;
    bool _isWatchingAd = false;
    bool _keepPlayingUsedAds = false;
    bool _answered = false;

    // Set by the layout.
    RectTransform* _rectTransTamsi = nullptr;
    SceneObject* _speech = nullptr;
    Panels _panels[3];
    Label* _txtMatchesCoins = nullptr;
    Label* _txtMatchesAd = nullptr;
    Label* _txtEnergyCoins = nullptr;
    Label* _txtEnergyAd = nullptr;
    Label* _txtTimeCoins = nullptr;
    Label* _txtTimeAd = nullptr;
    Label* _txtTitle = nullptr;
    Label* _txtDescription = nullptr;
    ProjectButton* _btnPlay = nullptr;
    ProjectButton* _btnPlayCoins = nullptr;
    ProjectButton* _btnWatchAd = nullptr;
    ProjectButton* _btnClose = nullptr;
    Label* _txtAdsWatched = nullptr;
    // The counter's line, its caption and the count, shown only while there is a count.
    SceneObject* _goAdsWatched = nullptr;
    RectTransform* _rectTransCoinBalance = nullptr;
};
