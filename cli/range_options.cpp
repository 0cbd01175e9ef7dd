#include "cli/range_options.h"

#include <CLI/CLI.hpp>
#include <cmath>

#include "cli/numbers.h"
#include "cli/units.h"
#include "cli/usage_error.h"
#include "ridgecal/steps.h"

namespace ridgecal::cli {
namespace {

std::string tooMany(const std::string& counted) {
    return counted + ", more than the limit of " + grouped(mostRows);
}

}  // namespace

float Range::at(std::uint64_t i) const {
    if (!byPoints) {
        return static_cast<float>(static_cast<double>(from) +
                                  static_cast<double>(i) * static_cast<double>(step));
    }
    if (i + 1 >= count) return to;
    const double spacing = (static_cast<double>(to) - static_cast<double>(from)) / static_cast<double>(count - 1);
    return static_cast<float>(static_cast<double>(from) + static_cast<double>(i) * spacing);
}

void addRangeOptions(CLI::App& app, RangeArgs& args, std::string_view what, std::string_view unit) {
    const std::string thing(what);
    const std::string u(unit);
    app.add_option(args.option("from"), args.from, thing + ": first value, " + u)->type_name("X");
    app.add_option(args.option("to"), args.to, thing + ": last value, " + u + " (not below the first)")
        ->type_name("X");
    app.add_option(args.option("step"), args.step,
                   thing + ": step, " + u + "; rows = trunc((to-from)/step + 0.0001) + 1, at most " +
                       grouped(mostRows))
        ->type_name("X");
    app.add_option(args.option("points"), args.points,
                   thing + ": instead of a step, N equally spaced values from..to (at most " +
                       grouped(mostRows) + ")")
        ->type_name("N");
}

Range rangeOf(const RangeArgs& args) {
    const std::string whole = "a range needs " + args.option("from") + ", " + args.option("to") + " and " +
                              args.option("step") + " or " + args.option("points");
    if (args.from.empty()) throw UsageError(args.option("from") + ": missing; " + whole);
    if (args.to.empty()) throw UsageError(args.option("to") + ": missing; " + whole);
    if (args.step.empty() && args.points.empty()) throw UsageError(args.option("step") + ": missing; " + whole);
    if (!args.step.empty() && !args.points.empty()) {
        throw UsageError(args.option("points") + " " + args.points + ": give " + args.option("step") + " or " +
                         args.option("points") + ", not both");
    }
    Range range;
    range.from = parseFloat(args.option("from"), args.from);
    range.to = parseFloat(args.option("to"), args.to);
    if (range.to < range.from) {
        throw UsageError(args.option("to") + " " + args.to + ": must not be below " + args.option("from") + " " +
                         args.from);
    }
    if (!args.points.empty()) {
        range.byPoints = true;
        range.countOption = args.option("points") + " " + args.points;
        const std::int64_t points = parseCount(args.option("points"), args.points, 1, static_cast<std::int64_t>(mostRows));
        if (points == 1 && range.to != range.from) {
            throw UsageError(range.countOption + ": a range from " + args.from + " to " + args.to +
                             " needs at least 2 points");
        }
        range.count = static_cast<std::uint64_t>(points);
        return range;
    }
    range.step = parseFloat(args.option("step"), args.step);
    range.countOption = args.option("step") + " " + args.step;
    if (!(range.step > 0.0f)) throw UsageError(range.countOption + ": must be positive");
    range.count = rowCount(range.from, range.to, range.step);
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
    if (range.byPoints || std::fabs(shortBy) <= reached * static_cast<double>(range.step)) return args.to;
    return args.to + " (last row " + shortest(range.last()) + ")";
}

EchoGroup rangeEcho(std::string key, const Range& range, std::string unit) {
    EchoGroup group{std::move(key), std::move(unit), {}};
    group.add("from", range.from, group.unit);
    group.add("to", range.to, group.unit);
    if (range.byPoints) {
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
    range.count = 1;
    range.byPoints = true;
    return range;
}

}  // namespace ridgecal::cli
