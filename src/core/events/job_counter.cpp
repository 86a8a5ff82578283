#include "core/events/job_counter.h"

void JobCounter::BeginJob(Callback onEnd) {
    if (_count == 0) {
        _onNextEnd.clear();
        if (_onBegin) _onBegin();
    }
    if (onEnd) _onNextEnd.push_back(std::move(onEnd));
    ++_count;
}

void JobCounter::EndJob() {
    if (_count <= 0) return;
    if (--_count != 0) return;
    if (!_onNextEnd.empty()) {
        // Taken first: a job begun from one of these starts a new spell with callbacks of its own.
        std::vector<Callback> taken;
        taken.swap(_onNextEnd);
        for (Callback& callback : taken) callback();
    }
    if (_onEnd) _onEnd();
}
