// The command line: git-style subcommands over the public API. Every bad
// input ends in one line on standard error (the values it echoes with their
// control characters escaped) and exit status 2, before any
// output; --help and --version go to standard output.
//
// CLI11 parses and checks; the refusals are the command line's own words.
// Option values are refused by the options' own validators (cli/options.h),
// which throw UsageError with the option and the value; options given
// together that may not be, or without one they need, are found among the
// options given (OptionRules); a missing last value is the last argument's;
// arguments CLI11 could not place are read from its list of them.
#include "cli/cli.h"

#include <CLI/CLI.hpp>
#include <cctype>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/magnitudes.h"
#include "cli/numbers.h"
#include "cli/options.h"
#include "cli/usage_error.h"
#include "ridgecal/ridgecal.h"
#include "text/control_escape.h"

namespace ridgecal::cli {
namespace {

// "--bogus", not "-1" or "-.5" (a negative number given where none is taken).
bool namesAnOption(const std::string& word) {
    return word.size() > 1 && word[0] == '-' && word[1] != '.' &&
           std::isdigit(static_cast<unsigned char>(word[1])) == 0;
}

// The arguments CLI11 could not place: an unknown option, when there is one,
// is what the user needs to hear about.
// "--" alone ends the options and is no argument.
std::optional<std::string> leftoverMessage(const std::vector<std::string>& words, bool atRoot) {
    const std::string* first = nullptr;
    for (const std::string& word : words) {
        if (word == "--") continue;
        if (namesAnOption(word)) return "unknown option " + word;
        if (first == nullptr) first = &word;
    }
    if (first == nullptr) return std::nullopt;
    return (atRoot ? "unknown subcommand " : "unexpected argument ") + *first;
}

// CLI11's own refusals in the words of the others.
std::string parseMessage(const CLI::ParseError& error, const OptionRules& rules, int argc,
                         const char* const argv[]) {
    if (dynamic_cast<const CLI::ExcludesError*>(&error) != nullptr) return rules.excludesMessage();
    if (dynamic_cast<const CLI::RequiresError*>(&error) != nullptr) return rules.needsMessage();
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr && argc > 1) {
        // The command line ended where a value was due (a value that is an
        // option's name is refused by the option itself): its last argument
        // is the option, "--from" or "--from=".
        const std::string last = argv[argc - 1];
        return last.substr(0, last.find('=')) + ": missing value";
    }
    return error.what();
}

}  // namespace

int run(int argc, const char* const argv[], std::ostream& out, std::ostream& err, ProgressStyle progress) {
    CLI::App app{"Ridgecal " + std::string(version()) +
                     ": analysis and synthesis of double- and single-ridge waveguides.\n"
                     "Without arguments, ridgecal starts the interactive program.",
                 "ridgecal"};
    app.set_version_flag("--version", "ridgecal " + std::string(version()));
    app.require_subcommand(0, 1);
    // Arguments CLI11 cannot place are kept, for the refusal below to name.
    app.allow_extras();
    app.footer(
        "Run 'ridgecal <subcommand> --help' for its options and an example. Lengths are in inches\n"
        "(--unit mm for millimetres), frequencies in GHz; --format table, csv or json. Choices are\n"
        "read in any case (--unit MM, --format CSV). A frequency above " +
        grouped(static_cast<std::uint64_t>(mostGigahertz)) + " GHz is\n"
        "refused (hertz typed as GHz); a guide dimension above " +
        shortest(static_cast<float>(mostInchesWithoutWarning)) +
        " in without --unit draws a warning\n"
        "(millimetres typed as inches).\n\n"
        "Exit status: 0 done; 1 failure (output or solver); 2 bad input, with one line on standard\n"
        "error and nothing on standard output; 3 'check --strict' done with a warning; 4 'design': the\n"
        "band cannot be had (the nearest designs written).\n\n"
        "Example:\n"
        "  ridgecal sweep --size WRD-750 --from 7.5 --to 18 --step 0.5 --format csv > wrd750.csv");
    OptionRules rules;
    const std::vector<Command> commands = {addCutoff(app, rules), addSweep(app, rules),  addSynth(app, rules),
                                           addSensitivity(app, rules), addMap(app, rules), addSizes(app, rules),
                                           addCheck(app, rules), addDesign(app, rules)};
    for (const Command& command : commands) command.app->allow_extras();

    const auto parsedCommand = [&]() -> const Command* {
        for (const Command& command : commands) {
            if (command.app->parsed()) return &command;
        }
        return nullptr;
    };
    const auto prefix = [&] {
        const Command* command = parsedCommand();
        return command == nullptr ? std::string("ridgecal: ") : "ridgecal " + command->app->get_name() + ": ";
    };
    const auto refuse = [&](const std::string& message) {
        err << prefix() << text::escapedControls(message) << '\n';
        return exitBadInput;
    };
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& shown) {
        return app.exit(shown, out, err);
    } catch (const UsageError& error) {
        return refuse(error.what());
    } catch (const CLI::ParseError& error) {
        return refuse(parseMessage(error, rules, argc, argv));
    }
    const Command* command = parsedCommand();
    if (auto message = leftoverMessage(app.remaining(), command == nullptr)) return refuse(*message);
    if (command == nullptr) {
        err << "ridgecal: give a subcommand; see ridgecal --help\n";
        return exitBadInput;
    }
    if (auto message = leftoverMessage(command->app->remaining(), false)) return refuse(*message);

    const Io io{out, err, progress, prefix()};
    try {
        return command->run(io);
    } catch (const UsageError& error) {
        return refuse(error.what());
    } catch (const std::exception& error) {
        err << prefix() << text::escapedControls(error.what()) << '\n';
        return exitFailure;
    }
}

}  // namespace ridgecal::cli
