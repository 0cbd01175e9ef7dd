#pragma once

#include <stdexcept>

namespace ridgecal {

// A condition that ends the program with one message on standard error and a
// non-zero exit status: an unreadable entry, the end of the keyboard input,
// a defaults file or report file that cannot be opened. The main loop catches
// it, closes the report file and reports `what()`.
struct FatalError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace ridgecal
