#pragma once

// Runs a program as a child process, as a user would from a shell, and never waits for ever: the
// child is killed after its time. Shared by the player's tests and the end-to-end test.

#include "tests/model/ScopedTempFolder.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

struct ProgramRun {
    bool finished = false;   // false when it was killed at the end of its time
    bool exited = false;     // ended by exit(), not by a signal
    int exitCode = -1;
    std::string out;         // standard output and standard error, whole
    std::string err;
};

struct ProgramSettings {
    std::string workingFolder = ".";
    bool display = true;     // false runs it without DISPLAY, as on a machine without screen
    std::string displayName; // when set, DISPLAY names this display instead
    int seconds = 30;
    // Called while the child runs, about every 50 ms, with its process id; true stops the calls.
    std::function<bool(pid_t)> whileRunning;
    // When not negative, the largest file the program may write (ulimit -f), in bytes.
    long long fileSizeLimit = -1;
    // Variables set for the program, over the test's own.
    std::vector<std::pair<std::string, std::string>> environment;
    // Called in the child just before the program starts; false ends the child with kChildNotReady.
    std::function<bool()> inChild;
};

inline constexpr int kChildNotReady = 126;

inline ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                             const ProgramSettings& settings = {}) {
    ProgramRun run;
    char outName[] = "/tmp/orvella-run-out-XXXXXX";
    char errName[] = "/tmp/orvella-run-err-XXXXXX";
    const int outFd = mkstemp(outName);
    const int errFd = mkstemp(errName);
    if (outFd < 0 || errFd < 0)
        return run;
    const pid_t pid = fork();
    if (pid == 0) {
        // A test that fails or is ended takes the program with it, never leaving it running.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(outFd, STDOUT_FILENO);
        dup2(errFd, STDERR_FILENO);
        if (!settings.display)
            unsetenv("DISPLAY");
        else if (!settings.displayName.empty())
            setenv("DISPLAY", settings.displayName.c_str(), 1);
        for (const auto& [name, value] : settings.environment)
            setenv(name.c_str(), value.c_str(), 1);
        if (settings.fileSizeLimit >= 0) {
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = static_cast<rlim_t>(settings.fileSizeLimit);
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        // The program starts with the signals' usual actions, whatever the test set for itself.
        signal(SIGXFSZ, SIG_DFL);
        if (chdir(settings.workingFolder.c_str()) != 0)
            _exit(127);
        if (settings.inChild && !settings.inChild())
            _exit(kChildNotReady);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(settings.seconds);
    bool watching = static_cast<bool>(settings.whileRunning);
    int status = 0;
    while (pid > 0) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            run.finished = true;
            break;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        if (watching && settings.whileRunning(pid))
            watching = false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (run.finished && WIFEXITED(status)) {
        run.exited = true;
        run.exitCode = WEXITSTATUS(status);
    }
    close(outFd);
    close(errFd);
    run.out = ReadWholeFile(outName);
    run.err = ReadWholeFile(errName);
    std::remove(outName);
    std::remove(errName);
    return run;
}
