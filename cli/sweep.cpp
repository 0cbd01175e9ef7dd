// ridgecal sweep: every output of the frequency analysis over a frequency
// range, the circular-polarization point on request. Without a range, the
// guide's single-mode band.
#include <CLI/CLI.hpp>
#include <array>
#include <cmath>
#include <memory>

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
#include "ridgecal/band_design.h"
#include "ridgecal/figure_text.h"

namespace ridgecal::cli {
namespace {

// The default range: the single-mode band from 1.05 fc10 to 0.95 fc20 (clear
// of both cutoffs, where the values change fastest), in the round step
// (1, 2, 2.5 or 5 times a power of ten) nearest to about 50 rows.
constexpr double bandStartPerTe10 = usableBand::lowPerTe10;
// The top of the default band scales x.second, the second mode's cutoff, in bandRange.
constexpr double bandEndPerTe20 = usableBand::highPerSecond;
constexpr double bandRows = 50.0;
// Ten is included so a raw step near the next decade can round up to it: for raw 0.9 the decade is
// 0.1, and 1.0 lies nearer than 0.5.
constexpr std::array<double, 5> roundMantissas{1.0, 2.0, 2.5, 5.0, 10.0};

// The walls --cp accepts; CpWall::none, the default, has no entry, so cpName names it itself.
constexpr std::array<Choice<CpWall>, 2> cpWalls{{
    {"ridged", CpWall::ridged},
    {"flat", CpWall::flat},
}};

// Parsed options of the sweep command; an untouched frequency range means the default band.
struct SweepArgs {
    GuideArgs guide;
    WallArgs wall;
    std::string breakdownField;
    RangeArgs frequencies{"", {}, {}, {}, {}, true};  // in GHz, held to their bound
    CpWall cp = CpWall::none;
    Model model = Model::closedForm;
    OutputArgs output;
};

std::string_view cpName(CpWall cp) {
    return cp == CpWall::none ? std::string_view("none") : nameOf<CpWall>(cpWalls, cp);
}

// The round step nearest to `raw` on a logarithmic scale.
double roundStep(double raw) {
    // Candidates are compared by the absolute log of their ratio to raw, so nearness is by factor,
    // not difference: raw 0.17 has decade 0.1, and 0.2 (ratio 1.18) beats 0.1, 0.25 and 0.5.
    const double decade = std::pow(10.0, std::floor(std::log10(raw)));
    // Starting from the decade and replacing only on a strict less-than keeps the smaller step on
    // a tie.
    double best = decade;
    for (const double mantissa : roundMantissas) {
        const double step = mantissa * decade;
        if (std::fabs(std::log(step / raw)) < std::fabs(std::log(best / raw))) best = step;
    }
    return best;
}

// The guide's single-mode band as a range, its ends on the step.
RangeArgs bandRange(const CrossSection& x) {
    const std::string whole = "give --from, --to and --step or --points";
    // Without both cutoffs there is no band, so the refusal asks for an explicit range.
    if (!x.te10.frequency || !x.second.frequency) {
        throw UsageError("--from: missing; the guide's TE10 or second mode's cutoff is not known, so it has no "
                         "single-mode band to sweep by default; " + whole);
    }
    const double low = bandStartPerTe10 * *x.te10.frequency / hertzPerGigahertz;
    const double high = bandEndPerTe20 * *x.second.frequency / hertzPerGigahertz;
    // About bandRows rows means bandRows − 1 intervals: ends of 6.3 and 19 GHz give raw 12.7 / 49
    // ≈ 0.259, rounded to 0.25, so the rows run from 6.5 to 19 GHz.
    const double step = roundStep((high - low) / (bandRows - 1.0));
    // The ends move inward onto multiples of the step, so every row stays inside the band.
    const double first = std::ceil(low / step) * step;
    const double last = std::floor(high / step) * step;
    // Written with negations so that NaN also fails: a non-positive raw step yields a NaN or zero
    // step, whose ends are NaN.
    if (!(high > low) || !(last >= first) || !std::isfinite(last)) {
        throw UsageError("--from: missing; the guide's single-mode band is too narrow to sweep by default; " + whole);
    }
    // The band is returned as option text, the shortest float spelling of each number, so it goes
    // through rangeOf as a typed range would.
    RangeArgs band;
    band.from = shortest(static_cast<float>(first));
    band.to = shortest(static_cast<float>(last));
    band.step = shortest(static_cast<float>(step));
    return band;
}

struct SweepRow {
    float frequency = 0.0f;  // the row's coordinate
    FrequencyPoint p;
};

// The columns of ridgecal/figure_text.h, key and heading as std::string.
struct ColumnWords {
    std::string key;
    std::string heading;
};
ColumnWords column(std::size_t i) {
    return {std::string(sweepColumns.at(i).key), std::string(sweepColumns.at(i).heading)};
}

// Columns follow sweepColumns by index, so their order here fixes the key and heading each cell is
// written under.
Fields<SweepRow> sweepFields(const Units& u, bool cp, Model model, Format format) {
    const auto length = [u](double m) { return toLength(u, m); };
    Fields<SweepRow> f;
    f.add(columns::frequency(column(0).key, column(0).heading),
          [](const SweepRow& r) { return numberCell(r.frequency); });
    f.add(columns::length(u, column(1).key, column(1).heading, "free-space wl"),
          [length](const SweepRow& r) { return numberCell(length(r.p.freeSpaceWavelength)); });
    f.add(columns::length(u, column(2).key, column(2).heading, "guide wl"),
          [length](const SweepRow& r) { return numberCell(r.p.guideWavelength, length); });
    // One impedance result gives three columns, one per definition, through impedanceCell.
    f.add(columns::impedance(column(3).key, column(3).heading),
          [](const SweepRow& r) { return impedanceCell(r.p.impedance, ImpedanceDefinition::powerCurrent); });
    f.add(columns::impedance(column(4).key, column(4).heading),
          [](const SweepRow& r) { return impedanceCell(r.p.impedance, ImpedanceDefinition::voltageCurrent); });
    f.add(columns::impedance(column(5).key, column(5).heading),
          [](const SweepRow& r) { return impedanceCell(r.p.impedance, ImpedanceDefinition::powerVoltage); });
    // The loss needs the units for its conversion, so the lambda captures u by value.
    f.add(columns::loss(u, column(6).key, column(6).heading), [u](const SweepRow& r) {
        return numberCell(r.p.loss, [&](double l) { return toLoss(u, l); });
    });
    f.add(columns::peakPower(column(7).key, column(7).heading),
          [](const SweepRow& r) { return numberCell(r.p.peakPower, toKilowatts); });
    // The CP columns exist only when --cp names a wall, so the column count differs between runs
    // with and without it.
    if (cp) {
        f.add(columns::length(u, "cp_position", "CP point from side wall", "CP point"),
              [length](const SweepRow& r) { return numberCell(r.p.cp.position, length); });
        f.add(columns::text("cp_status", "CP status", cpStatusWidth),
              [](const SweepRow& r) { return textCell(name(r.p.cp.status)); });
    }
    // The band by the model: the full wave's own words name the second mode.
    addStatusColumns(
        f, model, format,
        [model](const SweepRow& r) { return model == Model::fullWave ? name(r.p.validity) : name(r.p.band); },
        [](const SweepRow& r) { return std::optional<Validity>(r.p.validity); },
        [](const SweepRow& r) { return std::optional<ClosedFormOff>(r.p.closedFormOff); });
    return f;
}

// Reads and validates the inputs, analyzes the cross-section once, takes the typed range or the
// default band, probes its ends, then writes one row per frequency, each a point of the same
// section.
int runSweep(const SweepArgs& args, const Io& io) {
    const Units units = args.output.units();
    const int jobs = jobsOf(args.output);
    const GuideInput guide = guideOf(args.guide, args.output);
    const WallInput wall = wallOf(args.wall, units);
    const double field = breakdownFieldOf(args.breakdownField);
    const CpWall cp = args.cp;
    // Any of the range options counts as a typed range; none means the band, which needs the
    // section first.
    const bool defaultBand = !args.frequencies.given();
    // A typed range is parsed before any analysis, so its errors come before a solve.
    const Range typed = defaultBand ? Range{} : rangeOf(args.frequencies);

    Sources sources = guide.sources;
    sources.insert(sources.end(), wall.sources.begin(), wall.sources.end());
    sources.push_back(breakdownSource(args.breakdownField));
    // The CP choice has no unit, so siPerUnit is 1 and the unit is empty.
    sources.push_back({"cpWall", "--cp", std::string(cpName(cp)), 1.0, ""});
    // The inputs refused before their warnings are given, and before any solve.
    translated(sources, [&] {
        validate(guide.guide);
        validate(wall.walls);
        validateBreakdownField(field);
    });
    warn(io, guide.warnings);
    // The one section all rows use; the default band, when needed, comes from its cutoffs.
    const CrossSection section = analyzedGuide(io, sources, guide.guide, field, args.model, "sweep");
    const RangeArgs band = defaultBand ? bandRange(section) : RangeArgs{};
    const RangeArgs& frequencies = defaultBand ? band : args.frequencies;
    // typed was parsed only when a range was given; otherwise the band is parsed here.
    const Range range = defaultBand ? rangeOf(band) : typed;
    // The first and the last frequency stand for all: the API refuses only
    // frequencies that are not positive and finite.
    probeEnds(sources, {{"frequency", hertzPerGigahertz, std::string(gigahertzName), endsOf(frequencies, range)}},
              [&](std::size_t end) {
                  (void)atFrequency(section, wall.walls, gigahertzHertz(end == 0 ? range.from : range.last()), cp);
              });

    const Fields<SweepRow> fields = sweepFields(units, cp != CpWall::none, args.model, args.output.format);
    EchoGroup options = modelEcho(args.model);
    options.add("breakdown_field", toKilovoltsPerCm(field), std::string(breakdownFieldName));
    options.add("cp", std::string(cpName(cp)));
    Echo echo = {guideEcho(guide, units)};
    for (EchoGroup& group : wallEcho(wall, units)) echo.push_back(std::move(group));
    echo.push_back(rangeEcho("frequencies", range, std::string(gigahertzName)));
    echo.push_back(options);
    // Each row evaluates the shared section at its frequency; section, walls and range are const
    // here.
    const auto rowAt = [&](std::uint64_t i) {
        return SweepRow{range.coordinate(i), atFrequency(section, wall.walls, gigahertzHertz(range.at(i)), cp)};
    };
    // The closed-form warning comes before the document is written, so it precedes every row.
    warnClosedForm(io, args.output.format, section);
    writeDocument(io, args.output.format, {"sweep", echo, fields.columns()},
                  {range.count, jobs, fields.filler(rowAt)});
    return exitDone;
}

}  // namespace

// Registers the sweep subcommand; the arguments are shared with the returned run function, so the
// option bindings stay alive until it runs.
Command addSweep(CLI::App& root, OptionRules& rules) {
    auto args = std::make_shared<SweepArgs>();
    CLI::App* app = root.add_subcommand("sweep", "Frequency analysis over a frequency range: wavelengths, "
                                                 "impedances, loss, peak power, CP points");
    addGuideOptions(*app, args->guide);
    addWallOptions(*app, args->wall, rules);
    addBreakdownOption(*app, args->breakdownField);
    addRangeOptions(*app, args->frequencies, "Frequency", "GHz", rules,
                    " (no range: the single-mode band, below)");
    addChoiceOption<CpWall>(*app, "--cp", args->cp, cpWalls,
                            "Find the circular-polarization point on the ridged broad wall, or on the flat one "
                            "(single ridge only)");
    addModelOption(*app, args->model);
    addUnitOption(*app, args->output);
    addFormatOption(*app, args->output);
    addJobsOption(*app, args->output);
    // The footer quotes the band constants, bandRows, the loss threshold and the GHz limit through
    // shortest and grouped, so its numbers follow those constants.
    app->footer(
        "Without a range (--from, --to, --step, --points) the rows cover the guide's single-mode band:\n"
        "from " + shortest(static_cast<float>(bandStartPerTe10)) + " x fc10 to " +
        shortest(static_cast<float>(bandEndPerTe20)) +
        " x the band's end (fc20 by the closed form, the real second mode's cutoff with --model\n"
        "full-wave), in a round step (1, 2, 2.5 or 5 x 10^n GHz) of about " + shortest(static_cast<float>(bandRows)) +
        " rows.\n"
        "Rows: below cutoff, single-mode, or multimode (above TE20); the 'full wave' column says the same\n"
        "by the full wave's real modes, naming the mode above which a row is multimode (TE20-, TE01- or\n"
        "TE11-type), or that the guide lies outside the full-wave atlas. With --model full-wave the\n"
        "wavelengths, impedances and peak power are the full wave's, Z(f) = Zoo / sqrt(1 - (fc/f)^2), the\n"
        "loss the full wave's from its wall integrals (the walls' surface impedance, roughness included),\n"
        "the status column the full wave's, and the CP point the closed form's. The ridges may then have\n"
        "a wall of their own (--ridge-material ...). By the closed form, 'closed form off' names the\n"
        "loss too where the full wave's differs by more than " + shortest(static_cast<float>(checkDefaults::lossThreshold)) +
        " %.\n"
        "Values with no meaning at a row are empty (CSV), null (JSON) or '-' (table).\n"
        "A frequency above " +
        grouped(static_cast<std::uint64_t>(mostGigahertz)) +
        " GHz is refused: it is hertz typed as GHz.\n\n"
        "Example:\n"
        "  ridgecal sweep --size WRD-750\n"
        "  ridgecal sweep --size WRD-750 --from 7.5 --to 18 --step 0.5 --material copper --cp ridged\n"
        "  ridgecal sweep --width 17.55 --height 8.15 --gap 3.45 --ridge-width 4.4 --unit mm \\\n"
        "                 --from 8 --to 12 --points 5 --format csv");
    return {app, [args](const Io& io) { return runSweep(*args, io); }};
}

}  // namespace ridgecal::cli
