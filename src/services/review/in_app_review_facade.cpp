/*
 * Passes review requests from a shared facade to Google Play's in-app review. The facade must be
 * initialized first; it then forwards each callback to the system it owns. That system works in
 * two chained routines: one asks for a review token, the other spends it on a launch, and both
 * wait frame by frame on a host object. Failures on the way are logged and reported through the
 * callback as results.
 */
#include "services/review/in_app_review_facade.h"

#include "platform/base/log.h"
#include "platform/scene/run_local.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "platform/vendor_kits/review/review_kit.h"

using Result = InAppReviewFacade::EReviewResult;

InAppReviewFacade::State& InAppReviewFacade::Statics() {
    static RunLocal<State> state;
    return state.Get();
}

void InAppReviewFacade::Initialize() {
    State& state = Statics();
    // Repeated calls do nothing, so the review system and its host object are created once per
    // State.
    if (state._isInitialized) return;
    state._reviewSystem = std::make_unique<InAppReviewSystem_GooglePlay>();
    state._reviewSystem->Initialize();
    state._isInitialized = true;
}

void InAppReviewFacade::CheckRequestReview(DOnReviewResult onResult) {
    State& state = Statics();
    if (!state._isInitialized) {
        Log::Error("{}CheckBeginReview: Facade not initialized", LOG_TAG);
        if (onResult) onResult(EReviewResult::ERROR_NOT_INITIALIZED);
        return;
    }
    // Being initialized but having no system counts as an OK result, unlike the error above for a
    // call made too early.
    if (!state._reviewSystem) {
        if (onResult) onResult(EReviewResult::OK_NO_REVIEW_SYSTEM);
        return;
    }
    state._reviewSystem->CheckRequestReview(std::move(onResult));
}

// Initialization is synchronous, so the state is already FINISHED when this returns.
void InAppReviewFacadeInitializer::startInitialising() {
    _currentState = InitialisationState::INITIALISING;
    InAppReviewFacade::Initialize();
    _currentState = InitialisationState::FINISHED;
}

// Both are defaulted here, where review_kit.h is included, because destroying a unique_ptr needs
// the complete type it points to.
InAppReviewSystem_GooglePlay::InAppReviewSystem_GooglePlay() = default;
InAppReviewSystem_GooglePlay::~InAppReviewSystem_GooglePlay() = default;

void InAppReviewSystem_GooglePlay::Initialize() {
    _reviewManager = std::make_unique<ReviewKit::ReviewManager>();
    SceneObject& host = SceneObject::Create("InAppReviewSystem_GooglePlay");
    _routineProvider = Ref<RoutineProvider>(&host.AddComponent<RoutineProvider>());
    // The host runs the routines, so it has to survive a scene change or a flow in progress would
    // lose it.
    Scenes::KeepAcrossScenes(host);
}

void InAppReviewSystem_GooglePlay::Report(const InAppReviewFacade::DOnReviewResult& onResult, Result result) {
    if (onResult) onResult(result);
}

void InAppReviewSystem_GooglePlay::CheckRequestReview(InAppReviewFacade::DOnReviewResult onResult) {
    RoutineProvider* host = _routineProvider.Get();
    if (!host) {
        Log::Error("[InAppReviewSystem_GooglePlay] RequestReviewFlow: No Co-routine manager");
        // Without a host nothing was asked, so no token is held.
        if (!_playReviewInfo) {
            Log::Error(
                "[InAppReviewSystem_GooglePlay] ColdLaunchReviewFlow: RequestReviewFlow.onResult: Null PlayReviewInfo");
            return Report(onResult, Result::ERROR_REVIEW_SYSTEM);
        }
        return LaunchReviewFlow(std::move(onResult));
    }
    // Returns as soon as the routine is started; the result normally arrives frames later, so
    // callers can't rely on it straight after the call.
    host->StartRoutine(ColdLaunchReviewFlow(std::move(onResult)));
}

// The callback is taken by value so that it lives in the coroutine's frame; a reference could
// dangle once the caller has returned and the routine is still waiting.
Routine InAppReviewSystem_GooglePlay::ColdLaunchReviewFlow(InAppReviewFacade::DOnReviewResult onResult) {
    // The request.
    if (!_reviewManager) {
        Log::Error("[InAppReviewSystem_GooglePlay] RequestReviewFlow_Cor: Error: No ReviewManager");
    } else {
        // Polls once a frame without a time limit. Error and Result are read only after IsDone.
        std::shared_ptr<ReviewKit::RequestOperation> request = _reviewManager->RequestReviewFlow();
        while (!request->IsDone()) co_await NextFrame();
        if (request->Error() != ReviewKit::ReviewErrorCode::NoError)
            Log::Error("[InAppReviewSystem_GooglePlay] RequestReviewFlow_Cor: Error: requestFlowOperation.Error: {}",
                       ReviewKit::Name(request->Error()));
        else
            _playReviewInfo = std::make_unique<ReviewKit::ReviewInfo>(*request->Result());
    }
    if (!_playReviewInfo) {
        Log::Error(
            "[InAppReviewSystem_GooglePlay] ColdLaunchReviewFlow: RequestReviewFlow.onResult: Null PlayReviewInfo");
        Report(onResult, Result::ERROR_REVIEW_SYSTEM);
        co_return;
    }
    // The launch runs as a routine of its own, so this one ends here and the callback moves on
    // with it.
    LaunchReviewFlow(std::move(onResult));
}

// Looks the host up again instead of taking it from the caller, because it may have gone during
// the wait for the token.
void InAppReviewSystem_GooglePlay::LaunchReviewFlow(InAppReviewFacade::DOnReviewResult onResult) {
    RoutineProvider* host = _routineProvider.Get();
    if (!host) {
        Log::Error("[InAppReviewSystem_GooglePlay] LaunchReviewFlow: No Co-routine manager");
        return Report(onResult, Result::ERROR_REVIEW_SYSTEM);
    }
    host->StartRoutine(LaunchReviewFlow_Cor(std::move(onResult)));
}

Routine InAppReviewSystem_GooglePlay::LaunchReviewFlow_Cor(InAppReviewFacade::DOnReviewResult onResult) {
    if (!_reviewManager) {
        Log::Error("[InAppReviewSystem_GooglePlay] LaunchReviewFlow_Cor: Error: No ReviewManager");
        Report(onResult, Result::ERROR_REVIEW_SYSTEM);
        co_return;
    }
    // Another flow's launch may have spent the token since this one was handed over.
    if (!_playReviewInfo) {
        Log::Error("[InAppReviewSystem_GooglePlay] LaunchReviewFlow_Cor: Error: No PlayReviewInfo");
        Report(onResult, Result::ERROR_REVIEW_SYSTEM);
        co_return;
    }
    // The token stays in the member during the wait and is dropped before the error check, so a
    // failed launch uses it up as well and the next request has to fetch a new one.
    std::shared_ptr<ReviewKit::LaunchOperation> launch = _reviewManager->LaunchReviewFlow(*_playReviewInfo);
    while (!launch->IsDone()) co_await NextFrame();
    // A token serves one launch.
    _playReviewInfo.reset();
    if (launch->Error() != ReviewKit::ReviewErrorCode::NoError) {
        Log::Error("[InAppReviewSystem_GooglePlay] LaunchReviewFlow_Cor: Error: launchFlowOperation.Error: {}",
                   ReviewKit::Name(launch->Error()));
        Report(onResult, Result::ERROR_REVIEW_SYSTEM);
        co_return;
    }
    // Complete means that the launch operation ended without an error. The code learns nothing
    // about whether the player left a rating, so no reward or count should rest on it.
    Report(onResult, Result::OK_REVIEW_COMPLETE);
}
