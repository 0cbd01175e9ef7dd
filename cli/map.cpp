// ridgecal map: a grid over ridge gap × ridge width, at one frequency or at
// infinite frequency: cutoffs, bandwidth ratio, impedances, peak power and
// (at a frequency) loss. The design chart for picking a cross-section.
#include <CLI/CLI.hpp>
#include <atomic>
#include <memory>
#include <optional>

#include "cli/columns.h"
#include "cli/command.h"
#include "cli/document.h"
#include "cli/fields.h"
#include "cli/guide_options.h"
#include "cli/magnitudes.h"
#include "cli/model_columns.h"
#include "cli/model_option.h"
#include "cli/numbers.h"
#include "cli/options.h"
#include "cli/output_options.h"
#include "cli/range_options.h"
#include "cli/status.h"
#include "cli/usage_error.h"
#include "cli/wall_options.h"

namespace ridgecal::cli {
namespace {

// The guide options supply only the outer dimensions and ridges; gap and ridge width come from the
// two ranges.
constexpr GuideParts outerOnly{false, false};

struct MapArgs {
    GuideArgs guide;
    // The prefix makes the range options --gap-from, --gap-to and so on.
    RangeArgs gaps{"gap-", {}, {}, {}, {}};
    RangeArgs ridgeWidths{"ridge-width-", {}, {}, {}, {}};
    std::string frequency;
    WallArgs wall;
    std::string breakdownField;
    Model model = Model::closedForm;
    OutputArgs output;
};

// One cell of the grid: its coordinates, the cross-section, and at a
// frequency the point there.
struct MapRow {
    float gap = 0.0f;         // the cell's coordinates
    float ridgeWidth = 0.0f;
    CrossSection x;
    std::optional<FrequencyPoint> p;

    // These accessors take the frequency point's figures when there is one, else the
    // cross-section's infinite-frequency ones.
    const std::optional<Impedances>& impedance() const { return p ? p->impedance : x.impedance; }
    const std::optional<double>& peakPower() const { return p ? p->peakPower : x.peakPower; }
    std::string_view status() const { return p ? name(p->band) : sectionStatus(x); }
    Validity validity() const { return p ? p->validity : ridgecal::validity(x); }
};

// Columns in order: the cell's gap and ridge width, TE10 cutoff, the model's band columns, three
// impedances, peak power, loss only at a frequency, then statuses. The loss lambda dereferences p,
// which rowAt fills whenever a frequency is given.
Fields<MapRow> mapFields(const Units& u, bool atFrequency, Model model, Format format) {
    Fields<MapRow> f;
    f.add(columns::length(u, "gap", "gap d"), [](const MapRow& r) { return numberCell(r.gap); });
    f.add(columns::length(u, "ridge_width", "ridge width s"), [](const MapRow& r) { return numberCell(r.ridgeWidth); });
    f.add(columns::frequency("te10_cutoff", "TE10 cutoff"),
          [](const MapRow& r) { return numberCell(r.x.te10.frequency, toGigahertz); });
    addBandColumns(f, model, u, false, [](const MapRow& r) { return &r.x; });
    f.add(columns::impedance("z_pi", "Z(P,I)"),
          [](const MapRow& r) { return impedanceCell(r.impedance(), ImpedanceDefinition::powerCurrent); });
    f.add(columns::impedance("z_vi", "Z(V,I)"),
          [](const MapRow& r) { return impedanceCell(r.impedance(), ImpedanceDefinition::voltageCurrent); });
    f.add(columns::impedance("z_pv", "Z(P,V)"),
          [](const MapRow& r) { return impedanceCell(r.impedance(), ImpedanceDefinition::powerVoltage); });
    f.add(columns::peakPower(), [](const MapRow& r) { return numberCell(r.peakPower(), toKilowatts); });
    if (atFrequency) {
        f.add(columns::loss(u), [u](const MapRow& r) {
            return numberCell(r.p->loss, [&](double l) { return toLoss(u, l); });
        });
    }
    // The full wave's status names the second mode, or says the cell lies outside the atlas.
    addStatusColumns(
        f, model, format,
        [model](const MapRow& r) { return model == Model::fullWave ? name(r.validity()) : r.status(); },
        [](const MapRow& r) { return std::optional<Validity>(r.validity()); },
        [](const MapRow& r) { return std::optional<ClosedFormOff>(r.p ? r.p->closedFormOff : r.x.closedFormOff); });
    return f;
}

// Reads and checks all inputs, refuses an oversized grid, probes the range ends so a refused
// dimension stops the run before output starts, then streams one row per cell.
int runMap(const MapArgs& args, const Io& io) {
    const Units units = args.output.units();
    const int jobs = jobsOf(args.output);
    const GuideInput guide = guideOf(args.guide, args.output, outerOnly);
    const std::optional<float> frequency = frequencyOrInfinityOf("--frequency", args.frequency);
    // True when CLI11 counted any wall option on the command line.
    const bool wallGiven = std::any_of(std::begin(args.wall.options), std::end(args.wall.options),
                                       [](const CLI::Option* o) { return o != nullptr && o->count() > 0; });
    if (!frequency && wallGiven) {
        // Given, but infinite: CLI11 saw --frequency, the loss cannot use it.
        throw UsageError("--frequency " + args.frequency + ": the wall gives the loss, which needs a finite frequency");
    }
    // Zero is never used: atFrequency is called only when frequency holds a value.
    const double hertz = frequency ? gigahertzHertz(*frequency) : 0.0;
    const WallInput wall = wallOf(args.wall, units);
    const double field = breakdownFieldOf(args.breakdownField);
    const Range gaps = rangeOf(args.gaps);
    const Range widths = rangeOf(args.ridgeWidths);
    // Gaps times ridge widths, for example 15 gaps × 7 widths = 105 cells. It is checked against
    // mostRows before any cell is analysed.
    const std::uint64_t cells = gaps.count * widths.count;
    if (cells > mostRows) {
        throw UsageError(widths.countOption + ": the map would have " + grouped(cells) + " cells (" +
                         grouped(gaps.count) + " gaps x " + grouped(widths.count) +
                         " ridge widths), more than the limit of " + grouped(mostRows));
    }

    // Copies the outer guide for each cell and sets gap and ridge width, converted from the user's
    // unit to metres.
    const auto guideAt = [&](float gap, float ridgeWidth) {
        Guide g = guide.guide;
        g.ridgeGap = lengthMetres(units, gap);
        g.ridgeWidth = lengthMetres(units, ridgeWidth);
        return g;
    };
    // A million cells cannot each be solved: outside the atlas a cell says so.
    const FullWaveOptions atlasOnly{false, {}};
    // The smallest and the largest cell stand for all: the library refuses a
    // dimension that is not positive, a gap above the height and a ridge as
    // wide as the guide.
    Sources fixed = guide.sources;
    // The sources probeEnds uses when a refusal occurs: guide, wall, breakdown field and frequency
    // options, plus the two range dimensions given below.
    fixed.insert(fixed.end(), wall.sources.begin(), wall.sources.end());
    fixed.push_back(breakdownSource(args.breakdownField));
    fixed.push_back({"frequency", "--frequency", args.frequency, hertzPerGigahertz, std::string(gigahertzName)});
    const std::string length(units.lengthName);
    const RangeEnds gapEnds = endsOf(args.gaps, gaps);
    const RangeEnds widthEnds = endsOf(args.ridgeWidths, widths);
    probeEnds(fixed,
              {{"ridgeGap", units.metresPerLength, length, gapEnds},
               {"ridgeWidth", units.metresPerLength, length, widthEnds}},
              [&](std::size_t end) {
                  // Only whether the library throws matters, so the results are discarded. The
                  // frequency step runs too, so a refusal there is caught before any row is
                  // written.
                  const CrossSection x = analyze(guideAt(gapEnds[end].value, widthEnds[end].value), field,
                                                 args.model, atlasOnly);
                  if (frequency) (void)atFrequency(x, wall.walls, hertz);
              });

    // The loss column exists only when a frequency was given.
    const Fields<MapRow> fields = mapFields(units, frequency.has_value(), args.model, args.output.format);
    EchoGroup options = modelEcho(args.model);
    if (frequency) {
        options.add("frequency", *frequency, std::string(gigahertzName));
    } else {
        // Infinite frequency is echoed as the text "infinite" with no unit.
        options.add("frequency", std::string("infinite"));
    }
    options.add("breakdown_field", toKilovoltsPerCm(field), std::string(breakdownFieldName));
    // Inputs are echoed in order: guide, gap range, ridge-width range, the wall (only at a
    // frequency, where it is used), then the options.
    Echo echo = {guideEcho(guide, units, outerOnly), rangeEcho("gaps", gaps, length),
                 rangeEcho("ridge_widths", widths, length)};
    if (frequency)
        for (EchoGroup& group : wallEcho(wall, units)) echo.push_back(std::move(group));
    echo.push_back(options);

    // Cells whose closed form is off from the full wave, counted for a table's standard error.
    std::atomic<std::uint64_t> offCells{0};
    // Counting applies only to the closed form in a format without the closed-form-off column,
    // that is, the table.
    const bool countOff = args.model == Model::closedForm && !offColumn(args.output.format);
    // Cell i maps gap slowest: with 7 widths, i = 10 gives gap 1 and width 3. The counter is
    // atomic because the document writer may call rowAt from several jobs.
    const auto rowAt = [&](std::uint64_t i) {
        const std::uint64_t gap = i / widths.count;
        const std::uint64_t width = i % widths.count;
        MapRow row{gaps.coordinate(gap), widths.coordinate(width), {}, {}};
        row.x = analyze(guideAt(gaps.at(gap), widths.at(width)), field, args.model, atlasOnly);
        if (frequency) row.p = atFrequency(row.x, wall.walls, hertz);
        if (countOff && (row.p ? row.p->closedFormOff : row.x.closedFormOff).any())
            offCells.fetch_add(1, std::memory_order_relaxed);
        return row;
    };
    // Guide warnings go out before the document.
    warn(io, guide.warnings);
    writeDocument(io, args.output.format, {"map", echo, fields.columns()}, {cells, jobs, fields.filler(rowAt)});
    // Printed after the document, once every row has been built and counted.
    if (offCells.load() > 0) {
        warn(io, {grouped(offCells.load()) + " of " + grouped(cells) +
                  " cells: the closed form is off from the full wave by more than the check's thresholds "
                  "(CSV and JSON name the figures in their 'closed form off' column)"});
    }
    return exitDone;
}

}  // namespace

Command addMap(CLI::App& root, OptionRules& rules) {
    // Shared so the run closure keeps the argument storage alive after addMap returns; CLI11
    // writes parsed values into it.
    auto args = std::make_shared<MapArgs>();
    CLI::App* app = root.add_subcommand(
        "map", "Design chart over ridge gap x ridge width: cutoffs, the single-mode band ratio, impedances, peak "
               "power and loss, at one frequency or at infinite frequency");
    addGuideOptions(*app, args->guide, outerOnly);
    addRangeOptions(*app, args->gaps, "Ridge gap", "inches (mm with --unit mm)", rules);
    addRangeOptions(*app, args->ridgeWidths, "Ridge width", "inches (mm with --unit mm)", rules);
    // Kept so each wall option below can be made to require --frequency.
    CLI::Option* frequency = addValueOption(
        *app, "--frequency", args->frequency,
        "Frequency of the impedances, peak power and loss, GHz, or inf (default: infinite frequency, no loss)",
        "GHZ");
    addWallOptions(*app, args->wall, rules);
    for (CLI::Option* wallOption : args->wall.options) {
        rules.need(wallOption, frequency, "--frequency: missing; the wall gives the loss, which needs a frequency");
    }
    addBreakdownOption(*app, args->breakdownField);
    addModelOption(*app, args->model);
    addUnitOption(*app, args->output);
    addFormatOption(*app, args->output);
    addJobsOption(*app, args->output);
    app->footer(
        "One row per cell, the gap varying slowest; at most " + grouped(mostRows) + " cells. The 'full wave'\n"
        "column says where the cell stands by the full wave's real modes (the atlas): the mode that ends\n"
        "its single-mode band, or at --frequency whether the row is multimode and above which mode. With\n"
        "--model full-wave the figures are the atlas's (the band's end is the real second mode, its\n"
        "type named, and the ratio fc2/fc10 the real band's), and a cell outside the atlas has none:\n"
        "its status says so (the map never solves a cell directly, nor extrapolates).\n\n"
        "Example:\n"
        "  ridgecal map --size WRD-750 --gap-from 0.02 --gap-to 0.3 --gap-step 0.02 \\\n"
        "               --ridge-width-from 0.05 --ridge-width-to 0.35 --ridge-width-step 0.05 --frequency 10\n"
        "  ridgecal map --width 0.691 --height 0.321 --gap-from 0.02 --gap-to 0.3 --gap-points 1000 \\\n"
        "               --ridge-width-from 0.05 --ridge-width-to 0.35 --ridge-width-points 1000 --format csv --jobs 2");
    return {app, [args](const Io& io) { return runMap(*args, io); }};
}

}  // namespace ridgecal::cli
