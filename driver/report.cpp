/*
 * Sends each line or block to the console and then to the report file. The file part is skipped
 * when the pass was built with a null file, so line and lines always keep console-before-file
 * order.
 */
#include "driver/report.h"

#include <ostream>

namespace ridgecal {

void Report::line(std::string_view text) {
    consoleOnly(text);
    fileOnly(text);
}

void Report::lines(const layout::Lines& block) {
    consoleOnly(block);
    fileOnly(block);
}

void Report::consoleOnly(std::string_view text) { console_ << text << '\n'; }

void Report::consoleOnly(const layout::Lines& block) {
    for (const auto& text : block) consoleOnly(text);
}

void Report::fileOnly(std::string_view text) {
    if (file_ != nullptr) file_->write(text);
}

void Report::fileOnly(const layout::Lines& block) {
    for (const auto& text : block) fileOnly(text);
}

}  // namespace ridgecal
