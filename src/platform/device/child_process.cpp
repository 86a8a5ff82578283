/*
 * Forks a child that runs the given work, and turns the status that `waitpid` reports into an
 * `Ending`.
 */
#include "platform/device/child_process.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

int ChildProcess::Start(const std::function<int()>& work, unsigned limitSeconds) {
    // Text still buffered at the fork would be copied and printed by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child != 0) return child < 0 ? -1 : static_cast<int>(child);
    alarm(limitSeconds);
    const int code = work();
    std::fflush(nullptr);
    // `_exit` skips the exit handlers and static destructors copied from the parent, and does not
    // flush, hence the flush above.
    _exit(code);
}

ChildProcess::Ending ChildProcess::WaitForAny() {
    Ending ending;
    int status = 0;
    ending.id = static_cast<int>(waitpid(-1, &status, 0));
    if (ending.id < 0) return ending;
    if (WIFEXITED(status)) {
        ending.exited = true;
        ending.code = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        ending.signal = WTERMSIG(status);
    }
    return ending;
}

std::string ChildProcess::Ending::Failure() const {
    if (exited) return code == 0 ? "" : fmt::format("the game exited with {}", code);
    return fmt::format("the game was stopped by signal {}", signal);
}
