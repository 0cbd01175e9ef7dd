// The command line: subcommands that print tables, CSV or JSON over the
// public API. The program runs it whenever it is started with arguments.
#pragma once

#include <iosfwd>

#include "cli/progress.h"

namespace ridgecal::cli {

// Runs the subcommand named by argv[1] with its options. Results go to `out`,
// messages and progress to `err` in the given style (cli/progress.h): one line
// rewritten in place on a terminal, a direct solve's stages as plain lines now
// and then in a log.
// Returns the exit status: 0 done, 2 bad input (nothing on `out`), 1 failure,
// 3 done with a warning under `check --strict` (cli/command.h).
int run(int argc, const char* const argv[], std::ostream& out, std::ostream& err,
        ProgressStyle progress);

}  // namespace ridgecal::cli
