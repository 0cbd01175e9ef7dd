// Bad input on the command line: one message naming the option and the value
// ("--gap 0.5: must not exceed the height (0.321 in)"), exit status 2, and
// nothing on standard output.
#pragma once

#include <stdexcept>
#include <string>

namespace ridgecal::cli {

class UsageError : public std::runtime_error {
public:
    explicit UsageError(const std::string& message) : std::runtime_error(message) {}
};

// The command could not finish (output failed, a solver gave up): exit status 1.
class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace ridgecal::cli
