// The command line: git-style subcommands over the public API. Every bad
// input ends in one line on standard error (the values it echoes with their
// control characters escaped) and exit status 2, before any
// output; --help and --version go to standard output.
#include "cli/cli.h"

#include <CLI/CLI.hpp>
#include <cctype>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/usage_error.h"
#include "ridgecal/ridgecal.h"
#include "text/control_escape.h"

namespace ridgecal::cli {
namespace {

constexpr int exitDone = 0;
constexpr int exitFailure = 1;
constexpr int exitBadInput = 2;

// CLI11's message in the words of the other refusals.
std::string parseMessage(const CLI::ParseError& error, bool atRoot) {
    std::string what = error.what();
    if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr) {
        // "The following arguments were not expected: 0.1 --gap": an unknown
        // option, when there is one, is what the user needs to hear about.
        const std::size_t colon = what.find(": ");
        // The words are split at blanks only: an argument with a line end or a
        // tab in it is echoed whole.
        std::istringstream extras(colon == std::string::npos ? what : what.substr(colon + 2));
        std::string first;
        for (std::string word; std::getline(extras, word, ' ');) {
            if (word.empty()) continue;
            if (word.size() > 1 && word[0] == '-' && word[1] != '.' && !std::isdigit(static_cast<unsigned char>(word[1]))) {
                return "unknown option " + word;
            }
            if (first.empty()) first = word;
        }
        return (atRoot ? "unknown subcommand " : "unexpected argument ") + first;
    }
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) {
        const std::string option = what.substr(0, what.find(':'));
        if (what.find("missing") != std::string::npos) return option + ": missing value";
        if (what.find("received") != std::string::npos) return option + ": given more than once";
    }
    return what;
}

}  // namespace

int run(int argc, const char* const argv[], std::ostream& out, std::ostream& err, bool errIsTerminal) {
    CLI::App app{"Ridgecal " + std::string(version()) +
                     ": analysis and synthesis of double- and single-ridge waveguides.\n"
                     "Without arguments, ridgecal starts the interactive program.",
                 "ridgecal"};
    app.set_version_flag("--version", "ridgecal " + std::string(version()));
    app.require_subcommand(0, 1);
    app.footer(
        "Run 'ridgecal <subcommand> --help' for its options and an example. Lengths are in inches\n"
        "(--unit mm for millimetres), frequencies in GHz; --format table, csv or json.\n\n"
        "Example:\n"
        "  ridgecal sweep --size WRD-750 --from 7.5 --to 18 --step 0.5 --format csv > wrd750.csv");
    const std::vector<Command> commands = {addCutoff(app), addSweep(app),  addSynth(app), addSensitivity(app),
                                           addMap(app),    addSizes(app), addCheck(app)};

    const auto prefix = [&] {
        for (const Command& command : commands) {
            if (command.app->parsed()) return "ridgecal " + command.app->get_name() + ": ";
        }
        return std::string("ridgecal: ");
    };
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& shown) {
        return app.exit(shown, out, err);
    } catch (const CLI::ParseError& error) {
        const std::string where = prefix();
        err << where << text::escapedControls(parseMessage(error, where == "ridgecal: ")) << '\n';
        return exitBadInput;
    }

    const Io io{out, err, errIsTerminal};
    for (const Command& command : commands) {
        if (!command.app->parsed()) continue;
        try {
            return command.run(io);
        } catch (const UsageError& error) {
            err << prefix() << text::escapedControls(error.what()) << '\n';
            return exitBadInput;
        } catch (const std::exception& error) {
            err << prefix() << text::escapedControls(error.what()) << '\n';
            return exitFailure;
        }
    }
    err << "ridgecal: give a subcommand; see ridgecal --help\n";
    return exitBadInput;
}

}  // namespace ridgecal::cli
