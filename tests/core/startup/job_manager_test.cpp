/*
 * Puts small counting jobs through a dependency graph that moves on when Update is called. One
 * pass visits the jobs in registration order and can start, update and finish a job, so what a job
 * sees of its dependencies depends on its place. The finished event fires when the count of
 * enabled, unfinished jobs falls to zero.
 */
#include "core/startup/job_manager.h"

#include <gtest/gtest.h>

#include <map>

namespace {

struct Job : JobManager::IJob {
    std::string name;
    int refusals = 0;  // Start answers false this many times first
    int updatesToFinish = 1;
    int starts = 0, updates = 0;
    explicit Job(std::string name) : name(std::move(name)) {}
    std::string _pName() const override { return name; }
    // Refused attempts count too: with refusals at 2 the calls give false, false, true.
    bool Start() override { return ++starts > refusals; }
    void Update() override { ++updates; }
    bool _pIsFinished() const override { return updates >= updatesToFinish; }
};

struct Owner : JobManager::IOwner {
    bool canStart = true;
    std::string _pName() const override { return "test"; }
    bool _pCanStartJobs() const override { return canStart; }
};

using State = JobManager::EJobState;

struct Graph {
    // Declared before the manager, which is given its address, so it is built first and destroyed
    // last.
    Owner owner;
    JobManager jobs{&owner};
    int allFinished = 0;
    Graph() {
        jobs._pOnAllJobsFinished().Subscribe([this] { ++allFinished; });
    }
};

TEST(JobManager, RegistrationOrderDecidesHowManyPassesAChainTakes) {
    for (bool forwards : {true, false}) {
        Graph g;
        Job a("A"), b("B"), c("C");
        for (Job* job : forwards ? std::vector<Job*>{&a, &b, &c} : std::vector<Job*>{&c, &b, &a})
            g.jobs.RegisterJob(job, true);
        g.jobs.AddDependency(&b, &a);
        g.jobs.AddDependency(&c, &b);
        int passes = 0;
        while (!g.jobs._pHasAllJobsFinished() && passes < 10) {
            g.jobs.Update();
            ++passes;
        }
        // Registered A, B, C, each job finds its dependency already finished within the same pass.
        // In reverse, one job finishes per pass: A, then B, then C.
        EXPECT_EQ(passes, forwards ? 1 : 3);
        EXPECT_EQ(g.allFinished, 1);
    }
}

TEST(JobManager, StartsWaitForTheOwnerAndForRefusals) {
    Graph g;
    Job shy("Shy");
    shy.refusals = 2;
    int starting = 0, started = 0;
    g.jobs._pOnJobStarting().Subscribe([&](JobManager::IJob*) { ++starting; });
    g.jobs._pOnJobStarted().Subscribe([&](JobManager::IJob*) { ++started; });
    g.jobs.RegisterJob(&shy, true);
    // Registration has already enabled the job. Were it counted twice, the count would stop at 1
    // and the event would not fire.
    g.jobs.EnableJob(&shy);  // counted once
    g.owner.canStart = false;
    g.jobs.Update();
    EXPECT_EQ(starting, 0);
    EXPECT_FALSE(g.jobs._pHasAllJobsFinished());
    g.owner.canStart = true;
    for (int i = 0; i < 3; ++i) g.jobs.Update();
    // The starting event comes with each attempt, refused or not; the started event only with the
    // one accepted.
    EXPECT_EQ(starting, 3);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(g.jobs.StateOf(&shy), State::FINISHED);
    EXPECT_EQ(g.allFinished, 1);
}

TEST(JobManager, LateDependenciesHoldAFinishedJobAndDisabledOnesHoldEverything) {
    Graph g;
    Job runner("Runner"), late("Late"), never("Never");
    runner.updatesToFinish = 2;
    late.updatesToFinish = 3;
    g.jobs.RegisterJob(&runner, true);
    g.jobs.Update();                       // running
    g.jobs.AddDependency(&runner, &late);  // registered disabled
    g.jobs.Update();
    EXPECT_EQ(g.jobs.StateOf(&runner), State::WAITING_TO_FINISH);
    EXPECT_EQ(g.jobs.StateOf(&late), State::NULL_);
    g.jobs.EnableJob(&late);
    for (int i = 0; i < 3; ++i) g.jobs.Update();
    EXPECT_EQ(runner.updates, 2) << "a job waiting to finish is not updated again";
    // Late was registered after Runner, so it finishes in the third pass after Runner has been
    // looked at; Runner needs this fourth pass to see it.
    g.jobs.Update();
    EXPECT_EQ(g.jobs.StateOf(&runner), State::FINISHED);
    EXPECT_EQ(g.allFinished, 1);

    g.jobs.RegisterJob(&never, false);
    Job after("After");
    g.jobs.RegisterJob(&after, true);
    g.jobs.AddDependency(&after, &never);
    for (int i = 0; i < 3; ++i) g.jobs.Update();
    EXPECT_EQ(after.starts, 0);
    g.jobs.UnregisterJob(&never);  // releases its dependant
    g.jobs.Update();
    EXPECT_EQ(g.jobs.StateOf(&after), State::FINISHED);
    EXPECT_EQ(g.allFinished, 2) << "the event fires on every fall to zero";
}

TEST(JobManager, AnEmptyGraphHasFinishedButNeverSaysSo) {
    Graph g;
    g.jobs.Update();
    EXPECT_TRUE(g.jobs._pHasAllJobsFinished());
    // Nothing was ever counted, so there is no fall to zero to report.
    EXPECT_EQ(g.allFinished, 0);
    g.jobs.RegisterJob(nullptr, true);
    g.jobs.AddDependency(nullptr, nullptr);
}

}  // namespace
