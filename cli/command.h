// A subcommand: its CLI11 app, holding the options it registered, and what
// runs it once the command line has been parsed. Each subcommand lives in its
// own file and registers itself through one add function.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "cli/progress.h"

namespace CLI {
class App;
}

namespace ridgecal::cli {

class OptionRules;

// Exit statuses.
inline constexpr int exitDone = 0;
inline constexpr int exitFailure = 1;   // the command could not finish
inline constexpr int exitBadInput = 2;  // nothing on standard output
inline constexpr int exitWarned = 3;    // check --strict: done, and a warning fired
inline constexpr int exitNotFeasible = 4;  // design: the band cannot be had (the nearest designs written)

struct Io {
    std::ostream& out;
    std::ostream& err;
    ProgressStyle progress;  // a terminal, a log, or none (cli/progress.h)
    std::string prefix;  // "ridgecal sweep: ", for messages on `err`
};

// Each warning as one line on standard error: "ridgecal sweep: warning: ...".
void warn(const Io& io, const std::vector<std::string>& warnings);

struct Command {
    CLI::App* app = nullptr;
    // Returns the exit status; throws UsageError for bad input (before any output).
    std::function<int(const Io&)> run;
};

Command addCutoff(CLI::App& root, OptionRules& rules);
Command addSweep(CLI::App& root, OptionRules& rules);
Command addSynth(CLI::App& root, OptionRules& rules);
Command addSensitivity(CLI::App& root, OptionRules& rules);
Command addMap(CLI::App& root, OptionRules& rules);
Command addSizes(CLI::App& root, OptionRules& rules);
Command addCheck(CLI::App& root, OptionRules& rules);
Command addDesign(CLI::App& root, OptionRules& rules);

}  // namespace ridgecal::cli
