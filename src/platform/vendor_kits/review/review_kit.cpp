/*
 * Each request or launch settles its outcome at once and hands back an operation that callers
 * poll. A request stores a fresh token in its manager and a launch spends it, while the forced
 * errors and the launch count are shared by all managers.
 */
#include "platform/vendor_kits/review/review_kit.h"

#include "platform/scene/run_local.h"
#include "platform/scene/time.h"

namespace ReviewKit {

namespace {

struct Settings {
    ReviewErrorCode requestError = ReviewErrorCode::NoError;
    ReviewErrorCode launchError = ReviewErrorCode::NoError;
    int launches = 0;
};

Settings& Kit() {
    static RunLocal<Settings> settings;
    return settings.Get();
}

}  // namespace

const char* Name(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError: return "NoError";
        case ReviewErrorCode::ErrorRequestingFlow: return "ErrorRequestingFlow";
        case ReviewErrorCode::ErrorLaunchingFlow: return "ErrorLaunchingFlow";
        case ReviewErrorCode::PlayStoreNotFound: return "PlayStoreNotFound";
    }
    return "Unknown";
}

bool Operation::IsDone() const {
    // The comparison is strict: an operation started in frame 10 is still pending throughout frame
    // 10 and done from frame 11.
    return Time::FrameCount() > _doneAfterFrame;
}

std::shared_ptr<RequestOperation> ReviewManager::RequestReviewFlow() {
    auto operation = std::make_shared<RequestOperation>();
    operation->_doneAfterFrame = Time::FrameCount();
    operation->_error = Kit().requestError;
    // A forced error leaves the result empty and uses up no token number.
    if (operation->_error == ReviewErrorCode::NoError) {
        operation->_info = ReviewInfo{_nextToken};
        _openTokens.insert(_nextToken++);
    }
    return operation;
}

std::shared_ptr<LaunchOperation> ReviewManager::LaunchReviewFlow(const ReviewInfo& info) {
    auto operation = std::make_shared<LaunchOperation>();
    operation->_doneAfterFrame = Time::FrameCount();
    operation->_error = Kit().launchError;
    // Erasing both checks and spends the token: 0 erased means it was unknown or already used. A
    // forced error skips the erase, so the same token can still be launched later.
    if (operation->_error == ReviewErrorCode::NoError && _openTokens.erase(info.token) == 0)
        operation->_error = ReviewErrorCode::ErrorLaunchingFlow;
    if (operation->_error == ReviewErrorCode::NoError) ++Kit().launches;
    return operation;
}

void ReviewManager::SetRequestError(ReviewErrorCode code) {
    Kit().requestError = code;
}

void ReviewManager::SetLaunchError(ReviewErrorCode code) {
    Kit().launchError = code;
}

int ReviewManager::LaunchCount() {
    return Kit().launches;
}

}  // namespace ReviewKit
