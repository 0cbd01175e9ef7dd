// ridgecal sensitivity: the relative sensitivity of an impedance at f to
// each of the four dimensions, versus frequency (fixed guide) or versus ridge
// width (one frequency).
#include <CLI/CLI.hpp>
#include <memory>

#include "cli/columns.h"
#include "cli/command.h"
#include "cli/document.h"
#include "cli/guide_options.h"
#include "cli/kind_option.h"
#include "cli/numbers.h"
#include "cli/output_options.h"
#include "cli/range_options.h"
#include "cli/status.h"
#include "cli/usage_error.h"

namespace ridgecal::cli {
namespace {

struct SensitivityArgs {
    std::string versus = "frequency";
    GuideArgs guide;
    std::string kind;
    RangeArgs frequencies;
    std::string frequency;
    RangeArgs ridgeWidths{"ridge-width-", {}, {}, {}, {}};
    OutputArgs output;
};

Columns sensitivityColumns(const Units& u, ImpedanceDefinition kind) {
    const std::string z(headingOf(kind));
    return {
        columns::frequency("frequency", "frequency"),
        columns::length(u, "ridge_width", "ridge width s"),
        columns::frequency("te10_cutoff", "TE10 cutoff"),
        columns::impedance("impedance", z + " at f"),
        columns::sensitivity("to_width", "sensitivity to width a", "to a"),
        columns::sensitivity("to_height", "sensitivity to height b", "to b"),
        columns::sensitivity("to_gap", "sensitivity to gap d", "to d"),
        columns::sensitivity("to_ridge_width", "sensitivity to ridge width s", "to s"),
        columns::status(),
    };
}

std::string_view rowStatus(const Sensitivity& s, const CrossSection& x, double hertz) {
    if (s.status != SensitivityStatus::computed) return statusOf(s.status);
    if (!s.width || !s.height || !s.ridgeGap || !s.ridgeWidth) return "sensitivity not finite";
    return statusOf(atFrequency(x, Wall{}, hertz).band);
}

int runSensitivity(const SensitivityArgs& args, const Io& io) {
    const Format format = formatOf(args.output);
    const Units units = unitsOf(args.output);
    const int jobs = jobsOf(args.output);
    const ImpedanceDefinition kind = kindOf(args.kind);
    const bool versusWidth = args.versus == "ridge-width";
    if (!versusWidth && args.versus != "frequency") {
        throw UsageError("--versus " + args.versus + ": must be frequency or ridge-width");
    }
    const GuideParts parts{true, !versusWidth};
    if (versusWidth && !args.guide.ridgeWidth.empty()) {
        throw UsageError("--ridge-width " + args.guide.ridgeWidth +
                         ": not used with --versus ridge-width; give --ridge-width-from, --ridge-width-to and "
                         "--ridge-width-step or --ridge-width-points");
    }
    if (versusWidth && args.frequencies.given()) {
        throw UsageError("--from/--to: not used with --versus ridge-width; give --frequency");
    }
    if (!versusWidth && args.ridgeWidths.given()) {
        throw UsageError("--ridge-width-from/--ridge-width-to: used only with --versus ridge-width");
    }
    if (!versusWidth && !args.frequency.empty()) {
        throw UsageError("--frequency " + args.frequency +
                         ": not used with --versus frequency; give --from, --to and --step or --points");
    }
    GuideInput guide = guideOf(args.guide, units, parts);
    Range rows;
    float frequency = 0.0f;
    if (versusWidth) {
        if (args.frequency.empty()) throw UsageError("--frequency: missing; the frequency of the impedance, GHz");
        frequency = parseFloat("--frequency", args.frequency);
        rows = rangeOf(args.ridgeWidths);
    } else {
        rows = rangeOf(args.frequencies);
    }

    // The library refuses a guide and a frequency up front; check the
    // extremes of the range, which stand for every row.
    const auto guideAt = [&](float ridgeWidth) {
        Guide g = guide.guide;
        if (versusWidth) g.ridgeWidth = lengthMetres(units, ridgeWidth);
        return g;
    };
    const auto probe = [&](const char* option, const std::string& text, float value) {
        Sources at = guide.sources;
        if (versusWidth) {
            at.push_back({"ridgeWidth", option, text, units.metresPerLength, std::string(units.lengthName)});
            at.push_back({"frequency", "--frequency", args.frequency, hertzPerGigahertz, std::string(gigahertzName)});
            translated(at, [&] { return sensitivity(guideAt(value), kind, gigahertzHertz(frequency)); });
        } else {
            at.push_back({"frequency", option, text, hertzPerGigahertz, std::string(gigahertzName)});
            translated(at, [&] { return sensitivity(guide.guide, kind, gigahertzHertz(value)); });
        }
    };
    const RangeArgs& range = versusWidth ? args.ridgeWidths : args.frequencies;
    probe(range.option("from").c_str(), range.from, rows.from);
    probe(range.option("to").c_str(), lastValueText(range, rows), rows.last());
    const CrossSection fixed = analyze(guideAt(rows.from));

    const Columns columns = sensitivityColumns(units, kind);
    EchoGroup options{"options", "", {}};
    options.add("kind", std::string(nameOf(kind)));
    options.add("versus", std::string(versusWidth ? "ridge-width" : "frequency"));
    if (versusWidth) options.add("frequency", frequency, std::string(gigahertzName));
    const Echo echo = {guideEcho(guide, units, parts),
                       versusWidth ? rangeEcho("ridge_widths", rows, std::string(units.lengthName))
                                   : rangeEcho("frequencies", rows, std::string(gigahertzName)),
                       options};

    const RowFiller fill = [&](std::uint64_t i, std::span<Cell> c) {
        const float value = rows.at(i);
        const float f = versusWidth ? frequency : value;
        const Guide g = guideAt(value);
        const double hertz = gigahertzHertz(f);
        const Sensitivity s = sensitivity(g, kind, hertz);
        const CrossSection x = versusWidth ? analyze(g) : fixed;
        const auto plain = [](double v) { return static_cast<float>(v); };
        c[0] = numberCell(f);
        c[1] = numberCell(toLength(units, g.ridgeWidth));
        c[2] = numberCell(s.te10Cutoff, toGigahertz);
        c[3] = numberCell(s.impedance, plain);
        c[4] = numberCell(s.width, plain);
        c[5] = numberCell(s.height, plain);
        c[6] = numberCell(s.ridgeGap, plain);
        c[7] = numberCell(s.ridgeWidth, plain);
        c[8] = textCell(rowStatus(s, x, hertz));
    };
    writeDocument(io, format, {"sensitivity", echo, columns}, {rows.count, jobs, fill});
    return 0;
}

}  // namespace

Command addSensitivity(CLI::App& root) {
    auto args = std::make_shared<SensitivityArgs>();
    CLI::App* app = root.add_subcommand(
        "sensitivity",
        "Sensitivity of an impedance at f to each dimension (%/%: percent change of the impedance per "
        "percent change of the dimension), versus frequency or versus ridge width");
    app->add_option("--versus", args->versus,
                    "frequency (default: a frequency range, fixed guide) or ridge-width (a ridge-width range "
                    "at --frequency)")
        ->type_name("frequency|ridge-width");
    addGuideOptions(*app, args->guide);
    addKindOption(*app, args->kind, "Impedance");
    addRangeOptions(*app, args->frequencies, "Frequency (--versus frequency)", "GHz");
    app->add_option("--frequency", args->frequency, "Frequency of the impedance (--versus ridge-width), GHz")
        ->type_name("GHZ");
    addRangeOptions(*app, args->ridgeWidths, "Ridge width (--versus ridge-width)", "inches (mm with --unit mm)");
    addUnitOption(*app, args->output);
    addFormatOption(*app, args->output);
    addJobsOption(*app, args->output);
    app->footer(
        "Each sensitivity is the percent change of the impedance per percent change of the dimension\n"
        "(%/%), each dimension moved by 0.1 %.\n\n"
        "Example:\n"
        "  ridgecal sensitivity --size WRD-750 --kind vi --from 8 --to 18 --step 2\n"
        "  ridgecal sensitivity --size WRD-750 --versus ridge-width --frequency 10 \\\n"
        "                       --ridge-width-from 0.1 --ridge-width-to 0.3 --ridge-width-step 0.05");
    return {app, [args](const Io& io) { return runSensitivity(*args, io); }};
}

}  // namespace ridgecal::cli
