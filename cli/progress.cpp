/*
 * Reports progress on err from any thread. rows and share decide from the style whether an update
 * is shown at all. show writes a terminal line rewritten with '\r', padded to cover a longer
 * earlier line, and showPlain writes one newline-ended line per new stage. Both apply the pacing
 * under the mutex. finish clears a shown terminal line and is run by the destructor, so the line
 * does not outlive the object. The none style never reaches show or showPlain.
 */
#include "cli/progress.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

namespace ridgecal::cli {
namespace {

// The stage the solver reports last; a plain log has no use for it.
constexpr std::string_view doneStage = "done";

// Shares outside 0..1 are clamped, and the width of 3 pads short figures: 0.5 gives " 50%", 1
// gives "100%", which fits the buffer.
std::string percent(double share) {
    char text[16];
    std::snprintf(text, sizeof text, "%3.0f%%", std::clamp(share, 0.0, 1.0) * 100.0);
    return text;
}

}  // namespace

Progress::Progress(std::ostream& err, ProgressStyle style, std::string_view command, bool oneSolve)
    : Progress(err, style, command, oneSolve, style == ProgressStyle::terminalLine ? terminalPacing : plainPacing) {}

Progress::Progress(std::ostream& err, ProgressStyle style, std::string_view command, bool oneSolve,
                   ProgressPacing pacing)
    : err_(err), style_(style), oneSolve_(oneSolve), pacing_(pacing), command_(command),
      start_(std::chrono::steady_clock::now()), last_(start_) {}

Progress::~Progress() { finish(); }

void Progress::rows(std::uint64_t done, std::uint64_t total) {
    // A zero total returns early instead of dividing by zero; logs and the none style get no row
    // counts.
    if (style_ != ProgressStyle::terminalLine || total == 0) return;
    const double share = static_cast<double>(done) / static_cast<double>(total);
    show(percent(share) + " (" + std::to_string(done) + " of " + std::to_string(total) + " rows)");
}

void Progress::share(double done, std::string_view stage) {
    const std::string text = percent(done) + " " + std::string(stage);
    // Several solves each restart from 0 %, so a terminal shows shares only for one solve. A log
    // takes every stage except "done".
    if (style_ == ProgressStyle::terminalLine && oneSolve_) {
        show(text);
    } else if (style_ == ProgressStyle::logLines && stage != doneStage) {
        showPlain(text, stage);
    }
}

void Progress::show(const std::string& text) {
    const std::lock_guard lock(mutex_);
    const auto now = std::chrono::steady_clock::now();
    // Nothing appears before quietStart. After that, a line already on screen is replaced at most
    // once per interval; once finish sets shown_ to 0, the next line is not held back by the
    // interval.
    if (now - start_ < pacing_.quietStart || (shown_ > 0 && now - last_ < pacing_.interval)) return;
    last_ = now;
    std::string line = "\rridgecal " + command_ + ": " + text;
    // The length leaves out the leading '\r'. If a 40-character line was shown and the new one is
    // 35, five spaces are appended so that none of the old text remains.
    const std::size_t length = line.size() - 1;
    if (length < shown_) line.append(shown_ - length, ' ');
    shown_ = length;
    err_ << line << std::flush;
}

void Progress::showPlain(const std::string& text, std::string_view stage) {
    const std::lock_guard lock(mutex_);
    const auto now = std::chrono::steady_clock::now();
    // A repeated stage is skipped. lastStage_ changes only when a line is written, so a stage held
    // back by the interval can still appear later if it is still current.
    if (now - start_ < pacing_.quietStart || stage == lastStage_) return;
    if (plainShown_ && now - last_ < pacing_.interval) return;
    last_ = now;
    lastStage_ = stage;
    plainShown_ = true;
    err_ << "ridgecal " << command_ << ": " << text << '\n' << std::flush;
}

void Progress::finish() {
    const std::lock_guard lock(mutex_);
    if (shown_ == 0) return;
    // The spaces blank the line, and the second '\r' puts the next output back at column 0.
    err_ << '\r' << std::string(shown_, ' ') << '\r' << std::flush;
    shown_ = 0;
}

}  // namespace ridgecal::cli
