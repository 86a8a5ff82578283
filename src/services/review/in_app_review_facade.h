#pragma once
// Asks the store to show its own review prompt, and reports how the request ended. The rate-the-app popup calls
// `CheckRequestReview`; when to offer it is the game's business. A start-up step (`InAppReviewFacadeInitializer`)
// sets the facade up over the store's review service.
//
//     InAppReviewFacade::CheckRequestReview([](InAppReviewFacade::EReviewResult) { MarkRated(); });
//
// The store decides whether its prompt shows and never tells whether the player reviewed, so success is
// OK_REVIEW_COMPLETE whatever the player did. Results of 1 and above are successes, negative ones failures.
#include "core/startup/initialisation.h"
#include "platform/base/enum.h"
#include "platform/scene/component.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace ReviewKit {
class ReviewManager;
struct ReviewInfo;
}  // namespace ReviewKit

class InAppReviewFacade {
public:
    QUIBBO_NESTED_ENUM(EReviewResult, int, NULL_ = 0, OK_NO_REVIEW_SYSTEM = 1, OK_REVIEW_REQUESTED = 2,
                       OK_REVIEW_DENIED = 3, OK_REVIEW_COMPLETE = 4, ERROR_NOT_INITIALIZED = -1,
                       ERROR_REVIEW_SYSTEM = -2)
    using DOnReviewResult = std::function<void(EReviewResult)>;
    static constexpr std::string_view LOG_TAG = "[InAppReviewFacade] ";

    class IReviewSystem {
    public:
        virtual ~IReviewSystem() = default;
        virtual void Initialize() = 0;
        virtual void CheckRequestReview(DOnReviewResult onResult) = 0;
    };

    // Once a run; later calls do nothing.
    static void Initialize();
    // Reports to `onResult`, when given, exactly once.
    static void CheckRequestReview(DOnReviewResult onResult);
    static bool _pIsInitialized() { return Statics()._isInitialized; }

private:
    struct State {
        bool _isInitialized = false;
        std::unique_ptr<IReviewSystem> _reviewSystem;
    };
    static State& Statics();
};

// The store's review service: a fresh request and then a launch, each awaited frame by frame.
class InAppReviewSystem_GooglePlay : public InAppReviewFacade::IReviewSystem {
public:
    InAppReviewSystem_GooglePlay();
    ~InAppReviewSystem_GooglePlay() override;
    void Initialize() override;
    void CheckRequestReview(InAppReviewFacade::DOnReviewResult onResult) override;

    // The object the system's routines run on, kept across scene loads.
    class RoutineProvider : public Component {};

private:
    Routine ColdLaunchReviewFlow(InAppReviewFacade::DOnReviewResult onResult);
    // Launches with the held token on the routine host.
    void LaunchReviewFlow(InAppReviewFacade::DOnReviewResult onResult);
    Routine LaunchReviewFlow_Cor(InAppReviewFacade::DOnReviewResult onResult);
    static void Report(const InAppReviewFacade::DOnReviewResult& onResult, InAppReviewFacade::EReviewResult result);

    std::unique_ptr<ReviewKit::ReviewManager> _reviewManager;
    std::unique_ptr<ReviewKit::ReviewInfo> _playReviewInfo;
    Ref<RoutineProvider> _routineProvider;
};

// A system that only reports failure, for platforms without a review service.
class InAppReviewSystem_iOS : public InAppReviewFacade::IReviewSystem {
public:
    void Initialize() override {}
    void CheckRequestReview(InAppReviewFacade::DOnReviewResult onResult) override {
        if (onResult) onResult(InAppReviewFacade::EReviewResult::ERROR_REVIEW_SYSTEM);
    }
};

class InAppReviewFacadeInitializer : public InitialisationObject {
protected:
    void startInitialising() override;
};
