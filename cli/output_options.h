// Options of the output every subcommand shares: --format, --unit, and
// --jobs where the rows can be computed on several threads.
#pragma once

#include <string>

#include "cli/format.h"
#include "cli/units.h"

namespace CLI {
class App;
}

namespace ridgecal::cli {

inline constexpr int mostJobs = 64;

struct OutputArgs {
    std::string format = "table";
    std::string unit = "in";
    std::string jobs = "1";
};

void addFormatOption(CLI::App& app, OutputArgs& args);
void addUnitOption(CLI::App& app, OutputArgs& args);
void addJobsOption(CLI::App& app, OutputArgs& args);

Format formatOf(const OutputArgs& args);
Units unitsOf(const OutputArgs& args);
int jobsOf(const OutputArgs& args);

}  // namespace ridgecal::cli
