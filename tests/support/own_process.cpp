/*
 * The forked child's exit status carries its test verdict back to the waiting parent.
 */
#include "support/own_process.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

bool InOwnProcess(const std::function<void()>& launch) {
    pid_t child = fork();
    if (child == 0) {
        launch();
        // _exit skips the exit handlers and stdio buffers inherited from the parent.
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
