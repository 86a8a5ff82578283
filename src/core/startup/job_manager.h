#pragma once
// A graph of jobs and their dependencies, driven through a fixed life cycle by its owner's ticks. A job starts
// only when the owner allows starting and every job it depends on has finished; it counts as finished only when it
// says so and its dependencies have finished too. Nothing here times out: a job that never finishes keeps the
// graph waiting.
//
//     JobManager jobs(&owner);
//     jobs.RegisterJob(&load, true);
//     jobs.RegisterJob(&show, true);
//     jobs.AddDependency(&show, &load);
//     jobs._pOnAllJobsFinished().Subscribe([] { ... });
//     jobs.Update();   // once a frame
#include "platform/base/enum.h"
#include "platform/base/event.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class JobManager {
public:
    QUIBBO_NESTED_ENUM(EJobState, int, NULL_ = 0, WAITING_TO_START = 1, RUNNING = 2, WAITING_TO_FINISH = 3,
                       FINISHED = 4)

    class IJob {
    public:
        virtual ~IJob() = default;
        virtual std::string _pName() const = 0;
        // True when the job has begun; false asks again on a later pass.
        virtual bool Start() = 0;
        virtual void Update() = 0;
        virtual bool _pIsFinished() const = 0;
    };

    class IOwner {
    public:
        virtual ~IOwner() = default;
        virtual std::string _pName() const = 0;
        virtual bool _pCanStartJobs() const = 0;
    };

    struct JobData {
        EJobState _state = EJobState::NULL_;
        std::vector<JobData*> _dependencies;
        bool _pHasUnfinishedDependencies() const;
    };

    static constexpr const char* LOG_TAG = "[JobManager] ";

    explicit JobManager(IOwner* owner = nullptr) : _owner(owner) {}
    JobManager(const JobManager&) = delete;
    JobManager& operator=(const JobManager&) = delete;

    void RegisterJob(IJob* job, bool enable);
    void EnableJob(IJob* job);
    void AddDependency(IJob* job, IJob* dependency);
    void RemoveDependency(IJob* job, IJob* dependency);
    void UnregisterJob(IJob* job);
    // One pass over every job, in registration order (`UpdateJobs`).
    void Update() { UpdateJobs(); }

    Event<IJob*>& _pOnJobStarting() { return _onJobStarting; }
    Event<IJob*>& _pOnJobStarted() { return _onJobStarted; }
    Event<IJob*>& _pOnJobFinished() { return _onJobFinished; }
    Event<>& _pOnAllJobsFinished() { return _onAllJobsFinished; }
    bool _pHasAllJobsFinished() const { return _numUnfinishedJobs == 0; }

    // The state of a registered job, for diagnostics and the developer view.
    EJobState StateOf(const IJob* job) const;
    const std::vector<IJob*>& Jobs() const { return _jobs; }
    std::vector<IJob*> DependenciesOf(const IJob* job) const;

private:
    JobData* FindJobData(const IJob* job) const;
    bool CanJobStart(const JobData& data) const;
    bool CanJobFinish(const JobData& data) const;
    void CheckStartJob(IJob* job, JobData& data);
    void CheckFinishJob(IJob* job, JobData& data);
    void UpdateJob(IJob* job, JobData& data);
    void UpdateJobs();
    std::string _pOwnerName() const { return _owner ? _owner->_pName() : "[no owner]"; }
    // The diagnostic prefix of this manager; nothing prints it.
    std::string _pLogTag() const { return "[JobManager:" + _pOwnerName() + "] "; }

    IOwner* _owner;
    std::vector<IJob*> _jobs;
    std::unordered_map<const IJob*, std::unique_ptr<JobData>> _jobDataDict;
    Event<IJob*> _onJobStarting;
    Event<IJob*> _onJobStarted;
    Event<IJob*> _onJobFinished;
    Event<> _onAllJobsFinished;
    int _numUnfinishedJobs = 0;
};
