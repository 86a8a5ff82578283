/*
 * Drives the review facade against a controllable review kit, from the request for review info to
 * the launch and the reported result. The flow runs over several frames, so the tests step four of
 * them before they look at the outcome. Errors can be injected separately at the request and
 * launch stages, and the log shows which stage gave up.
 */
#include "platform/vendor_kits/review/review_kit.h"
#include "services/review/in_app_review_facade.h"
#include "support/frames.h"
#include "support/log_lines.h"

#include <gtest/gtest.h>

#include <vector>

using Result = InAppReviewFacade::EReviewResult;
using ReviewKit::ReviewErrorCode;

class ReviewTest : public FramesTest {
protected:
    ReviewTest() { Log::SetMinimumLevel(LogLevel::Warning); }
    std::vector<Result> results;
    // The callback captures the fixture, so it must not be called after the test has ended.
    InAppReviewFacade::DOnReviewResult Collect() {
        return [this](Result result) { results.push_back(result); };
    }
    LogLines log;
};

TEST_F(ReviewTest, ARequestBeforeStartUpFailsAtOnce) {
    InAppReviewFacade::CheckRequestReview(Collect());
    // The result is there without a frame having run: an uninitialized facade reports from inside
    // the call.
    EXPECT_EQ(results, (std::vector{Result::ERROR_NOT_INITIALIZED}));
    EXPECT_EQ(log.errors.back(), "[InAppReviewFacade] CheckBeginReview: Facade not initialized");
}

TEST_F(ReviewTest, EachRequestAsksAFreshTokenAndLaunchesIt) {
    InAppReviewFacade::Initialize();
    InAppReviewFacade::CheckRequestReview(Collect());
    EXPECT_TRUE(results.empty());
    Frames(4);
    EXPECT_EQ(results, (std::vector{Result::OK_REVIEW_COMPLETE}));
    InAppReviewFacade::CheckRequestReview(Collect());
    InAppReviewFacade::CheckRequestReview({});  // runs the whole flow and reports nothing
    Frames(4);
    EXPECT_EQ(results, (std::vector{Result::OK_REVIEW_COMPLETE, Result::OK_REVIEW_COMPLETE}));
    // Three launches against two results: the request with the empty callback launches too but has
    // nobody to tell.
    EXPECT_EQ(ReviewKit::ReviewManager::LaunchCount(), 3);
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(ReviewTest, AFailedRequestIsNotLaunched) {
    InAppReviewFacade::Initialize();
    ReviewKit::ReviewManager::SetRequestError(ReviewErrorCode::PlayStoreNotFound);
    InAppReviewFacade::CheckRequestReview(Collect());
    Frames(4);
    EXPECT_EQ(results, (std::vector{Result::ERROR_REVIEW_SYSTEM}));
    // One failure logs twice, first where the kit's operation ends in an error and then where the
    // launch step finds no review info to use.
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_EQ(log.errors[0],
              "[InAppReviewSystem_GooglePlay] RequestReviewFlow_Cor: Error: requestFlowOperation.Error: "
              "PlayStoreNotFound");
    EXPECT_EQ(log.errors[1],
              "[InAppReviewSystem_GooglePlay] ColdLaunchReviewFlow: RequestReviewFlow.onResult: Null PlayReviewInfo");
    EXPECT_EQ(ReviewKit::ReviewManager::LaunchCount(), 0);

    // An injected error stays set until replaced. The request error has to be cleared first, or
    // the flow would stop before it reached the launch error.
    ReviewKit::ReviewManager::SetRequestError(ReviewErrorCode::NoError);
    ReviewKit::ReviewManager::SetLaunchError(ReviewErrorCode::ErrorLaunchingFlow);
    InAppReviewFacade::CheckRequestReview(Collect());
    Frames(4);
    EXPECT_EQ(results.back(), Result::ERROR_REVIEW_SYSTEM);
    EXPECT_EQ(log.errors.back(),
              "[InAppReviewSystem_GooglePlay] LaunchReviewFlow_Cor: Error: launchFlowOperation.Error: "
              "ErrorLaunchingFlow");
}
