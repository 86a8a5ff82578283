#include "flow/dialogs/screen_popup_rate_app.h"

#include "ads_analytics/analytics/analytics_event_data.h"
#include "ads_analytics/analytics/project/project_analytics_facade.h"
#include "content/profile/controller_player_profile.h"
#include "services/review/in_app_review_facade.h"
#include "ui/screens/screen_facade.h"

namespace {

void SendHavingFun(const char* answer) {
    ProjectAnalyticsFacade::SendCustomEvent("HavingFun", AnalyticsEventData{{"Answer", std::string(answer)}});
}

}  // namespace

void ScreenPopupHavingFun::OnBtnYes() {
    if (!IsPopupInteractable()) return;
    SendHavingFun("YES");
    ControllerPlayerProfile::_pHavingFun(true);
    ClosePopup([] {
        if (ScreenFacade* facade = ScreenFacade::Instance(); facade && ScreenPopupRateApp::_pInstance())
            facade->ShowPopupOverlay(ScreenPopupRateApp::_pInstance());
    });
}

void ScreenPopupHavingFun::OnBtnNo() {
    if (!IsPopupInteractable()) return;
    SendHavingFun("NO");
    ClosePopup();
}

void ScreenPopupHavingFun::OnBtnClose() {
    if (!IsPopupInteractable()) return;
    SendHavingFun("DISMISSED");
    ClosePopup();
}

void ScreenPopupRateApp::OnBtnYes() {
    if (!IsPopupInteractable()) return;
    // Whatever the store answers, the player has been asked: the flow is over for good.
    InAppReviewFacade::CheckRequestReview(
        [](InAppReviewFacade::EReviewResult) { ControllerPlayerProfile::_pAppRated(true); });
    ClosePopup();
}

void ScreenPopupRateApp::OnBtnNo() {
    if (IsPopupInteractable()) ClosePopup();
}

void ScreenPopupRateApp::OnBtnClose() {
    if (IsPopupInteractable()) ClosePopup();
}
