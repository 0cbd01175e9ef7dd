#include "cli/row_stream.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <ostream>
#include <thread>
#include <vector>

#include "cli/usage_error.h"

namespace ridgecal::cli {
namespace {

// Rows per block: large enough that a block is worth a hand-over, small
// enough that the blocks in flight stay a few megabytes.
constexpr std::uint64_t rowsPerBlock = 4096;
// One thread writes when its buffer holds this much.
constexpr std::size_t flushBytes = 1u << 16;
// Blocks formatted ahead of the writer, per thread.
constexpr std::size_t blocksAheadPerJob = 2;

std::uint64_t blockCount(std::uint64_t rows) { return (rows + rowsPerBlock - 1) / rowsPerBlock; }

// Blocks of 1, 2, 4, ... rows up to rowsPerBlock, each of the growing ones
// written and flushed at once: rows that take seconds each (direct solves)
// show as they come, and cheap rows soon reach full blocks.
void writeOnOneThread(std::uint64_t count, const BlockWriter& block, Sink& sink, Progress& progress) {
    std::string text;
    std::uint64_t size = 1;
    for (std::uint64_t first = 0; first < count; first += size, size = std::min(2 * size, rowsPerBlock)) {
        const std::uint64_t last = std::min(count, first + size);
        block(first, last, text);
        if (text.size() >= flushBytes || size < rowsPerBlock) {
            sink.write(text);
            sink.flush();
            text.clear();
        }
        progress.rows(last, count);
    }
    sink.write(text);
}

// Blocks b, b + window, ... share slot b % window; a worker may take block b
// only once block b − window has been written.
class Pipeline {
public:
    Pipeline(std::uint64_t count, int jobs, const BlockWriter& block)
        : count_(count), blocks_(blockCount(count)),
          slots_(static_cast<std::size_t>(jobs) * blocksAheadPerJob), block_(block) {
        workers_.reserve(static_cast<std::size_t>(jobs));
        for (int i = 0; i < jobs; ++i) workers_.emplace_back([this] { work(); });
    }
    ~Pipeline() {
        {
            const std::lock_guard lock(mutex_);
            stop_ = true;
        }
        changed_.notify_all();
        for (std::thread& worker : workers_) worker.join();
    }
    Pipeline(const Pipeline&) = delete;
    Pipeline& operator=(const Pipeline&) = delete;

    void writeAll(Sink& sink, Progress& progress) {
        for (std::uint64_t b = 0; b < blocks_; ++b) {
            Slot& slot = slots_[b % slots_.size()];
            {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [&] { return slot.ready; });
                if (slot.error) std::rethrow_exception(slot.error);
            }
            sink.write(slot.text);
            sink.flush();
            slot.text.clear();
            {
                const std::lock_guard lock(mutex_);
                slot.ready = false;
                ++written_;
            }
            changed_.notify_all();
            progress.rows(std::min(count_, (b + 1) * rowsPerBlock), count_);
        }
    }

private:
    struct Slot {
        std::string text;
        bool ready = false;
        std::exception_ptr error;
    };

    void work() {
        for (;;) {
            std::uint64_t b = 0;
            {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [&] {
                    return stop_ || claimed_ >= blocks_ || claimed_ < written_ + slots_.size();
                });
                if (stop_ || claimed_ >= blocks_) return;
                b = claimed_++;
            }
            Slot& slot = slots_[b % slots_.size()];
            std::exception_ptr error;
            try {
                const std::uint64_t first = b * rowsPerBlock;
                block_(first, std::min(count_, first + rowsPerBlock), slot.text);
            } catch (...) {
                error = std::current_exception();
            }
            {
                const std::lock_guard lock(mutex_);
                slot.error = error;
                slot.ready = true;
                if (error) stop_ = true;
            }
            changed_.notify_all();
        }
    }

    const std::uint64_t count_;
    const std::uint64_t blocks_;
    std::vector<Slot> slots_;
    const BlockWriter& block_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::uint64_t claimed_ = 0;
    std::uint64_t written_ = 0;
    bool stop_ = false;
    std::vector<std::thread> workers_;  // last: started once everything above exists
};

}  // namespace

void Sink::write(const std::string& bytes) {
    if (bytes.empty()) return;
    out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out_) throw Failure("cannot write the output");
}

void Sink::flush() {
    out_.flush();
    if (!out_) throw Failure("cannot write the output");
}

void streamRows(const std::string& head, std::uint64_t count, int jobs, const BlockWriter& block,
                Sink& sink, Progress& progress) {
    // The head first, whatever the rows cost: a reader sees the columns at once.
    sink.write(head);
    sink.flush();
    if (jobs <= 1 || blockCount(count) <= 1) {
        writeOnOneThread(count, block, sink, progress);
    } else {
        Pipeline pipeline(count, jobs, block);
        pipeline.writeAll(sink, progress);
    }
    progress.finish();
}

}  // namespace ridgecal::cli
