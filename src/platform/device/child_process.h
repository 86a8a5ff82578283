#pragma once
// Work done in a copy of this process, so that a game that crashes or hangs there cannot take the caller with it.
//
//     int id = ChildProcess::Start([] { return DoTheWork() ? 0 : 1; }, 120);
//     ChildProcess::Ending ended = ChildProcess::WaitForAny();   // ended.id == id
#include <functional>
#include <string>

namespace ChildProcess {

// Runs `work` in a child copied from this process; the child ends with the code that `work` returns, and is ended
// after `limitSeconds`. The child's id, or -1 when no process could be started.
int Start(const std::function<int()>& work, unsigned limitSeconds);

struct Ending {
    int id = -1;  // -1 when no child was left to wait for
    bool exited = false;
    int code = 0;    // when it exited
    int signal = 0;  // when it was stopped by a signal
    // "" for an exit with 0, otherwise what ended it, for a report.
    std::string Failure() const;
};

// Waits until one of this process's children ends.
Ending WaitForAny();

}  // namespace ChildProcess
