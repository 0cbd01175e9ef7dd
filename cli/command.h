// A subcommand: its CLI11 app, holding the options it registered, and what
// runs it once the command line has been parsed. Each subcommand lives in its
// own file and registers itself through one add function.
#pragma once

#include <functional>
#include <iosfwd>

namespace CLI {
class App;
}

namespace ridgecal::cli {

struct Io {
    std::ostream& out;
    std::ostream& err;
    bool errIsTerminal;
};

struct Command {
    CLI::App* app = nullptr;
    // Returns the exit status; throws UsageError for bad input (before any output).
    std::function<int(const Io&)> run;
};

Command addCutoff(CLI::App& root);
Command addSweep(CLI::App& root);
Command addSynth(CLI::App& root);
Command addSensitivity(CLI::App& root);
Command addMap(CLI::App& root);
Command addSizes(CLI::App& root);
Command addCheck(CLI::App& root);

}  // namespace ridgecal::cli
