/*
 * Runs the offer from its first showing to the answer the round receives. Configure picks the mode
 * and zeroes the video count, and UpdateCentrePanels then redraws the popup from those two values
 * and the GameData figures. A button press ends in OnBtnClose or Continue, which record the result
 * before closing; OnScreenExitComplete passes it to _onAnswered once the popup is gone. Configure
 * has to run before each new offer, since OnShowScreen clears the previous answer but neither the
 * mode nor the videos watched.
 */
#include "features/keep_playing/screen_popup_keep_playing.h"

#include "ads_analytics/ads/ad_facade.h"
#include "ads_analytics/ads/project_ad_facade.h"
#include "content/config/game_data.h"
#include "core/text/placeholders.h"
#include "flow/game_flow/round_hooks.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/project_button.h"

namespace {

// A label the layout has not set reads as empty text, so the text getters below can be called
// before the layout is built.
std::string LabelText(const Label* label) {
    return label ? label->Text() : std::string();
}

}  // namespace

bool ScreenPopupKeepPlaying::_pKeepPlaying() {
    return _pInstance() && _pInstance()->_keepPlaying;
}
// Without an instance this gives 3, the same as the member's initial value. Declining leaves the
// amount of an earlier continuation in place, so the number means something only when
// _pKeepPlaying() is true.
int ScreenPopupKeepPlaying::_pKeepPlayingAmount() {
    return _pInstance() ? _pInstance()->_keepPlayingAmount : 3;
}
bool ScreenPopupKeepPlaying::_pKeepPlayingUsedAds() {
    return _pInstance() && _pInstance()->_keepPlayingUsedAds;
}

// Leaves _keepPlaying alone: the last answer stays readable until the popup is shown again.
void ScreenPopupKeepPlaying::Configure(eKeepPlayingMode mode, bool firstAttempt) {
    _mode = mode;
    _firstAttempt = firstAttempt;
    _adsWatched = 0;
    _keepPlayingUsedAds = false;
    UpdateCentrePanels();
}

// What the coins buy, in the mode's own unit: a percentage of health for ENERGY, seconds for TIME
// and a number of matches otherwise.
int ScreenPopupKeepPlaying::ForCoinsValue() const {
    switch (_mode) {
        case eKeepPlayingMode::ENERGY: return GameData::_pKeepPlayingHealthIncrease();
        case eKeepPlayingMode::TIME: return GameData::_pKeepPlayingTimeIncrease();
        default: return GameData::_pKeepPlayingMatchesReduction();
    }
}

// The worth of a single video; callers multiply it by the videos watched.
int ScreenPopupKeepPlaying::PerVideoValue() const {
    switch (_mode) {
        case eKeepPlayingMode::ENERGY: return GameData::_pKeepPlayingHealthIncreaseAd();
        case eKeepPlayingMode::TIME: return GameData::_pKeepPlayingTimeIncreaseAd();
        default: return GameData::_pKeepPlayingMatchesReductionAd();
    }
}

int ScreenPopupKeepPlaying::CoinCost() const {
    switch (_mode) {
        case eKeepPlayingMode::ENERGY: return GameData::_pKeepPlayingHealthCost();
        case eKeepPlayingMode::TIME: return GameData::_pKeepPlayingTimeCost();
        default: return GameData::_pKeepPlayingMatchesCost();
    }
}

// Returns a reference to the pointer itself, because BuildLayout assigns through it to fill the
// slot of each mode in its loop.
Label*& ScreenPopupKeepPlaying::CoinsText(eKeepPlayingMode mode) {
    switch (mode) {
        case eKeepPlayingMode::ENERGY: return _txtEnergyCoins;
        case eKeepPlayingMode::TIME: return _txtTimeCoins;
        default: return _txtMatchesCoins;
    }
}

Label*& ScreenPopupKeepPlaying::AdText(eKeepPlayingMode mode) {
    switch (mode) {
        case eKeepPlayingMode::ENERGY: return _txtEnergyAd;
        case eKeepPlayingMode::TIME: return _txtTimeAd;
        default: return _txtMatchesAd;
    }
}

Label* ScreenPopupKeepPlaying::CoinsText() const {
    return _mode == eKeepPlayingMode::ENERGY ? _txtEnergyCoins
           : _mode == eKeepPlayingMode::TIME ? _txtTimeCoins
                                             : _txtMatchesCoins;
}

Label* ScreenPopupKeepPlaying::AdText() const {
    return _mode == eKeepPlayingMode::ENERGY ? _txtEnergyAd
           : _mode == eKeepPlayingMode::TIME ? _txtTimeAd
                                             : _txtMatchesAd;
}

void ScreenPopupKeepPlaying::UpdateCentrePanels() {
    const int n = _adsWatched;
    const int m = GameData::_pKeepPlayingMaxAds();
    // Before the first video the card shows what one would give, as multiplying by zero would
    // offer nothing; from the second on it shows the running total. With 5 per video, counts of 0,
    // 1, 2 and 3 read 5, 5, 10 and 15. From the first video on this equals what OnBtnPlay grants.
    const int a = PerVideoValue() * (n >= 2 ? n : 1);
    for (int i = 0; i < 3; ++i) {
        // The panels are indexed by the mode's number. The coins card goes after the first video,
        // while the video card stays to show what has been earned.
        const bool mine = i == EnumInt(_mode);
        if (_panels[i].coins) _panels[i].coins->SetActive(mine && n == 0);
        if (_panels[i].ad) _panels[i].ad->SetActive(mine);
    }
    if (_txtTitle)
        _txtTitle->SetText(Text(n > 0 ? "ScreenPopupKeepPlaying.RewardsCollected" : "ScreenPopupKeepPlaying.Title"));
    // Both tables are indexed by the mode's number, so their order has to follow the enum:
    // matches, energy, time.
    static constexpr const char* kDescriptions[] = {"ScreenPopupKeepPlaying.MatchesDescription",
                                                    "ScreenPopupKeepPlaying.HealthDescription",
                                                    "ScreenPopupKeepPlaying.TimeDescription"};
    static constexpr const char* kWatchAnother[] = {"ScreenPopupKeepPlaying.WatchAnotherAdMatches",
                                                    "ScreenPopupKeepPlaying.WatchAnotherAdHealth",
                                                    "ScreenPopupKeepPlaying.WatchAnotherAdTime"};
    const int mode = EnumInt(_mode);
    // With a maximum of 3, a count of 0 shows the mode's offer, 1 and 2 invite another video, and
    // 3 says the maximum is reached.
    if (_txtDescription)
        _txtDescription->SetText(Text(n == 0  ? kDescriptions[mode]
                                      : n < m ? kWatchAnother[mode]
                                              : "ScreenPopupKeepPlaying.MaximumAdsWatched"));
    Label* const coinsText = CoinsText();
    Label* const adText = AdText();
    const std::string forCoins = std::to_string(ForCoinsValue());
    const std::string perVideo = std::to_string(a);
    // Matches need a translated sentence, with a singular form for a video total of 1. The other
    // modes are bare figures such as "+20%" for energy or "+15" for time.
    if (_mode == eKeepPlayingMode::MATCHES) {
        if (coinsText) coinsText->SetText(Replace(Text("ScreenPopupKeepPlaying.MatchesLine2"), "{0}", forCoins));
        if (adText)
            adText->SetText(
                Replace(Text(a == 1 ? "ScreenPopupKeepPlaying.MatchesLine2S" : "ScreenPopupKeepPlaying.MatchesLine2"),
                        "{0}", perVideo));
    } else {
        const std::string unit = _mode == eKeepPlayingMode::ENERGY ? "%" : "";
        if (coinsText) coinsText->SetText("+" + forCoins + unit);
        if (adText) adText->SetText("+" + perVideo + unit);
    }
    if (_btnPlayCoins) _btnPlayCoins->SetCoinCost(CoinCost(), false);
    // The first watched video commits the player to the video route: the coins and close buttons
    // give way to Play, so the close button cannot throw away what was earned. Another video stays
    // on offer while the count is below the maximum.
    if (_btnPlayCoins) _btnPlayCoins->Object().SetActive(n == 0);
    if (_btnClose) _btnClose->Object().SetActive(n == 0);
    if (_btnPlay) _btnPlay->Object().SetActive(n > 0);
    if (_btnWatchAd) _btnWatchAd->Object().SetActive(n < m);
    // With a maximum of 1 there is nothing to count, as that one video ends the offer by itself.
    if (_txtAdsWatched) _txtAdsWatched->SetText(m >= 2 ? std::to_string(n) + "/" + std::to_string(m) : "");
    if (_goAdsWatched) _goAdsWatched->SetActive(m >= 2);
}

void ScreenPopupKeepPlaying::OnShowScreen() {
    ScreenBaseProject<ScreenPopupKeepPlaying>::OnShowScreen();
    // Clearing the answer keeps an earlier yes from being read as this round's, and clearing
    // _answered lets this showing report its own result.
    _keepPlaying = _isWatchingAd = _answered = false;
    UpdateCentrePanels();
    // On a first attempt she stands to the left, where the layout put her, leaving room for the
    // speech bubble on her right. Later she stands at 100 without it. Her height is kept.
    if (_rectTransTamsi)
        _rectTransTamsi->SetAnchoredPosition({_firstAttempt ? -183.0f : 100.0f, _rectTransTamsi->AnchoredPosition().y});
    if (_speech) _speech->SetActive(_firstAttempt);
    StartRoutine(CoinsToFront());
}

Routine ScreenPopupKeepPlaying::CoinsToFront() {
    // The round's coins come up beside the offer, where the player sees what a continuation costs.
    co_await EndOfFrame();
    RoundHooks::Get().bringCoinsToFront(std::nullopt);
    // Their place is read once the panel has sprung in and been laid out: before that the corner stands
    // elsewhere and the coins would cover the offer's text.
    co_await Until([this] { return IsPopupInteractable() || _pIsPopupExitingOrClosed(); });
    co_await NextFrame();
    // The wait above also ends when the popup starts to leave. By then the coins may have been
    // sent back, and placing them now would bring them forward again.
    if (_rectTransCoinBalance && !_pIsPopupExitingOrClosed())
        RoundHooks::Get().bringCoinsToFront(_rectTransCoinBalance->WorldBounds().Center());
}

void ScreenPopupKeepPlaying::SendCoinsBack() {
    RoundHooks::Get().pushCoinsBack(true);
}

void ScreenPopupKeepPlaying::OnUpdate() {
    ScreenBaseProject<ScreenPopupKeepPlaying>::OnUpdate();
    // Asked again on every update, because a video can become ready or stop being so while the
    // popup is open.
    if (_btnWatchAd) _btnWatchAd->_pInteractable(AdFacade::IsPlacementReady(AD_ID));
}

void ScreenPopupKeepPlaying::OnBtnClose() {
    if (!IsPopupInteractable()) return;
    _keepPlaying = false;
    SendCoinsBack();
    ClosePopup();
}

void ScreenPopupKeepPlaying::OnBtnPlayCoins() {
    if (!IsPopupInteractable()) return;
    // The press is accepted: the continuation's price is taken now, and only now.
    if (_btnPlayCoins) _btnPlayCoins->AcceptCoinSpend();
    Continue(false, ForCoinsValue());
}

void ScreenPopupKeepPlaying::OnBtnPlay() {
    if (!IsPopupInteractable()) return;
    Continue(true, PerVideoValue() * _adsWatched);
}

// Shared end of the coins and video routes. The result is stored before ClosePopup because the
// exit reads these fields to answer the round.
void ScreenPopupKeepPlaying::Continue(bool usedAds, int amount) {
    _keepPlaying = true;
    _keepPlayingUsedAds = usedAds;
    _keepPlayingAmount = amount;
    SendCoinsBack();
    ClosePopup();
}

void ScreenPopupKeepPlaying::OnBtnWatchAd() {
    // The flag keeps a second press from requesting another video while one is still outstanding.
    if (!IsPopupInteractable() || _isWatchingAd) return;
    _isWatchingAd = true;
    // The callback can arrive after the popup has gone, so it holds a Ref and checks it instead of
    // capturing this.
    Ref<ScreenPopupKeepPlaying> self(this);
    ProjectAdFacade::ShowRewardVideoAd(AD_ID, [self](bool reward) {
        ScreenPopupKeepPlaying* popup = self.Get();
        if (!popup) return;
        // Cleared before the reward is checked, so that after an unfinished video the button works
        // again.
        popup->_isWatchingAd = false;
        if (!reward) return;
        ++popup->_adsWatched;
        // When more than one video is allowed the player chooses between another and Play;
        // otherwise the round goes on at once with what the video gave.
        if (GameData::_pKeepPlayingMaxAds() > 1)
            popup->UpdateCentrePanels();
        else
            popup->Continue(true, popup->PerVideoValue() * popup->_adsWatched);
    });
}

void ScreenPopupKeepPlaying::OnScreenExitComplete() {
    ScreenBaseProject<ScreenPopupKeepPlaying>::OnScreenExitComplete();
    // One answer per showing. The flag is set before the callback runs, so an exit completing
    // again from inside it cannot answer twice. A popup that leaves without a choice reports
    // keepPlaying as false.
    if (_answered) return;
    _answered = true;
    if (_onAnswered) _onAnswered(_keepPlaying, _keepPlayingAmount, _keepPlayingUsedAds);
}

std::string ScreenPopupKeepPlaying::TitleText() const {
    return LabelText(_txtTitle);
}
std::string ScreenPopupKeepPlaying::DescriptionText() const {
    return LabelText(_txtDescription);
}
std::string ScreenPopupKeepPlaying::AdAmountText() const {
    return LabelText(AdText());
}
std::string ScreenPopupKeepPlaying::CoinsAmountText() const {
    return LabelText(CoinsText());
}
std::string ScreenPopupKeepPlaying::AdsWatchedText() const {
    return LabelText(_txtAdsWatched);
}
