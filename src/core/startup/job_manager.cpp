#include "core/startup/job_manager.h"

#include <algorithm>

bool JobManager::JobData::_pHasUnfinishedDependencies() const {
    return std::any_of(_dependencies.begin(), _dependencies.end(),
                       [](const JobData* dependency) { return dependency->_state != EJobState::FINISHED; });
}

JobManager::JobData* JobManager::FindJobData(const IJob* job) const {
    auto found = _jobDataDict.find(job);
    return found == _jobDataDict.end() ? nullptr : found->second.get();
}

void JobManager::RegisterJob(IJob* job, bool enable) {
    if (!job) return;
    if (!FindJobData(job)) {
        _jobs.push_back(job);
        _jobDataDict.emplace(job, std::make_unique<JobData>());
    }
    if (enable) EnableJob(job);
}

void JobManager::EnableJob(IJob* job) {
    JobData* data = FindJobData(job);
    if (!data || data->_state != EJobState::NULL_) return;
    data->_state = EJobState::WAITING_TO_START;
    ++_numUnfinishedJobs;
}

void JobManager::AddDependency(IJob* job, IJob* dependency) {
    if (!job || !dependency) return;
    JobData* data = FindJobData(job);
    if (!data) return;
    if (!FindJobData(dependency)) RegisterJob(dependency, false);
    JobData* dependencyData = FindJobData(dependency);
    auto& list = data->_dependencies;
    if (std::find(list.begin(), list.end(), dependencyData) == list.end()) list.push_back(dependencyData);
}

void JobManager::RemoveDependency(IJob* job, IJob* dependency) {
    JobData* data = FindJobData(job);
    JobData* dependencyData = FindJobData(dependency);
    if (!data || !dependencyData) return;
    std::erase(data->_dependencies, dependencyData);
}

void JobManager::UnregisterJob(IJob* job) {
    JobData* data = FindJobData(job);
    if (!data) return;
    for (auto& [other, otherData] : _jobDataDict) std::erase(otherData->_dependencies, data);
    std::erase(_jobs, job);
    _jobDataDict.erase(job);
}

JobManager::EJobState JobManager::StateOf(const IJob* job) const {
    JobData* data = FindJobData(job);
    return data ? data->_state : EJobState::NULL_;
}

std::vector<JobManager::IJob*> JobManager::DependenciesOf(const IJob* job) const {
    std::vector<IJob*> dependencies;
    JobData* data = FindJobData(job);
    if (!data) return dependencies;
    for (JobData* dependency : data->_dependencies)
        for (IJob* candidate : _jobs)
            if (FindJobData(candidate) == dependency) dependencies.push_back(candidate);
    return dependencies;
}

bool JobManager::CanJobStart(const JobData& data) const {
    return data._state == EJobState::WAITING_TO_START && !data._pHasUnfinishedDependencies();
}

bool JobManager::CanJobFinish(const JobData& data) const {
    return (data._state == EJobState::RUNNING || data._state == EJobState::WAITING_TO_FINISH) &&
           !data._pHasUnfinishedDependencies();
}

void JobManager::CheckStartJob(IJob* job, JobData& data) {
    if (_owner && !_owner->_pCanStartJobs()) return;
    if (!CanJobStart(data)) return;
    _onJobStarting.Raise(job);
    if (!job->Start()) return;
    data._state = EJobState::RUNNING;
    _onJobStarted.Raise(job);
    if (job->_pIsFinished()) CheckFinishJob(job, data);
}

void JobManager::CheckFinishJob(IJob* job, JobData& data) {
    if (CanJobFinish(data)) {
        data._state = EJobState::FINISHED;
        _onJobFinished.Raise(job);
    } else {
        data._state = EJobState::WAITING_TO_FINISH;
    }
}

void JobManager::UpdateJob(IJob* job, JobData& data) {
    CheckStartJob(job, data);
    if (data._state == EJobState::WAITING_TO_FINISH) {
        CheckFinishJob(job, data);
    } else if (data._state == EJobState::RUNNING) {
        job->Update();
        if (job->_pIsFinished()) CheckFinishJob(job, data);
    }
}

void JobManager::UpdateJobs() {
    const int previous = _numUnfinishedJobs;
    int unfinished = 0;
    for (size_t i = 0; i < _jobs.size(); ++i) {
        IJob* job = _jobs[i];
        JobData* data = FindJobData(job);
        if (!data || data->_state == EJobState::FINISHED) continue;
        UpdateJob(job, *data);
        if (data->_state != EJobState::FINISHED) ++unfinished;
    }
    _numUnfinishedJobs = unfinished;
    if (previous != 0 && unfinished == 0) _onAllJobsFinished.Raise();
}
