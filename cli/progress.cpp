#include "cli/progress.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

namespace ridgecal::cli {
namespace {

constexpr std::chrono::milliseconds quietStart{1000};
constexpr std::chrono::milliseconds interval{200};

std::string percent(double share) {
    char text[16];
    std::snprintf(text, sizeof text, "%3.0f%%", std::clamp(share, 0.0, 1.0) * 100.0);
    return text;
}

}  // namespace

Progress::Progress(std::ostream& err, bool enabled, std::string_view command)
    : err_(err), enabled_(enabled), command_(command), start_(std::chrono::steady_clock::now()), last_(start_) {}

Progress::~Progress() { finish(); }

void Progress::rows(std::uint64_t done, std::uint64_t total) {
    if (!enabled_ || total == 0) return;
    const double share = static_cast<double>(done) / static_cast<double>(total);
    show(percent(share) + " (" + std::to_string(done) + " of " + std::to_string(total) + " rows)");
}

void Progress::share(double done, std::string_view stage) {
    if (!enabled_) return;
    show(percent(done) + " " + std::string(stage));
}

void Progress::show(const std::string& text) {
    const std::lock_guard lock(mutex_);
    const auto now = std::chrono::steady_clock::now();
    if (now - start_ < quietStart || (shown_ > 0 && now - last_ < interval)) return;
    last_ = now;
    std::string line = "\rridgecal " + command_ + ": " + text;
    const std::size_t length = line.size() - 1;
    if (length < shown_) line.append(shown_ - length, ' ');
    shown_ = length;
    err_ << line << std::flush;
}

void Progress::finish() {
    const std::lock_guard lock(mutex_);
    if (shown_ == 0) return;
    err_ << '\r' << std::string(shown_, ' ') << '\r' << std::flush;
    shown_ = 0;
}

}  // namespace ridgecal::cli
