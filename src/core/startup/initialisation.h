#pragma once
// The app's start-up as a graph of steps. A step is a scene component (`InitialisationObject`, or a service reached
// through an `InitialisationProxy` on its object) that lists the steps it waits for. The single
// `InitialisationFacade` registers every step as a job, ticks the graph once a frame, and tells its subscribers
// once when every step has finished:
//
//     facade.SetOrderByNumberPrefix(true);      // children "1 Save", "2 Config", "2.1 Remote" run as a chain
//     if (!InitialisationFacade::_pInstance()->_pHasFinished())
//         InitialisationFacade::_pInstance()->_pOnFinished().Subscribe(*this, [this] { ShowHome(); });
//
// Nothing times out and nothing fails: a step that never finishes holds up everything that waits for it.
#include "core/singletons/component_singleton.h"
#include "core/startup/job_manager.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

QUIBBO_ENUM(InitialisationState, int, WAITING_TO_START = 0, INITIALISING = 1, FINISHED = 2)

class InitialisationObject;

class InitialisationFacade : public VornComponentSingleton<InitialisationFacade>, public JobManager::IOwner {
public:
    static constexpr bool DO_DEBUG = false;

    // A one-shot subscription: its handlers run once, when every step has finished, and are then dropped.
    Event<>& _pOnFinished() { return _onFinished; }
    // True when there is no graph yet or nothing in it is unfinished.
    bool _pHasFinished() const { return !_jobManager || _jobManager->_pHasAllJobsFinished(); }

    void addToQueue(InitialisationObject* step);
    void removeFromQueue(InitialisationObject* step);

    bool OrderByNumberPrefix() const { return _orderByNumberPrefix; }
    void SetOrderByNumberPrefix(bool order) { _orderByNumberPrefix = order; }
    // The graph, for the developer tools' view of it.
    const JobManager* Jobs() const { return _jobManager.get(); }
    const std::vector<Ref<InitialisationObject>>& Queued() const { return _objects; }

    std::string _pName() const override { return "InitialisationFacade"; }
    bool _pCanStartJobs() const override { return _queueStartTime > 0; }

    // Writes nothing while DO_DEBUG is off.
    static void Log(const std::string& message);
    // The comparison of two step names by their number prefixes: negative, zero or positive.
    static int CompareNumberPrefixes(std::string_view a, std::string_view b);

protected:
    void OnInitialise() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void DoOrderByNumberPrefix();
    void OnAllJobsFinished();

    bool _orderByNumberPrefix = false;
    float _queueStartTime = 0;
    std::unique_ptr<JobManager> _jobManager;
    std::vector<Ref<InitialisationObject>> _objects;
    Event<> _onFinished;
};

class InitialisationObject : public Component, public JobManager::IJob {
public:
    // The steps this one waits for, set by the scene that holds it. Empty or destroyed entries are passed over.
    std::vector<Ref<InitialisationObject>> _initDepends;

    InitialisationState _pInitialisationState() const { return _currentState; }
    virtual std::optional<std::string> _pInitialisationDebugMessage() const { return _debugMessage; }
    virtual void _pInitialisationDebugMessage(std::optional<std::string> message) {
        _debugMessage = std::move(message);
    }

    void AddInitialisationDependency(InitialisationObject* newDep);
    // Makes the first step on A wait for the first step on B; false when either has none.
    static bool TryAddInitialisationDependency(SceneObject* objA, SceneObject* dependsOnObjB);

    std::string _pName() const override;
    bool Start() override;
    void Update() override;
    bool _pIsFinished() const override { return _currentState == InitialisationState::FINISHED; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    // Begins the step's work. An override moves `_currentState` off WAITING_TO_START, or it is asked again.
    virtual void startInitialising() {}
    // One frame of the step's work; the result becomes `_currentState`.
    virtual InitialisationState updateInitialisation() { return _currentState; }

    InitialisationState _currentState = InitialisationState::WAITING_TO_START;

private:
    std::optional<std::string> _debugMessage;
};

class InitialisationProxy : public InitialisationObject {
public:
    static constexpr const char* LOG_TAG = "[InitialisationProxy] ";

    // A service that takes part in start-up through a proxy on its object.
    class ITarget {
    public:
        virtual ~ITarget() = default;
        virtual InitialisationState _pInitialisationState() const = 0;
        virtual void _pInitialisationState(InitialisationState state) = 0;
        virtual void OnStartInitialising() = 0;
        virtual InitialisationState OnUpdateInitialising() = 0;
    };

    // Set by the scene: the component this proxy runs, normally on the same object.
    Ref<Component> _targetScript;

    static bool IsProxied(const Component& component);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void startInitialising() override;
    InitialisationState updateInitialisation() override;

private:
    ITarget* _target = nullptr;
    bool _refused = false;
};

// A step that finishes once the splash screen's animation is complete.
class WaitForSplashScreenAnimComplete : public InitialisationObject {
public:
    bool _disableInEditor = false;

    // How the step learns that the splash animation is complete; the screens layer sets it.
    static void SetSplashCheck(std::function<bool()> check);

    std::optional<std::string> _pInitialisationDebugMessage() const override { return std::string(); }
    void _pInitialisationDebugMessage(std::optional<std::string>) override {}

protected:
    void startInitialising() override;
    InitialisationState updateInitialisation() override;
};
