#pragma once
// A stand-in of our own for a store's in-app review service. A review flow is asked for, which completes with a
// token or an error, and launched with that token, which completes with an error code. Operations complete on the
// frame after they were started and are polled; the stand-in shows nothing and never says whether the player
// reviewed, as a store does not. Tests and the developer tools can make the next operations fail.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>

namespace ReviewKit {

enum class ReviewErrorCode { NoError, ErrorRequestingFlow, ErrorLaunchingFlow, PlayStoreNotFound };
const char* Name(ReviewErrorCode code);

struct ReviewInfo {
    std::uint64_t token = 0;
};

class Operation {
public:
    bool IsDone() const;
    ReviewErrorCode Error() const { return _error; }

protected:
    std::int64_t _doneAfterFrame = 0;
    ReviewErrorCode _error = ReviewErrorCode::NoError;
    friend class ReviewManager;
};

class RequestOperation : public Operation {
public:
    // The token, once done without an error.
    const std::optional<ReviewInfo>& Result() const { return _info; }

private:
    std::optional<ReviewInfo> _info;
    friend class ReviewManager;
};

class LaunchOperation : public Operation {};

class ReviewManager {
public:
    std::shared_ptr<RequestOperation> RequestReviewFlow();
    // A token serves one launch; a second launch with it fails.
    std::shared_ptr<LaunchOperation> LaunchReviewFlow(const ReviewInfo& info);

    // The errors that the next requests and launches end with; NoError again clears them.
    static void SetRequestError(ReviewErrorCode code);
    static void SetLaunchError(ReviewErrorCode code);
    static int LaunchCount();

private:
    std::uint64_t _nextToken = 1;
    std::set<std::uint64_t> _openTokens;
};

}  // namespace ReviewKit
