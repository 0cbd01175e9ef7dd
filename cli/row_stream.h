// Rows written as they are computed, in blocks: on one thread, or on N
// threads that format blocks ahead while the caller writes them out in order,
// with a bounded number of blocks in flight. The bytes are the same for any
// number of threads; memory does not grow with the number of rows.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

#include "cli/progress.h"

namespace ridgecal::cli {

// Writes text to the output stream; throws Failure when the stream fails.
class Sink {
public:
    explicit Sink(std::ostream& out) : out_(out) {}
    void write(const std::string& text);
    // Hands what was written to the system: a reader sees it now.
    void flush();

private:
    std::ostream& out_;
};

// Appends the text of rows [first, last) to `out`.
using BlockWriter = std::function<void(std::uint64_t first, std::uint64_t last, std::string& out)>;

// Writes `head` and flushes it before the first row is computed, then rows
// 0..count-1 through `block`, on `jobs` threads, each block flushed as it is
// written. An exception from a block stops the run and is rethrown here.
void streamRows(const std::string& head, std::uint64_t count, int jobs, const BlockWriter& block,
                Sink& sink, Progress& progress);

}  // namespace ridgecal::cli
