// A stepped range of one quantity (frequency, gap, ridge width, impedance):
// --from/--to with --step or --points, under a prefix ("--gap-from").
//
// With --step the rows are those of the interactive program: the count is
// trunc((to − from) / step + 0.0001) + 1 in single precision, and row i is
// float(double(from) + i·double(step)) of the floats read. With --points N
// the rows are N equally spaced values from `from` to `to`, both included.
//
// The model computes at those floats; the output shows each row's coordinate
// computed in double from the decimals as typed, which reads as the user's
// decimal: 0.35, where the float steps add up to 0.35000002. The two differ
// by float rounding only, and the model's results keep the interactive
// program's digits.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "cli/echo.h"
#include "cli/refusal.h"

namespace CLI {
class App;
}

namespace ridgecal::cli {

class OptionRules;

struct RangeArgs {
    std::string prefix;  // "" or "gap-": the options are --<prefix>from ...
    std::string from;
    std::string to;
    std::string step;
    std::string points;
    bool gigahertz = false;  // a frequency range: its ends are held to the bound of cli/magnitudes.h

    bool given() const { return !from.empty() || !to.empty() || !step.empty() || !points.empty(); }
    std::string option(std::string_view name) const { return "--" + prefix + std::string(name); }
};

struct Range {
    float from = 0.0f;
    float to = 0.0f;
    float step = 0.0f;             // 0 with --points
    double fromDecimal = 0.0;      // from, to and step as typed, in double
    double toDecimal = 0.0;
    double stepDecimal = 0.0;
    std::uint64_t count = 0;       // rows, at least 1
    bool byPoints = false;
    std::string countOption;       // "--step 0.5" or "--points 11", for messages
    // Row i's value as the model takes it.
    float at(std::uint64_t i) const;
    float last() const { return at(count - 1); }
    // Row i's value as the output shows it: the shortest text of this float
    // is the user's decimal.
    float coordinate(std::uint64_t i) const;
};

// `what` and `unit` describe the quantity in --help: "Frequency", "GHz".
void addRangeOptions(CLI::App& app, RangeArgs& args, std::string_view what, std::string_view unit,
                     OptionRules& rules, std::string_view fromNote = {});

// Throws UsageError for a missing, malformed, reversed or too long range.
Range rangeOf(const RangeArgs& args);

// The last row's value as the messages quote it: the --to text as given, and
// the last row's value when the steps stop short of --to: "0.5 (last row 0.44)".
std::string lastValueText(const RangeArgs& args, const Range& range);

// One end of a range as the library is asked about it before any output:
// the option, its value as given, the float.
struct RangeEnd {
    std::string option;
    std::string text;
    float value = 0.0f;
};
using RangeEnds = std::array<RangeEnd, 2>;  // the first row, the last row

RangeEnds endsOf(const RangeArgs& args, const Range& range);

// The range as JSON and the table heading repeat it.
EchoGroup rangeEcho(std::string key, const Range& range, std::string unit);

// The same float as a one-row range: a single value (--frequency, --impedance).
Range singleValue(float value);

// One swept input of the library: the API field its rows fill, the user's
// unit (SI per unit, name) and the range's ends.
struct Swept {
    std::string field;
    double siPerUnit = 1.0;
    std::string unit;
    RangeEnds ends;
};

// Asks the library about the first and the last row, `ask(0)` and `ask(1)`,
// which stand for every row: the library refuses values outside an interval.
// A refusal names the option of the end refused and its value as given.
template <typename Ask>
void probeEnds(const Sources& fixed, std::initializer_list<Swept> swept, Ask&& ask) {
    for (std::size_t end = 0; end < 2; ++end) {
        Sources at = fixed;
        for (const Swept& s : swept) {
            at.push_back({s.field, s.ends[end].option, s.ends[end].text, s.siPerUnit, s.unit});
        }
        translated(at, [&] {
            ask(end);
            return 0;
        });
    }
}

}  // namespace ridgecal::cli
