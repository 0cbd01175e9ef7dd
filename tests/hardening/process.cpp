/*
 * Runs a session as a child process whose working folder is the session folder, whose standard
 * input comes from a file, whose standard error goes to a hidden file in that folder and whose
 * standard output goes to a pipe. The parent reads the pipe until the child closes it, until a
 * watch predicate asks for a kill, or until the size, silence or total-time limit is passed.
 * watchChild does the forking and watching, runSession has the child start an executable, and
 * runForked has it call an entry function. A stop by a limit sets the ending; otherwise the wait
 * status does.
 */
#include "tests/hardening/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace ridgecal::testing {

namespace {

using Clock = std::chrono::steady_clock;

std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// In the child: the session's folder, its input, output and error streams,
// then `run`, which does not return.
[[noreturn]] void child(const std::filesystem::path& folder, const std::filesystem::path& inputFile,
                        const std::filesystem::path& errorFile, int outFd,
                        const std::function<void()>& run) {
    // Statuses 120 and 121 mark a failed setup in the child, and 122 marks a run that returned;
    // the parent sees each of them only as an ordinary exit.
    if (chdir(folder.c_str()) != 0) _exit(120);
    const int inFd = open(inputFile.c_str(), O_RDONLY);
    const int errFd = open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (inFd < 0 || errFd < 0) _exit(121);
    dup2(inFd, STDIN_FILENO);
    dup2(outFd, STDOUT_FILENO);
    dup2(errFd, STDERR_FILENO);
    close(inFd);
    close(errFd);
    // After dup2, standard output is the child's only copy of the pipe's write end, so the parent
    // reads end of file once the child is gone.
    close(outFd);
    run();
    _exit(122);
}

Outcome watchChild(const std::filesystem::path& folder, const std::filesystem::path& inputFile,
                   const Limits& limits, const std::function<bool(const std::string&)>& watch,
                   const std::function<void()>& run) {
    const std::filesystem::path errorFile = folder / ".stderr";
    std::array<int, 2> fds{};
    if (pipe(fds.data()) != 0) throw std::runtime_error(std::strerror(errno));
    // Nothing buffered in this process may be written twice by the child.
    std::fflush(nullptr);
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error(std::strerror(errno));
    if (pid == 0) {
        close(fds[0]);
        child(folder, inputFile, errorFile, fds[1], run);
    }
    // Without this close the parent would hold a write end itself, and read would never return
    // zero.
    close(fds[1]);

    Outcome outcome;
    bool stopped = false;
    auto lastOutput = Clock::now();
    std::array<char, 65536> buffer{};
    for (;;) {
        pollfd p{fds[0], POLLIN, 0};
        // The 100 ms timeout lets the silence and time checks run about ten times a second even
        // when the child writes nothing.
        const int ready = poll(&p, 1, 100);
        const auto now = Clock::now();
        if (ready > 0) {
            const ssize_t n = read(fds[0], buffer.data(), buffer.size());
            if (n <= 0) break;  // the child closed its output: it is ending
            outcome.console.append(buffer.data(), static_cast<std::size_t>(n));
            lastOutput = now;
            // A kill asked for by watch leaves stopped false, so the wait status later reports the
            // ending as signalled.
            if (watch && watch(outcome.console)) {
                kill(pid, SIGKILL);
                break;
            }
            if (outcome.console.size() >= limits.outputBytes) {
                outcome.ending = Ending::outputBound;
                stopped = true;
            }
        } else if (ready < 0 && errno != EINTR) {
            break;
        }
        // The checks skip once stopped is set, so the first limit found stays the ending.
        if (!stopped && now - lastOutput > limits.silence) {
            outcome.ending = Ending::silent;
            stopped = true;
        }
        if (!stopped && now - start > limits.total) {
            outcome.ending = Ending::timeBound;
            stopped = true;
        }
        if (stopped) {
            kill(pid, SIGKILL);
            break;
        }
    }
    close(fds[0]);
    int status = 0;
    // Retrying on EINTR makes sure the child is reaped, even after a SIGKILL.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    outcome.elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    outcome.errors = readAll(errorFile);
    std::filesystem::remove(errorFile);
    // The ending set by a limit is kept; only a child that ended by itself is classified by its
    // status.
    if (!stopped) {
        if (WIFEXITED(status)) {
            outcome.ending = Ending::exited;
            outcome.status = WEXITSTATUS(status);
        } else if (WIFSIGNALED(status)) {
            outcome.ending = Ending::signalled;
            outcome.signal = WTERMSIG(status);
        }
    }
    return outcome;
}

}  // namespace

Outcome runSession(const std::filesystem::path& exe, const std::filesystem::path& folder,
                   const std::filesystem::path& inputFile, const Limits& limits,
                   const std::function<bool(const std::string&)>& watch) {
    return watchChild(folder, inputFile, limits, watch, [&exe] {
        execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
    });
}

Outcome runForked(const std::function<int()>& entry, const std::filesystem::path& folder,
                  const std::filesystem::path& inputFile, const Limits& limits) {
    return watchChild(folder, inputFile, limits, {}, [&entry] {
        // exit, not _exit: the streams are flushed and the leak check runs.
        std::exit(entry());
    });
}

}  // namespace ridgecal::testing
