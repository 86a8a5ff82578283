#pragma once
// An on-screen imitation of a store's review prompt, for trying the rate-the-app journey by hand: an offer page
// ("REVIEW APP?" with YES, NO and NEVER) and, after YES, a review page ("DUMMY REVIEW" with END). The answer to the
// offer is kept in the settings store under "IARSD_LOR"; once it is NEVER every later request is denied at once,
// across runs, until `ResetLastOfferResponse`. The game never creates it.
#include "platform/base/enum.h"
#include "platform/base/ref.h"
#include "platform/scene/component.h"
#include "services/review/in_app_review_facade.h"
#include "storage/prefs/player_prefs_value.h"

#include <memory>
#include <string>
#include <vector>

class VornDebugMenu;

class InAppReviewSystem_Dummy : public InAppReviewFacade::IReviewSystem {
public:
    QUIBBO_NESTED_ENUM(EReviewFlowState, int, NULL_ = 0, OFFER = 1, REVIEW = 2)
    QUIBBO_NESTED_ENUM(EOfferResponse, int, NULL_ = 0, YES = 1, NO = 2, NEVER = 3)
    static constexpr std::string_view LAST_OFFER_RESPONSE_KEY = "IARSD_LOR";

    void Initialize() override;
    void CheckRequestReview(InAppReviewFacade::DOnReviewResult onResult) override { CheckBeginReviewFlow(onResult); }

    // The page's buttons.
    void OnOfferAnswered(EOfferResponse response);
    void OnReviewEnded() { EndReviewFlow(InAppReviewFacade::EReviewResult::OK_REVIEW_COMPLETE); }

    EReviewFlowState _pState() const { return _state; }
    EOfferResponse _pLastOfferResponse() { return static_cast<EOfferResponse>(_lastOfferResponse._pValue()); }
    void ResetLastOfferResponse() { _lastOfferResponse.Delete(); }
    // "Offer Response: " and the saved answer's name, for a developer page.
    std::string DebugInfoText();
    // The page "DUMMY IN-APP REVIEW" on that line, with "Reset Offer Response"; it must not outlive this system.
    std::shared_ptr<VornDebugMenu> CreateDebugMenu();

    // The page on screen, rebuilt whenever the flow's state changes.
    class ImmediateGuiProvider : public Component {
    public:
        InAppReviewSystem_Dummy* _system = nullptr;

    protected:
        void OnUpdate() override;

    private:
        void Build();
        EReviewFlowState _shown = EReviewFlowState::NULL_;
        Ref<SceneObject> _page;
    };

private:
    void CheckBeginReviewFlow(InAppReviewFacade::DOnReviewResult onResult);
    void BeginReviewFlow(InAppReviewFacade::DOnReviewResult onResult);
    void EndReviewFlow(InAppReviewFacade::EReviewResult result);

    EReviewFlowState _state = EReviewFlowState::NULL_;
    InAppReviewFacade::DOnReviewResult _onResult;
    PlayerPrefsValue<int> _lastOfferResponse{std::string(LAST_OFFER_RESPONSE_KEY), StoreValues::GetInt,
                                             StoreValues::SetInt, 0};
    Ref<ImmediateGuiProvider> _gui;
};
