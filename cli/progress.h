// Progress of a long run on standard error, only when standard error is a
// terminal and only once the run has taken more than a second: one line,
// rewritten in place, cleared at the end. May be called from any thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <iosfwd>
#include <mutex>
#include <string>
#include <string_view>

namespace ridgecal::cli {

class Progress {
public:
    Progress(std::ostream& err, bool enabled, std::string_view command);
    ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    // `done` of `total` rows written.
    void rows(std::uint64_t done, std::uint64_t total);
    // A share of the work (0..1) and what is being done.
    void share(double done, std::string_view stage);
    // Clears the line, if one was shown.
    void finish();

private:
    void show(const std::string& text);

    std::mutex mutex_;
    std::ostream& err_;
    bool enabled_;
    std::string command_;
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point last_;
    std::size_t shown_ = 0;  // length of the line on screen; 0 when none
};

}  // namespace ridgecal::cli
