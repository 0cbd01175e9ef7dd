/*
 * rangeOf turns the texts of RangeArgs into a Range, reading each end both as a float for the
 * model and as a double for the shown coordinates. It then counts rows either from --points or
 * from --step via rowCount. Range::at gives the value the model computes at, and coordinate gives
 * the value that is printed. lastValueText, endsOf and rangeEcho quote the range back, and
 * singleValue builds a one-row range without any options.
 */
#include "cli/range_options.h"

#include <cmath>

#include "cli/magnitudes.h"
#include "cli/numbers.h"
#include "cli/options.h"
#include "cli/units.h"
#include "cli/usage_error.h"
#include "ridgecal/steps.h"

namespace ridgecal::cli {
namespace {

std::string tooMany(const std::string& counted) {
    return counted + ", more than the limit of " + grouped(mostRows);
}

// One end of the range: a float for the model, the decimal in double for the rows.
struct End {
    float value;
    double decimal;
};

// The float is read first, so a text outside single precision is refused in those words; the
// gigahertz bound is checked on the double.
End endOf(const RangeArgs& args, std::string_view name, const std::string& text) {
    const std::string option = args.option(name);
    const End end{parseFloat(option, text), parseDouble(option, text)};
    if (args.gigahertz) checkGigahertz(option, text, end.decimal);
    return end;
}

}  // namespace

float Range::at(std::uint64_t i) const {
    if (!byPoints) return rowValue(from, step, i);
    const auto index = static_cast<double>(i);
    // The last row is `to` itself, so spacing rounding never misses it. From 1 to 2 with 5 points:
    // spacing 0.25, row 2 is 1.5 and row 4 is exactly 2. With one point, row 0 is `to`, which then
    // equals `from`.
    if (i + 1 >= count) return to;
    const double spacing = (static_cast<double>(to) - static_cast<double>(from)) / static_cast<double>(count - 1);
    return static_cast<float>(static_cast<double>(from) + index * spacing);
}

float Range::coordinate(std::uint64_t i) const {
    // Row 0 is the float `from` in both modes, so the first shown row and the first computed row
    // agree exactly.
    if (i == 0) return from;
    if (!byPoints) return rowCoordinate(fromDecimal, stepDecimal, i);
    const auto index = static_cast<double>(i);
    if (i + 1 >= count) return to;
    // The spacing uses the typed decimals, so from 0 to 1 with 21 points gives row 7 as 0.35
    // rather than float steps summed.
    const double spacing = (toDecimal - fromDecimal) / static_cast<double>(count - 1);
    return static_cast<float>(fromDecimal + index * spacing);
}

void addRangeOptions(CLI::App& app, RangeArgs& args, std::string_view what, std::string_view unit,
                     OptionRules& rules, std::string_view fromNote) {
    const std::string thing(what);
    const std::string u(unit);
    addValueOption(app, args.option("from"), args.from, thing + ": first value, " + u + std::string(fromNote),
                   "X");
    addValueOption(app, args.option("to"), args.to, thing + ": last value, " + u + " (not below the first)", "X");
    CLI::Option* step = addValueOption(
        app, args.option("step"), args.step,
        thing + ": step, " + u + "; rows = trunc((to-from)/step + 0.0001) + 1, at most " + grouped(mostRows), "X");
    CLI::Option* points = addValueOption(
        app, args.option("points"), args.points,
        thing + ": instead of a step, N equally spaced values from..to (at most " + grouped(mostRows) + ")", "N");
    // CLI11 refuses the pair, and the refusal echoes the --points option with its value.
    rules.exclude(step, points, points,
                  "give " + args.option("step") + " or " + args.option("points") + ", not both");
}

Range rangeOf(const RangeArgs& args) {
    const std::string whole = "a range needs " + args.option("from") + ", " + args.option("to") + " and " +
                              args.option("step") + " or " + args.option("points");
    // Missing parts are reported in a fixed order: from, then to, then step. --points alone
    // satisfies the third check.
    if (args.from.empty()) throw UsageError(args.option("from") + ": missing; " + whole);
    if (args.to.empty()) throw UsageError(args.option("to") + ": missing; " + whole);
    if (args.step.empty() && args.points.empty()) throw UsageError(args.option("step") + ": missing; " + whole);
    Range range;
    const End from = endOf(args, "from", args.from);
    const End to = endOf(args, "to", args.to);
    range.from = from.value;
    range.fromDecimal = from.decimal;
    range.to = to.value;
    range.toDecimal = to.decimal;
    // The floats are compared, so two texts that read as the same float count as equal.
    if (range.to < range.from) {
        throw UsageError(args.option("to") + " " + args.to + ": must not be below " + args.option("from") + " " +
                         args.from);
    }
    if (!args.points.empty()) {
        range.byPoints = true;
        range.countOption = args.option("points") + " " + args.points;
        const std::int64_t points =
            parseCount(args.option("points"), args.points, 1, static_cast<std::int64_t>(mostRows));
        // One point is allowed only for an empty range: --from 2 --to 2 --points 1 gives one row.
        if (points == 1 && range.to != range.from) {
            throw UsageError(range.countOption + ": a range from " + args.from + " to " + args.to +
                             " needs at least 2 points");
        }
        range.count = static_cast<std::uint64_t>(points);
        return range;
    }
    range.step = parseFloat(args.option("step"), args.step);
    range.stepDecimal = parseDouble(args.option("step"), args.step);
    range.countOption = args.option("step") + " " + args.step;
    // The negated comparison also refuses zero and any negative step.
    if (!(range.step > 0.0f)) throw UsageError(range.countOption + ": must be positive");
    range.count = rowCount(range.from, range.to, range.step);
    // The count is checked after rowCount. When rowCount returns uncountableRows, the message
    // gives no figure.
    if (range.count > mostRows) {
        const std::string counted =
            range.count == uncountableRows ? "gives far too many rows" : "gives " + grouped(range.count) + " rows";
        throw UsageError(range.countOption + ": " + tooMany(counted));
    }
    return range;
}

std::string lastValueText(const RangeArgs& args, const Range& range) {
    // Within a thousandth of a step the last row is --to, but for rounding.
    constexpr double reached = 1e-3;
    const double shortBy = static_cast<double>(range.to) - static_cast<double>(range.last());
    // From 0 to 0.5 with step 0.11, the last row is 0.44 and shortBy is 0.06, more than 0.00011,
    // so the text becomes "0.5 (last row 0.44)". With --points, the last row is always --to.
    if (range.byPoints || std::fabs(shortBy) <= reached * static_cast<double>(range.step)) return args.to;
    return args.to + " (last row " + shortest(range.last()) + ")";
}

RangeEnds endsOf(const RangeArgs& args, const Range& range) {
    return {RangeEnd{args.option("from"), args.from, range.from},
            RangeEnd{args.option("to"), lastValueText(args, range), range.last()}};
}

EchoGroup rangeEcho(std::string key, const Range& range, std::string unit) {
    EchoGroup group{std::move(key), std::move(unit), {}};
    group.add("from", range.from, group.unit);
    group.add("to", range.to, group.unit);
    if (range.byPoints) {
        // With --points there is no step, so the echo gives null rather than 0.
        group.addNull("step");
    } else {
        group.add("step", range.step, group.unit);
    }
    group.add("rows", static_cast<std::int64_t>(range.count));
    return group;
}

Range singleValue(float value) {
    Range range;
    range.from = range.to = value;
    range.fromDecimal = range.toDecimal = static_cast<double>(value);
    range.count = 1;
    // byPoints makes at(0) return `to`, which equals the value; the step stays 0 and is never
    // used.
    range.byPoints = true;
    return range;
}

}  // namespace ridgecal::cli
