// Progress of a long run on standard error. On a terminal: one line,
// rewritten in place once the run has taken more than a second, cleared at
// the end; rows and a direct solve's stages. Elsewhere (a script's log): a
// direct solve's stages only, nothing for the first couple of seconds, then
// a plain line when the stage changes, at most one every few seconds; rows
// streaming out need no word. May be called from any thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <iosfwd>
#include <mutex>
#include <string>
#include <string_view>

namespace ridgecal::cli {

// Where progress goes: a terminal (one line rewritten in place), a log
// (plain lines), or nowhere (the in-process runs of the tests, whose
// standard error must not depend on the machine's speed).
enum class ProgressStyle { terminalLine, logLines, none };

// Nothing is shown before `quietStart`; then at most one update per `interval`.
struct ProgressPacing {
    std::chrono::milliseconds quietStart;
    std::chrono::milliseconds interval;
};
inline constexpr ProgressPacing terminalPacing{std::chrono::milliseconds{1000}, std::chrono::milliseconds{200}};
inline constexpr ProgressPacing plainPacing{std::chrono::milliseconds{2000}, std::chrono::milliseconds{5000}};

class Progress {
public:
    // `oneSolve`: the shares come from one direct solve. Several solves each
    // start again from 0 %, which a line rewritten in place cannot show (a
    // terminal then shows none) but a log of plain lines can.
    Progress(std::ostream& err, ProgressStyle style, std::string_view command, bool oneSolve = true);
    Progress(std::ostream& err, ProgressStyle style, std::string_view command, bool oneSolve, ProgressPacing pacing);
    ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    // `done` of `total` rows written (a terminal only).
    void rows(std::uint64_t done, std::uint64_t total);
    // A share of the work (0..1) and what is being done.
    void share(double done, std::string_view stage);
    // Clears the line, if one was shown.
    void finish();

private:
    void show(const std::string& text);
    void showPlain(const std::string& text, std::string_view stage);

    std::mutex mutex_;
    std::ostream& err_;
    ProgressStyle style_;
    bool oneSolve_;
    ProgressPacing pacing_;
    std::string command_;
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point last_;
    std::size_t shown_ = 0;  // length of the line on screen; 0 when none
    std::string lastStage_;  // the stage of the last plain line
    bool plainShown_ = false;
};

}  // namespace ridgecal::cli
