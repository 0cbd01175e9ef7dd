// A stepped range of one quantity (frequency, gap, ridge width, impedance):
// --from/--to with --step or --points, under a prefix ("--gap-from").
//
// With --step the rows are those of the interactive program: the count is
// trunc((to − from) / step + 0.0001) + 1 in single precision, and row i is
// float(double(from) + i·double(step)). With --points N the rows are N
// equally spaced values from `from` to `to`, both included.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "cli/echo.h"

namespace CLI {
class App;
}

namespace ridgecal::cli {

struct RangeArgs {
    std::string prefix;  // "" or "gap-": the options are --<prefix>from ...
    std::string from;
    std::string to;
    std::string step;
    std::string points;

    bool given() const { return !from.empty() || !to.empty() || !step.empty() || !points.empty(); }
    std::string option(std::string_view name) const { return "--" + prefix + std::string(name); }
};

struct Range {
    float from = 0.0f;
    float to = 0.0f;
    float step = 0.0f;             // 0 with --points
    std::uint64_t count = 0;       // rows, at least 1
    bool byPoints = false;
    std::string countOption;       // "--step 0.5" or "--points 11", for messages
    float at(std::uint64_t i) const;
    float last() const { return at(count - 1); }
};

// `what` and `unit` describe the quantity in --help: "Frequency", "GHz".
void addRangeOptions(CLI::App& app, RangeArgs& args, std::string_view what, std::string_view unit);

// Throws UsageError for a missing, malformed, reversed or too long range.
Range rangeOf(const RangeArgs& args);

// The last row's value as the messages quote it: the --to text as given, and
// the last row's value when the steps stop short of --to: "0.5 (last row 0.44)".
std::string lastValueText(const RangeArgs& args, const Range& range);

// One end of a range as the library is asked about it before any output:
// the option, its value as given, the float.
struct RangeEnd {
    const char* option;
    std::string text;
    float value;
};

// The range as JSON and the table heading repeat it.
EchoGroup rangeEcho(std::string key, const Range& range, std::string unit);

// The same float as a one-row range: a single value (--frequency, --impedance).
Range singleValue(float value);

}  // namespace ridgecal::cli
