#pragma once
// Counts the outstanding asynchronous jobs of one kind, and calls back when the first begins and each time the
// last one ends. A caller that begins a job may attach a callback for the end of the current busy spell.
//
//     JobCounter _saves([] { ShowSpinner(); }, [] { HideSpinner(); });
//     _saves.BeginJob([] { Log::Info("all saved"); });
//     ... later, when the job is done:
//     _saves.EndJob();
//
// An end with nothing outstanding is ignored; the count never goes below zero.
#include <functional>
#include <vector>

class JobCounter {
public:
    using Callback = std::function<void()>;

    JobCounter(Callback onBegin, Callback onEnd) : _onBegin(std::move(onBegin)), _onEnd(std::move(onEnd)) {}
    explicit JobCounter(Callback onEnd) : _onEnd(std::move(onEnd)) {}

    void BeginJob(Callback onEnd = {});
    void EndJob();
    bool _pHasJobs() const { return _count > 0; }

private:
    int _count = 0;
    Callback _onBegin;
    Callback _onEnd;
    std::vector<Callback> _onNextEnd;
};

// Hands out increasing ids, from 0. Unique per generator.
class SimpleIntegerIdGenerator {
public:
    // The next id; each read advances.
    int _pNew() { return _next++; }
    void Reset() { _next = 0; }

private:
    int _next = 0;
};
