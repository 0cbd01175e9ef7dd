#include "cli/output_options.h"

#include <CLI/CLI.hpp>

#include "cli/numbers.h"
#include "cli/usage_error.h"

namespace ridgecal::cli {

void addFormatOption(CLI::App& app, OutputArgs& args) {
    app.add_option("--format", args.format, "Output: table (default), csv (RFC 4180) or json")
        ->type_name("table|csv|json");
}

void addUnitOption(CLI::App& app, OutputArgs& args) {
    app.add_option("--unit", args.unit,
                   "Lengths in and out: in (default; loss in dB/ft, roughness in micro-inches) "
                   "or mm (loss in dB/m, roughness in micrometres)")
        ->type_name("in|mm");
}

void addJobsOption(CLI::App& app, OutputArgs& args) {
    app.add_option("--jobs", args.jobs, "Threads computing rows (default 1, at most 64); same output")
        ->type_name("N");
}

Format formatOf(const OutputArgs& args) {
    if (args.format == "table") return Format::table;
    if (args.format == "csv") return Format::csv;
    if (args.format == "json") return Format::json;
    throw UsageError("--format " + args.format + ": must be table, csv or json");
}

Units unitsOf(const OutputArgs& args) {
    if (args.unit == "in") return unitsOf(LengthUnit::inch);
    if (args.unit == "mm") return unitsOf(LengthUnit::millimetre);
    throw UsageError("--unit " + args.unit + ": must be in or mm");
}

int jobsOf(const OutputArgs& args) {
    return static_cast<int>(parseCount("--jobs", args.jobs, 1, mostJobs));
}

}  // namespace ridgecal::cli
