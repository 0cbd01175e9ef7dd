// Options of the output every subcommand shares: --format, --unit, and
// --jobs where the rows can be computed on several threads.
#pragma once

#include <string>

#include "cli/format.h"
#include "cli/units.h"

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace ridgecal::cli {

inline constexpr int mostJobs = 64;

struct OutputArgs {
    Format format = Format::table;
    LengthUnit unit = LengthUnit::inch;
    std::string jobs = "1";
    const CLI::Option* unitOption = nullptr;  // set by addUnitOption

    Units units() const { return unitsOf(unit); }
    // Whether --unit was given: lengths typed without it are read as inches
    // by default, and a large one is warned about.
    bool unitGiven() const;
};

void addFormatOption(CLI::App& app, OutputArgs& args);
void addUnitOption(CLI::App& app, OutputArgs& args);
void addJobsOption(CLI::App& app, OutputArgs& args);

int jobsOf(const OutputArgs& args);

}  // namespace ridgecal::cli
