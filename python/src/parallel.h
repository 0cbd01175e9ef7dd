// A loop over array elements on the machine's cores. The API is stateless and
// thread-safe, so the elements are independent; callers release the GIL first
// and touch no Python object inside the body.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <thread>
#include <vector>

#include "python/src/errors.h"

namespace ridgecal::python {

// Runs body(i) for every i in [0, n), in contiguous chunks of at least `grain`
// elements, one chunk per thread. An InvalidInput at element i stops the work
// past i and is rethrown as ElementError; whatever the threads' timing, the
// error reported is the one at the lowest index.
template <typename Body>
void parallelFor(std::size_t n, std::size_t grain, const Body& body) {
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t threads = std::min(cores, std::max<std::size_t>(1, n / std::max<std::size_t>(grain, 1)));

    std::atomic<std::size_t> firstFailure{n};
    std::vector<std::exception_ptr> failure(threads);
    std::vector<std::size_t> failedAt(threads, n);
    const auto chunk = [&](std::size_t t) {
        const std::size_t begin = n * t / threads;
        const std::size_t end = n * (t + 1) / threads;
        for (std::size_t i = begin; i < end && i < firstFailure.load(std::memory_order_relaxed); ++i) {
            try {
                body(i);
            } catch (...) {
                failure[t] = std::current_exception();
                failedAt[t] = i;
                std::size_t seen = firstFailure.load();
                while (i < seen && !firstFailure.compare_exchange_weak(seen, i)) {
                }
                return;
            }
        }
    };

    if (threads == 1) {
        chunk(0);
    } else {
        std::vector<std::thread> pool;
        pool.reserve(threads - 1);
        for (std::size_t t = 1; t < threads; ++t) pool.emplace_back(chunk, t);
        chunk(0);
        for (std::thread& thread : pool) thread.join();
    }

    const auto first = std::min_element(failedAt.begin(), failedAt.end());
    if (*first == n) return;
    const std::exception_ptr error = failure[static_cast<std::size_t>(first - failedAt.begin())];
    try {
        std::rethrow_exception(error);
    } catch (const InvalidInput& e) {
        throw ElementError{e, *first};
    }
}

}  // namespace ridgecal::python
