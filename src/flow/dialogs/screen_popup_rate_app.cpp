/*
 * Handles the buttons of both questions, ignoring presses while the popup is not interactable. The
 * first question reports each answer to analytics, and its yes is saved in the profile and leads
 * to the second, whose yes requests a review.
 */
#include "flow/dialogs/screen_popup_rate_app.h"

#include "ads_analytics/analytics/project/project_analytics_facade.h"
#include "content/profile/controller_player_profile.h"
#include "services/review/in_app_review_facade.h"
#include "ui/screens/screen_facade.h"

void ScreenPopupHavingFun::OnBtnYes() {
    if (!IsPopupInteractable()) return;
    ProjectAnalyticsFacade::OnHavingFun("YES");
    ControllerPlayerProfile::_pHavingFun(true);
    // The second question opens from the close callback, so the two popups follow one another.
    ClosePopup([] {
        if (ScreenFacade* facade = ScreenFacade::Instance(); facade && ScreenPopupRateApp::_pInstance())
            facade->ShowPopupOverlay(ScreenPopupRateApp::_pInstance());
    });
}

void ScreenPopupHavingFun::OnBtnNo() {
    if (!IsPopupInteractable()) return;
    ProjectAnalyticsFacade::OnHavingFun("NO");
    ClosePopup();
}

void ScreenPopupHavingFun::OnBtnClose() {
    if (!IsPopupInteractable()) return;
    ProjectAnalyticsFacade::OnHavingFun("DISMISSED");
    ClosePopup();
}

void ScreenPopupRateApp::OnBtnYes() {
    if (!IsPopupInteractable()) return;
    // Whatever the store answers, the player has been asked: the flow is over for good.
    InAppReviewFacade::CheckRequestReview(
        [](InAppReviewFacade::EReviewResult) { ControllerPlayerProfile::_pAppRated(true); });
    // Closes without waiting for the review's callback, which uses nothing of this popup.
    ClosePopup();
}

// Unlike a yes, a no leaves _pAppRated as it was.
void ScreenPopupRateApp::OnBtnNo() {
    if (IsPopupInteractable()) ClosePopup();
}

void ScreenPopupRateApp::OnBtnClose() {
    if (IsPopupInteractable()) ClosePopup();
}
