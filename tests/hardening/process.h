// Runs the real ridgecal executable as a child process in a folder, with its
// standard input taken from a file, and watches its console output: bounded
// in time, in size and in silence, so that a session that hangs or runs away
// is stopped and classified instead of stopping the test.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace ridgecal::testing {

struct Limits {
    std::chrono::milliseconds total{20000};   // whole session
    std::chrono::milliseconds silence{10000}; // no console output for this long: a hang
    std::size_t outputBytes = 4u << 20;       // console output beyond this: a runaway table
};

enum class Ending {
    exited,          // the process ended by itself; see status
    signalled,       // the process died on a signal; see signal
    outputBound,     // stopped: the console output reached its bound
    timeBound,       // stopped: the session ran out of time while still writing
    silent,          // stopped: no output for the silence limit
};

struct Outcome {
    Ending ending = Ending::exited;
    int status = 0;     // exit status when exited
    int signal = 0;     // signal number when signalled
    std::string console;  // standard output (up to the bound)
    std::string errors;   // standard error
    std::chrono::milliseconds elapsed{0};
};

// Starts `exe` in `folder` with standard input from `inputFile`. `watch`, when
// given, sees the console output so far after each read and may return true to
// have the child killed with SIGKILL at once (the ending is then `signalled`).
Outcome runSession(const std::filesystem::path& exe, const std::filesystem::path& folder,
                   const std::filesystem::path& inputFile, const Limits& limits,
                   const std::function<bool(const std::string&)>& watch = {});

// The same with the program's entry point run in a forked copy of this
// process instead of a program started anew: for the session fuzzer, whose
// sessions would otherwise spend most of their time starting a sanitized
// executable. `entry` returns the exit status; the copy then exits normally.
Outcome runForked(const std::function<int()>& entry, const std::filesystem::path& folder,
                  const std::filesystem::path& inputFile, const Limits& limits);

}  // namespace ridgecal::testing
