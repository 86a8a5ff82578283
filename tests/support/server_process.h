#pragma once
// quibbo-server as a process of its own for tests of several games, and a way to run each game in a process of
// its own: the server picks a free port the first time and keeps it when started again.
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

struct ServerProcess {
    pid_t pid = -1;
    int port = 0;

    ~ServerProcess() { Stop(); }
    // Starts the server on the folder's "server" data, with `options` after the usual ones.
    void Start(const TempFolder& folder, std::vector<std::string> options = {}) {
        const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "quibbo-server";
        ASSERT_TRUE(std::filesystem::exists(program));
        const std::string data = (folder / "server").string();
        static int starts = 0;
        const std::string log = (folder / ("server" + std::to_string(++starts) + ".log")).string();
        const std::string portText = std::to_string(port);
        pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            std::freopen(log.c_str(), "w", stderr);
            std::vector<std::string> arguments = {"quibbo-server", "--port", portText, "--data", data};
            arguments.insert(arguments.end(), options.begin(), options.end());
            std::vector<char*> argv;
            for (std::string& argument : arguments) argv.push_back(argument.data());
            argv.push_back(nullptr);
            execv(program.c_str(), argv.data());
            _exit(127);
        }
        for (int i = 0; i < 400; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
            std::ifstream in(log);
            std::string text((std::istreambuf_iterator<char>(in)), {});
            const size_t at = text.find(" port ");
            if (at != std::string::npos) {
                port = std::atoi(text.c_str() + at + 6);
                return;
            }
        }
        FAIL() << "the server did not start";
    }
    void Stop(int signal = SIGKILL) {
        if (pid <= 0) return;
        kill(pid, signal);
        waitpid(pid, nullptr, 0);
        pid = -1;
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }
};

// Runs `play` in a child process, which ends with the test's verdict as its exit status.
inline bool InOwnProcess(const std::function<void()>& play, pid_t& child) {
    child = fork();
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        play();
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    return child > 0;
}

inline bool Succeeded(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Leaves a mark with its text for the other processes: written aside and then renamed, so that whoever sees the
// mark also sees its whole text.
inline void LeaveMark(const std::filesystem::path& mark, const std::string& text = "") {
    std::filesystem::path part = mark;
    part += ".part";
    std::ofstream(part) << text;
    std::filesystem::rename(part, mark);
}

// Waits in the parent, in real time, for a mark a child leaves in the folder.
inline bool WaitForMark(const std::filesystem::path& mark, double seconds = 60) {
    for (int i = 0; i < static_cast<int>(seconds * 20) && !std::filesystem::exists(mark); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return std::filesystem::exists(mark);
}
