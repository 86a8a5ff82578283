#include "ads_analytics/ads/house_kit/screen_popup_house_ad.h"

#include "ads_analytics/ads/house_kit/house_ad_kit.h"
#include "platform/base/number_text.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/widgets/label.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/screens/screen_facade.h"
#include "ui/theme/parts.h"

#include <cmath>

bool ScreenPopupHouseAd::Present() {
    ScreenFacade* facade = ScreenFacade::Instance();
    ScreenPopupHouseAd* popup = _pInstance();
    if (!facade || !popup) return false;
    facade->ShowPopupOverlay(popup);
    return true;
}

void ScreenPopupHouseAd::OnShowScreen() {
    ScreenBaseProject<ScreenPopupHouseAd>::OnShowScreen();
    _closing = false;
    _pulse = 0;
    _hadAd = HouseAdKit::Exists() && HouseAdKit::Agent()._pIsShowingAd();
    // The ad's time runs from the moment its card begins to appear.
    if (_hadAd) HouseAdKit::Agent().OnCardShown();
    const bool rewarded = _hadAd && HouseAdKit::Agent()._pIsShowingRewardedVideo();
    if (_txtReward)
        _txtReward->SetText(
            ProjectLocalisationFacade::GetLocalisedText(rewarded ? "HouseAd.Reward" : "HouseAd.FreeToPlay"));
    Refresh();
}

void ScreenPopupHouseAd::OnBtnSkip() {
    if (_closing) return;
    if (HouseAdKit::Exists()) HouseAdKit::Agent().Skip();
    Close();
}

void ScreenPopupHouseAd::Close() {
    if (_closing) return;
    _closing = true;
    ClosePopup();
}

void ScreenPopupHouseAd::OnUpdate() {
    ScreenBaseProject<ScreenPopupHouseAd>::OnUpdate();
    if (!_pIsShowing()) return;
    Refresh();
    // The shared symbol beats, to show where the eye should go.
    _pulse += Time::UnscaledDelta();
    if (SceneObject* shared = _sceneObjectShared.Get()) {
        const float scale = 1 + 0.08f * std::sin(_pulse * 6.0f);
        shared->SetLocalScale({scale, scale, 1});
    }
    if (_hadAd && !_closing && !(HouseAdKit::Exists() && HouseAdKit::Agent()._pIsShowingAd())) Close();
}

void ScreenPopupHouseAd::Refresh() {
    const bool running = _hadAd && HouseAdKit::Exists() && HouseAdKit::Agent()._pIsShowingAd();
    // Once its ad is over the card leaves with the count and the bar it ended at, rather than start them again from
    // the full length as it goes.
    if (_hadAd && !running) return;
    const float left = running ? HouseAdKit::Agent()._pSecondsLeft() : HouseAdKit::AD_LENGTH_SECS;
    if (_progress) _progress->Set(running ? 1 - HouseAdKit::Agent()._pShowProgress() : 1);
    if (_txtTimer) _txtTimer->SetText(NumberText::Format(static_cast<std::int64_t>(std::ceil(left))));
}
