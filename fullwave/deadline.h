// The wall-clock guard of a solve. The work of a solve is bounded by its
// caps on unknowns and meshes, which give the same result on any machine; the
// guard only stops a solve that runs far longer than it should (a machine
// under heavy load, a cap set too high), and it stops it with an Error, never
// with a smaller result. It is looked at between meshes, between classes and
// on every step of the eigen-iteration; a single factorization cannot be cut
// short, and the cap on unknowns bounds its length.
#pragma once

#include <chrono>

#include "fullwave/mode_solver.h"

namespace ridgecal::fullwave {

// Thrown where the guard is passed; the refinement loop says where it was.
class TimeLimitReached : public Error {
public:
    TimeLimitReached() : Error("the time limit was reached") {}
};

class Deadline {
public:
    explicit Deadline(double seconds) : seconds_(seconds) {}

    double elapsed() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }
    bool passed() const { return elapsed() > seconds_; }
    // Throws TimeLimitReached once the limit is passed.
    void check() const {
        if (passed()) throw TimeLimitReached();
    }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start_ = Clock::now();
    double seconds_;
};

}  // namespace ridgecal::fullwave
