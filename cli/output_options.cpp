/*
 * Declares the output options every subcommand shares. --format and --unit are choice options
 * whose accepted words, in any case, are the names in the two tables. --jobs is kept as text and
 * read only when jobsOf is called, so a bad --jobs is refused at that point rather than during
 * parsing.
 */
#include "cli/output_options.h"

#include <array>

#include "cli/numbers.h"
#include "cli/options.h"

namespace ridgecal::cli {
namespace {

constexpr std::array<Choice<Format>, 3> formats{{
    {"table", Format::table},
    {"csv", Format::csv},
    {"json", Format::json},
}};

constexpr std::array<Choice<LengthUnit>, 2> lengthUnits{{
    {"in", LengthUnit::inch},
    {"mm", LengthUnit::millimetre},
}};

}  // namespace

// False unless addUnitOption stored the option, so a subcommand without --unit always reads as not
// given.
bool OutputArgs::unitGiven() const { return unitOption != nullptr && unitOption->count() > 0; }

void addFormatOption(CLI::App& app, OutputArgs& args) {
    addChoiceOption<Format>(app, "--format", args.format, formats,
                            "Output: table (default), csv (RFC 4180) or json");
}

void addUnitOption(CLI::App& app, OutputArgs& args) {
    args.unitOption = addChoiceOption<LengthUnit>(
        app, "--unit", args.unit, lengthUnits,
        "Lengths in and out: in (default; loss in dB/ft, roughness in micro-inches) "
        "or mm (loss in dB/m, roughness in micrometres)");
}

void addJobsOption(CLI::App& app, OutputArgs& args) {
    addValueOption(app, "--jobs", args.jobs, "Threads computing rows (default 1, at most 64); same output", "N");
}

// 1 to mostJobs (64). The narrowing to int is within range because parseCount has already bounded
// the value.
int jobsOf(const OutputArgs& args) {
    return static_cast<int>(parseCount("--jobs", args.jobs, 1, mostJobs));
}

}  // namespace ridgecal::cli
