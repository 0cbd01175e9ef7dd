#pragma once

#include <iosfwd>

#include "input/environment.h"

namespace ridgecal {

// The whole program: main loop over console streams. Returns the exit status:
// 0 after the user's exit or a defaults-file failure, 1 after an error stop
// (its message written to `err`, the report file closed first).
int runProgram(std::istream& in, std::ostream& out, std::ostream& err, const Environment& env);

}  // namespace ridgecal
