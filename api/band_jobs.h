// The band design's loops over independent items (local searches, direct
// solves) on a few threads: item i on thread i mod jobs, each result in its
// own slot, so the answer never depends on the number of threads.
#pragma once

#include <algorithm>
#include <cstddef>
#include <exception>
#include <thread>
#include <vector>

namespace ridgecal::detail::band {

// Runs body(i) for i in [0, n) on min(jobs, n) threads (this one among
// them); an exception is rethrown after all have ended, the one of the
// lowest item.
template <typename Body>
void forEachItem(std::size_t n, int jobs, const Body& body) {
    const std::size_t threads = std::min<std::size_t>(n, static_cast<std::size_t>(std::max(1, jobs)));
    std::vector<std::exception_ptr> failure(n);
    const auto work = [&](std::size_t t) {
        for (std::size_t i = t; i < n; i += threads) {
            try {
                body(i);
            } catch (...) {
                failure[i] = std::current_exception();
            }
        }
    };
    if (threads <= 1) {
        work(0);
    } else {
        std::vector<std::thread> others;
        others.reserve(threads - 1);
        for (std::size_t t = 1; t < threads; ++t) others.emplace_back(work, t);
        work(0);
        for (std::thread& thread : others) thread.join();
    }
    for (const std::exception_ptr& e : failure)
        if (e) std::rethrow_exception(e);
}

}  // namespace ridgecal::detail::band
