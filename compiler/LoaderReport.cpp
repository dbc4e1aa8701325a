/*
 * Asks the dynamic loader which file it maps for each library of a program and turns the printed
 * answer into a map. Run prepares the child's environment, starts the loader with its output on a
 * pipe, reads until the pipe closes, reaps the child and then hands the text to Parse. A report
 * counts only when it arrived whole and the child exited with status 0, so a caller never gets
 * half a list. Parse works on the text alone and keeps no state.
 */
#include "compiler/LoaderReport.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr auto kTimeLimit = std::chrono::seconds(30);
constexpr std::size_t kReportLimit = 1 << 20;   // a few kilobytes in practice

// The caller's environment, with the loader's tracing asked for and every variable that would add
// objects to the report or change its form taken out.
std::vector<std::string> TracingEnvironment() {
    // Entries ending in "=" match one variable; "LD_TRACE_" matches a whole family, so an
    // inherited LD_TRACE_LOADED_OBJECTS goes too and the one appended below has no rival.
    static const char* const kDropped[] = {"LD_PRELOAD=", "LD_AUDIT=", "LD_TRACE_", "LD_WARN=", "LD_VERBOSE="};
    std::vector<std::string> variables;
    for (char** variable = environ; variable != nullptr && *variable != nullptr; ++variable) {
        const std::string_view text(*variable);
        bool dropped = false;
        for (const char* prefix : kDropped) dropped = dropped || text.starts_with(prefix);
        if (!dropped) variables.emplace_back(text);
    }
    variables.emplace_back("LD_TRACE_LOADED_OBJECTS=1");
    return variables;
}

// The pointers borrow the strings' own buffers, so the strings must outlive them unchanged. The
// closing null marks the end of the array for posix_spawn.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

bool LoaderReport::Run(const std::string& interpreter, const std::string& program, Found& found) {
    found.clear();
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> arguments = {interpreter, program};
    std::vector<std::string> environment = TracingEnvironment();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, interpreter.c_str(), &actions, nullptr, Pointers(arguments).data(),
                                    Pointers(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end has to go: while it is open, read cannot report end of
    // file and the loop would wait until the deadline.
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        return false;
    }

    std::string report;
    bool complete = false;
    const auto deadline = std::chrono::steady_clock::now() + kTimeLimit;
    while (report.size() < kReportLimit) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd watched{pipeEnds[0], POLLIN, 0};
        const int ready = poll(&watched, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;
        char buffer[4096];
        const ssize_t n = read(pipeEnds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A read of 0 means the writing side is closed. A timeout, an error or a report that
            // reaches kReportLimit leaves `complete` false.
            complete = n == 0;
            break;
        }
        report.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipeEnds[0]);
    // A loader that may still be running is killed first, so that waitpid does not wait on it; the
    // child is reaped either way.
    if (!complete) kill(child, SIGKILL);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!complete || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
    found = Parse(report);
    return true;
}

LoaderReport::Found LoaderReport::Parse(std::string_view report) {
    static constexpr std::string_view kArrow = " => ";
    Found found;
    while (!report.empty()) {
        const std::size_t end = report.find('\n');
        std::string_view line = report.substr(0, end);
        report.remove_prefix(end == std::string_view::npos ? report.size() : end + 1);
        while (!line.empty() && (line.front() == '\t' || line.front() == ' ')) line.remove_prefix(1);
        const std::size_t arrow = line.find(kArrow);
        if (arrow == std::string_view::npos || arrow == 0) continue;
        std::string_view path = line.substr(arrow + kArrow.size());
        // The load address closes the line; a path may hold blanks and parentheses itself.
        const std::size_t address = path.rfind(" (0x");
        if (address == std::string_view::npos || path.back() != ')') continue;
        path = path.substr(0, address);
        if (path.empty() || path.front() != '/') continue;
        // "libogg.so.0 => /usr/lib/libogg.so.0 (0x7f10)" gives "libogg.so.0" ->
        // "/usr/lib/libogg.so.0". For a repeated name, emplace keeps the first path.
        found.emplace(std::string(line.substr(0, arrow)), std::string(path));
    }
    return found;
}
