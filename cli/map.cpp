// ridgecal map: a grid over ridge gap × ridge width, at one frequency or at
// infinite frequency: cutoffs, bandwidth ratio, impedances, peak power and
// (at a frequency) loss. The design chart for picking a cross-section.
#include <CLI/CLI.hpp>
#include <memory>

#include "cli/columns.h"
#include "cli/command.h"
#include "cli/document.h"
#include "cli/guide_options.h"
#include "cli/numbers.h"
#include "cli/output_options.h"
#include "cli/range_options.h"
#include "cli/status.h"
#include "cli/usage_error.h"
#include "cli/wall_options.h"

namespace ridgecal::cli {
namespace {

constexpr GuideParts outerOnly{false, false};

struct MapArgs {
    GuideArgs guide;
    RangeArgs gaps{"gap-", {}, {}, {}, {}};
    RangeArgs ridgeWidths{"ridge-width-", {}, {}, {}, {}};
    std::string frequency;
    WallArgs wall;
    std::string breakdownField;
    OutputArgs output;
};

Columns mapColumns(const Units& u, bool atFrequency) {
    Columns c = {
        columns::length(u, "gap", "gap d"),
        columns::length(u, "ridge_width", "ridge width s"),
        columns::frequency("te10_cutoff", "TE10 cutoff"),
        columns::frequency("te20_cutoff", "TE20 cutoff"),
        columns::ratio("bandwidth_ratio", "fc20/fc10"),
        columns::impedance("z_pi", "Z(P,I)"),
        columns::impedance("z_vi", "Z(V,I)"),
        columns::impedance("z_pv", "Z(P,V)"),
        columns::peakPower(),
    };
    if (atFrequency) c.push_back(columns::loss(u));
    c.push_back(columns::status());
    return c;
}

int runMap(const MapArgs& args, const Io& io) {
    const Format format = formatOf(args.output);
    const Units units = unitsOf(args.output);
    const int jobs = jobsOf(args.output);
    const GuideInput guide = guideOf(args.guide, units, outerOnly);
    const bool atF = !args.frequency.empty();
    const bool wallGiven = !args.wall.material.empty() || !args.wall.resistivity.empty() ||
                           !args.wall.finish.empty() || !args.wall.roughness.empty();
    if (!atF && wallGiven) {
        throw UsageError("--frequency: missing; the wall gives the loss, which needs a frequency");
    }
    const float frequency = atF ? parseFloat("--frequency", args.frequency) : 0.0f;
    const double hertz = gigahertzHertz(frequency);
    const WallInput wall = wallOf(args.wall, units);
    const double field = breakdownFieldOf(args.breakdownField);
    const Range gaps = rangeOf(args.gaps);
    const Range widths = rangeOf(args.ridgeWidths);
    const std::uint64_t cells = gaps.count * widths.count;
    if (cells > mostRows) {
        throw UsageError(widths.countOption + ": the map would have " + grouped(cells) + " cells (" +
                         grouped(gaps.count) + " gaps x " + grouped(widths.count) +
                         " ridge widths), more than the limit of " + grouped(mostRows));
    }

    const auto guideAt = [&](float gap, float ridgeWidth) {
        Guide g = guide.guide;
        g.ridgeGap = lengthMetres(units, gap);
        g.ridgeWidth = lengthMetres(units, ridgeWidth);
        return g;
    };
    // The smallest and the largest cell stand for all: the library refuses a
    // dimension that is not positive, a gap above the height and a ridge as
    // wide as the guide.
    struct Corner {
        std::string end;  // "from" or "to"
        std::string gapText;
        float gap;
        std::string widthText;
        float width;
    };
    for (const Corner& corner :
         {Corner{"from", args.gaps.from, gaps.from, args.ridgeWidths.from, widths.from},
          Corner{"to", lastValueText(args.gaps, gaps), gaps.last(), lastValueText(args.ridgeWidths, widths),
                 widths.last()}}) {
        Sources at = guide.sources;
        at.push_back({"ridgeGap", "--gap-" + corner.end, corner.gapText, units.metresPerLength,
                      std::string(units.lengthName)});
        at.push_back({"ridgeWidth", "--ridge-width-" + corner.end, corner.widthText, units.metresPerLength,
                      std::string(units.lengthName)});
        at.insert(at.end(), wall.sources.begin(), wall.sources.end());
        at.push_back(breakdownSource(args.breakdownField));
        at.push_back({"frequency", "--frequency", args.frequency, hertzPerGigahertz, std::string(gigahertzName)});
        translated(at, [&] {
            const CrossSection x = analyze(guideAt(corner.gap, corner.width), field);
            if (atF) (void)atFrequency(x, wall.wall, hertz);
            return 0;
        });
    }

    const Columns columns = mapColumns(units, atF);
    EchoGroup options{"options", "", {}};
    if (atF) {
        options.add("frequency", frequency, std::string(gigahertzName));
    } else {
        options.add("frequency", std::string("infinite"));
    }
    options.add("breakdown_field", toKilovoltsPerCm(field), std::string(breakdownFieldName));
    Echo echo = {guideEcho(guide, units, outerOnly), rangeEcho("gaps", gaps, std::string(units.lengthName)),
                 rangeEcho("ridge_widths", widths, std::string(units.lengthName))};
    if (atF) echo.push_back(wallEcho(wall, units));
    echo.push_back(options);

    const RowFiller fill = [&](std::uint64_t i, std::span<Cell> c) {
        const float gap = gaps.at(i / widths.count);
        const float width = widths.at(i % widths.count);
        const CrossSection x = analyze(guideAt(gap, width), field);
        c[0] = numberCell(gap);
        c[1] = numberCell(width);
        c[2] = numberCell(x.te10.frequency, toGigahertz);
        c[3] = numberCell(x.te20.frequency, toGigahertz);
        if (x.te10.frequency && x.te20.frequency) {
            c[4] = numberCell(static_cast<float>(*x.te20.frequency / *x.te10.frequency));
        }
        std::optional<Impedances> z = x.impedance;
        std::optional<double> power = x.peakPower;
        std::size_t last = 9;
        std::string_view status = sectionStatus(x);
        if (atF) {
            const FrequencyPoint p = atFrequency(x, wall.wall, hertz);
            z = p.impedance;
            power = p.peakPower;
            c[9] = numberCell(p.loss, [&](double l) { return toLoss(units, l); });
            last = 10;
            status = statusOf(p.band);
        }
        if (z) {
            c[5] = numberCell(static_cast<float>(z->powerCurrent));
            c[6] = numberCell(static_cast<float>(z->voltageCurrent));
            c[7] = numberCell(static_cast<float>(z->powerVoltage));
        }
        c[8] = numberCell(power, toKilowatts);
        c[last] = textCell(status);
    };
    writeDocument(io, format, {"map", echo, columns}, {cells, jobs, fill});
    return 0;
}

}  // namespace

Command addMap(CLI::App& root) {
    auto args = std::make_shared<MapArgs>();
    CLI::App* app = root.add_subcommand(
        "map", "Design chart over ridge gap x ridge width: cutoffs, fc20/fc10, impedances, peak power and loss, "
               "at one frequency or at infinite frequency");
    addGuideOptions(*app, args->guide, outerOnly);
    addRangeOptions(*app, args->gaps, "Ridge gap", "inches (mm with --unit mm)");
    addRangeOptions(*app, args->ridgeWidths, "Ridge width", "inches (mm with --unit mm)");
    app->add_option("--frequency", args->frequency,
                    "Frequency of the impedances, peak power and loss, GHz (default: infinite frequency, no loss)")
        ->type_name("GHZ");
    addWallOptions(*app, args->wall);
    addBreakdownOption(*app, args->breakdownField);
    addUnitOption(*app, args->output);
    addFormatOption(*app, args->output);
    addJobsOption(*app, args->output);
    app->footer(
        "One row per cell, the gap varying slowest; at most " + grouped(mostRows) + " cells.\n\n"
        "Example:\n"
        "  ridgecal map --size WRD-750 --gap-from 0.02 --gap-to 0.3 --gap-step 0.02 \\\n"
        "               --ridge-width-from 0.05 --ridge-width-to 0.35 --ridge-width-step 0.05 --frequency 10\n"
        "  ridgecal map --width 0.691 --height 0.321 --gap-from 0.02 --gap-to 0.3 --gap-points 1000 \\\n"
        "               --ridge-width-from 0.05 --ridge-width-to 0.35 --ridge-width-points 1000 --format csv --jobs 2");
    return {app, [args](const Io& io) { return runMap(*args, io); }};
}

}  // namespace ridgecal::cli
