// ridgecal design: the cross-sections that hold a band single mode at a
// target impedance, best first by an objective, from the full wave; where
// the band cannot be had, the nearest designs and a status that says so.
#include <CLI/CLI.hpp>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/columns.h"
#include "cli/command.h"
#include "cli/document.h"
#include "cli/fields.h"
#include "cli/kind_option.h"
#include "cli/magnitudes.h"
#include "cli/numbers.h"
#include "cli/options.h"
#include "cli/output_options.h"
#include "cli/refusal.h"
#include "cli/status.h"
#include "cli/usage_error.h"
#include "cli/wall_options.h"
#include "ridgecal/band_design.h"
#include "ridgecal/names.h"

namespace ridgecal::cli {
namespace {

// Table widths of the word columns: "single", "TE20-type", "nearest: widest band".
constexpr int ridgesWidth = 6;
constexpr int rowStatusWidth = 20;
// The standard sizes' margins in --help: lines of at most this many characters.
constexpr std::size_t helpLineWidth = 96;

// Each option's text is kept exactly as typed, and stays empty when the option is absent;
// requestOf parses it later. The enum fields already hold their defaults before parsing, so the
// two option pointers are what let requestOf tell whether --maximize or --minimize was actually
// given.
struct DesignArgs {
    std::string from;
    std::string to;
    std::string impedance;
    ImpedanceDefinition kind = defaultKind;
    std::string at;
    std::string tolerance;
    std::string marginLow;
    std::string marginHigh;
    RidgeChoice ridges = RidgeChoice::both;
    std::string width;
    std::string height;
    std::string maxWidth;
    std::string maxHeight;
    std::string minGap;
    std::string minRidgeWidth;
    BandObjective maximize = BandObjective::peakPower;
    BandObjective minimize = BandObjective::loss;
    const CLI::Option* maximizeOption = nullptr;
    const CLI::Option* minimizeOption = nullptr;
    std::string count;
    WallArgs wall;
    std::string breakdownField;
    OutputArgs output;
};

// One envelope length: its field, option and text, and where it goes.
struct EnvelopeLength {
    const char* field;
    const char* option;
    const char* echoKey;
    const std::string DesignArgs::*text;
    std::optional<double> BandEnvelope::*member;
};
// The order of this table sets the order in which the lengths' sources are pushed and the order of
// the keys in the echoed envelope group.
constexpr std::array<EnvelopeLength, 6> envelopeLengths{{
    {"width", "--width", "width", &DesignArgs::width, &BandEnvelope::width},
    {"height", "--height", "height", &DesignArgs::height, &BandEnvelope::height},
    {"maxWidth", "--max-width", "max_width", &DesignArgs::maxWidth, &BandEnvelope::maxWidth},
    {"maxHeight", "--max-height", "max_height", &DesignArgs::maxHeight, &BandEnvelope::maxHeight},
    {"minGap", "--min-gap", "min_gap", &DesignArgs::minGap, &BandEnvelope::minGap},
    {"minRidgeWidth", "--min-ridge-width", "min_ridge_width", &DesignArgs::minRidgeWidth, &BandEnvelope::minRidgeWidth},
}};

// peakPower breaks out to the shared return, so every enumerator gets words; a value outside the
// enumerators also reads "maximize power".
std::string objectiveWords(BandObjective objective) {
    switch (objective) {
        case BandObjective::loss: return "minimize loss";
        case BandObjective::width: return "minimize width";
        case BandObjective::peakPower: break;
    }
    return "maximize power";
}

// The request as typed, with the sources its refusals name; lengths typed
// in inches above the usual bound draw a warning.
struct RequestInput {
    BandRequest request;
    WallInput wall;
    Sources sources;
    std::vector<std::string> warnings;
};

// The units are read first, so every envelope length is converted from the unit chosen for this
// run. A missing band edge or impedance throws UsageError before anything else is parsed.
RequestInput requestOf(const DesignArgs& args) {
    const Units units = args.output.units();
    RequestInput in;
    BandRequest& r = in.request;
    if (args.from.empty()) throw UsageError("--from: missing; give the band as --from F1 --to F2 (GHz)");
    if (args.to.empty()) throw UsageError("--to: missing; give the band as --from F1 --to F2 (GHz)");
    if (args.impedance.empty()) throw UsageError("--impedance: missing; give the target impedance (ohms)");
    // The band edges are parsed in GHz and stored in hertz, which is the unit the request and the
    // echo's toGigahertz work in.
    r.low = gigahertzHertz(gigahertzOf("--from", args.from));
    r.high = gigahertzHertz(gigahertzOf("--to", args.to));
    r.impedance = parseFloat("--impedance", args.impedance);
    r.definition = args.kind;
    // The request's frequency is set only when frequencyOrInfinityOf yields a value; otherwise it
    // keeps the request's default.
    if (const std::optional<float> at = frequencyOrInfinityOf("--at", args.at)) r.frequency = gigahertzHertz(*at);
    if (!args.tolerance.empty()) {
        const double percent = parseDouble("--impedance-tolerance", args.tolerance);
        const double least = percentPerShare * smallestImpedanceTolerance;
        const double most = percentPerShare * largestImpedanceTolerance;
        // Because the test is written negated, a NaN fails both comparisons and is refused along
        // with values that are out of range.
        if (!(percent >= least && percent <= most)) {
            throw UsageError("--impedance-tolerance " + args.tolerance + ": must be from " +
                             shortest(static_cast<float>(least)) + " to " + shortest(static_cast<float>(most)) +
                             " (percent)");
        }
        r.impedanceTolerance = percent / percentPerShare;
    }
    // The margins are parsed only when given; otherwise the request keeps its defaults. No range
    // is checked here.
    if (!args.marginLow.empty()) r.marginLow = parseDouble("--margin-low", args.marginLow);
    if (!args.marginHigh.empty()) r.marginHigh = parseDouble("--margin-high", args.marginHigh);
    r.ridges = args.ridges;
    // Each given length is converted to metres and recorded as a source with the length unit's
    // scale. The inches check runs only while no unit was given and no warning is held yet, so
    // however many lengths look like inches, the user sees at most one line.
    for (const EnvelopeLength& e : envelopeLengths) {
        const std::string& text = args.*e.text;
        if (text.empty()) continue;
        const float value = parseFloat(e.option, text);
        r.envelope.*e.member = lengthMetres(units, value);
        in.sources.push_back({e.field, e.option, text, units.metresPerLength, std::string(units.lengthName)});
        if (!args.output.unitGiven() && in.warnings.empty()) {
            if (auto warning = inchesWarning(e.option, text, static_cast<double>(value))) in.warnings.push_back(*warning);
        }
    }
    // count() > 0 means the option appeared on the command line. Giving both objectives is a
    // UsageError, and the message quotes --minimize with its value.
    const bool minimizing = args.minimizeOption != nullptr && args.minimizeOption->count() > 0;
    if (minimizing && args.maximizeOption != nullptr && args.maximizeOption->count() > 0) {
        throw UsageError("--minimize " + std::string(spellingOf(args.minimize)) +
                         ": give --maximize or --minimize, not both");
    }
    // --minimize wins when it was given; otherwise args.maximize applies, which holds peakPower
    // unless --maximize chose something else.
    r.objective = minimizing ? args.minimize : args.maximize;
    // parseCount holds the count to the range 1 to mostBandDesigns, so the narrowing cast to int
    // cannot overflow.
    if (!args.count.empty()) r.count = static_cast<int>(parseCount("--count", args.count, 1, mostBandDesigns));
    in.wall = wallOf(args.wall, units);
    r.walls = in.wall.walls;
    r.breakdownField = breakdownFieldOf(args.breakdownField);

    // These sources are recorded even when the text is empty, as with --at absent. The scale
    // hertzPerGigahertz links the request's hertz back to the typed GHz.
    const std::string gigahertz(gigahertzName);
    in.sources.push_back({"low", "--from", args.from, hertzPerGigahertz, gigahertz});
    in.sources.push_back({"high", "--to", args.to, hertzPerGigahertz, gigahertz});
    in.sources.push_back({"frequency", "--at", args.at, hertzPerGigahertz, gigahertz});
    in.sources.push_back({"impedance", "--impedance", args.impedance, 1.0, std::string(ohmName)});
    in.sources.push_back({"marginLow", "--margin-low", args.marginLow, 1.0, ""});
    in.sources.push_back({"marginHigh", "--margin-high", args.marginHigh, 1.0, ""});
    // The objective's source names the option that selects it (--maximize only for peakPower) and
    // the word that spells it.
    in.sources.push_back(
        {"objective", r.objective == BandObjective::peakPower ? "--maximize" : "--minimize",
         r.objective == BandObjective::loss ? "loss" : r.objective == BandObjective::width ? "width" : "power", 1.0, ""});
    in.sources.insert(in.sources.end(), in.wall.sources.begin(), in.wall.sources.end());
    in.sources.push_back(breakdownSource(args.breakdownField));
    return in;
}

// The columns are built in output order. Each lambda turns the row's SI values into the run's
// units, and u is captured by value. The three impedance columns at f are added, each with its
// cell, only for a finite frequency, so the column list and the cell list stay the same length.
Fields<BandDesignRow> designFields(const Units& u, const BandRequest& r) {
    const auto ghz = [](double hz) { return numberCell(toGigahertz(hz)); };
    const auto length = [u](double m) { return numberCell(toLength(u, m)); };
    const auto ohms = [](double z) { return numberCell(static_cast<float>(z)); };
    const auto kilowatts = [](double w) { return numberCell(toKilowatts(w)); };
    // The row's loss is optional, and the converter is applied to its value.
    const auto lossCell = [u](const std::optional<double>& l) {
        return numberCell(l, [u](double v) { return toLoss(u, v); });
    };
    Fields<BandDesignRow> f;
    f.add(columns::text("ridges", "ridges", ridgesWidth),
          [](const BandDesignRow& row) { return textCell(row.guide.ridges == RidgeType::singleRidge ? "single" : "double"); });
    f.add(columns::length(u, "width", "width a"), [length](const BandDesignRow& row) { return length(row.guide.width); });
    f.add(columns::length(u, "height", "height b"), [length](const BandDesignRow& row) { return length(row.guide.height); });
    f.add(columns::length(u, "gap", "gap d"), [length](const BandDesignRow& row) { return length(row.guide.ridgeGap); });
    f.add(columns::length(u, "ridge_width", "ridge width s", "ridge s"),
          [length](const BandDesignRow& row) { return length(row.guide.ridgeWidth); });
    f.add(columns::frequency("te10_cutoff", "TE10 cutoff"), [ghz](const BandDesignRow& row) { return ghz(row.te10Cutoff); });
    // columns::frequency takes no short heading here, so one is set on the column before it is
    // added.
    Column second = columns::frequency("second_cutoff", "second-mode cutoff");
    second.shortHeading = "2nd cutoff";
    f.add(second, [ghz](const BandDesignRow& row) { return ghz(row.secondCutoff); });
    f.add(columns::text("second_mode", "second mode", secondModeWidth),
          [](const BandDesignRow& row) { return textCell(label(row.secondMode)); });
    f.add(columns::ratio("margin_low", "margin low"),
          [](const BandDesignRow& row) { return numberCell(static_cast<float>(row.marginLow)); });
    f.add(columns::ratio("margin_high", "margin high"),
          [](const BandDesignRow& row) { return numberCell(static_cast<float>(row.marginHigh)); });
    f.add(columns::frequency("band_low", "band low"), [ghz](const BandDesignRow& row) { return ghz(row.bandLow); });
    f.add(columns::frequency("band_high", "band high"), [ghz](const BandDesignRow& row) { return ghz(row.bandHigh); });
    // At infinite frequency the "at infinite f" columns already hold the target's impedance, so
    // the three columns at f would repeat them.
    const bool atFrequency = r.frequency != std::numeric_limits<double>::infinity();
    if (atFrequency) {
        f.add(columns::impedance("z_pi", "Z(P,I) at f"),
              [ohms](const BandDesignRow& row) { return ohms(row.impedance.powerCurrent); });
        f.add(columns::impedance("z_vi", "Z(V,I) at f"),
              [ohms](const BandDesignRow& row) { return ohms(row.impedance.voltageCurrent); });
        f.add(columns::impedance("z_pv", "Z(P,V) at f"),
              [ohms](const BandDesignRow& row) { return ohms(row.impedance.powerVoltage); });
    }
    f.add(columns::impedance("z_pi_infinite", "Z(P,I) at infinite f", "Z(P,I) oo"),
          [ohms](const BandDesignRow& row) { return ohms(row.impedanceInfinite.powerCurrent); });
    f.add(columns::impedance("z_vi_infinite", "Z(V,I) at infinite f", "Z(V,I) oo"),
          [ohms](const BandDesignRow& row) { return ohms(row.impedanceInfinite.voltageCurrent); });
    f.add(columns::impedance("z_pv_infinite", "Z(P,V) at infinite f", "Z(P,V) oo"),
          [ohms](const BandDesignRow& row) { return ohms(row.impedanceInfinite.powerVoltage); });
    f.add(columns::peakPower("peak_power_low", "peak power at band low", "power low"),
          [kilowatts](const BandDesignRow& row) { return kilowatts(row.peakPowerLow); });
    f.add(columns::peakPower("peak_power_infinite", "peak power at infinite f", "power oo"),
          [kilowatts](const BandDesignRow& row) { return kilowatts(row.peakPowerInfinite); });
    f.add(columns::loss(u, "loss_low", "loss at band low"), [lossCell](const BandDesignRow& row) { return lossCell(row.lossLow); });
    f.add(columns::loss(u, "loss_high", "loss at band high"),
          [lossCell](const BandDesignRow& row) { return lossCell(row.lossHigh); });
    // The direct solve against the atlas, in the check's digits.
    f.add(Column{"difference", "difference", std::string(percentName), tableDecimals::checkFigure, 10, {}, false},
          [](const BandDesignRow& row) {
              // largestDifference is a share; multiplying by percentPerShare matches the column's
              // percent unit.
              return numberCell(row.verification.largestDifference,
                                [](double share) { return static_cast<float>(share * percentPerShare); });
          });
    f.add(columns::text("status", "status", rowStatusWidth), [](const BandDesignRow& row) { return textCell(statusWord(row)); });
    return f;
}

// The groups come out in the order band, target, envelope, search, then the wall's groups, then
// the result last. Values are converted back from the request's SI units, and only the result
// group reads the design.
Echo echoOf(const RequestInput& in, const Units& units, const BandDesign& design) {
    const BandRequest& r = in.request;
    const std::string gigahertz(gigahertzName);
    EchoGroup band{"band", "", {}};
    band.add("from", toGigahertz(r.low), gigahertz);
    band.add("to", toGigahertz(r.high), gigahertz);
    band.add("margin_low", static_cast<float>(r.marginLow));
    band.add("margin_high", static_cast<float>(r.marginHigh));
    EchoGroup target{"target", "", {}};
    target.add("impedance", static_cast<float>(r.impedance), std::string(ohmName));
    target.add("kind", std::string(nameOf(r.definition)));
    // An infinite frequency is echoed as the word "infinite" rather than as a number.
    if (r.frequency == std::numeric_limits<double>::infinity()) {
        target.add("at", std::string("infinite"));
    } else {
        target.add("at", toGigahertz(r.frequency), gigahertz);
    }
    target.add("tolerance", static_cast<float>(r.impedanceTolerance * percentPerShare), std::string(percentName));
    EchoGroup envelope{"envelope", std::string(units.lengthName), {}};
    // A length not given is echoed as null, so all six envelope keys always appear.
    for (const EnvelopeLength& e : envelopeLengths) {
        const std::optional<double>& value = r.envelope.*e.member;
        if (value) {
            envelope.add(e.echoKey, toLength(units, *value), std::string(units.lengthName));
        } else {
            envelope.addNull(e.echoKey);
        }
    }
    EchoGroup search{"search", "", {}};
    search.add("ridges", std::string(spellingOf(r.ridges)));
    search.add("objective", objectiveWords(r.objective));
    search.add("count", static_cast<std::int64_t>(r.count));
    search.add("breakdown_field", toKilovoltsPerCm(r.breakdownField), std::string(breakdownFieldName));
    EchoGroup result{"result", "", {}};
    result.add("status", std::string(name(design.status)));
    result.add("dropped", static_cast<std::int64_t>(design.dropped));
    Echo echo = {band, target, envelope, search};
    for (EchoGroup& group : wallEcho(in.wall, units)) echo.push_back(std::move(group));
    echo.push_back(result);
    return echo;
}

// The steps must run in this order: parse, then validate (its refusals named through the sources),
// then print warnings, solve and write. writeDocument's first byte is output, so every check comes
// before it, and a refused request prints no warnings.
int runDesign(const DesignArgs& args, const Io& io) {
    const Units units = args.output.units();
    const int jobs = jobsOf(args.output);
    const RequestInput in = requestOf(args);
    translated(in.sources, [&] { validate(in.request); });

    warn(io, in.warnings);
    BandDesignOptions options;
    options.jobs = jobs;
    // The design is solved in full, using the jobs, before anything is written.
    const BandDesign design = designForBand(in.request, options);

    const Fields<BandDesignRow> fields = designFields(units, in.request);
    const Echo echo = echoOf(in, units, design);
    // rowAt hands out references into design.rows, which lives until writeDocument returns, so
    // text cells that point into the rows stay valid.
    const auto rowAt = [&](std::uint64_t i) -> const BandDesignRow& { return design.rows[static_cast<std::size_t>(i)]; };
    // The RowSet asks for one job because the rows are already computed. The notes are passed as
    // the tail's warnings, and JSON ends with them.
    writeDocument(io, args.output.format, {"design", echo, fields.columns()}, {design.rows.size(), 1, fields.filler(rowAt)},
                  &design.notes);
    // The notes also go to standard error in every format, so table and CSV output show what was
    // dropped or cannot be had.
    for (const std::string& note : design.notes) io.err << io.prefix << note << '\n';
    // Any status other than found exits with exitNotFeasible, even though the nearest designs have
    // been written.
    return design.status == BandDesignStatus::found ? exitDone : exitNotFeasible;
}

// The standard sizes' margins, from their bands and the full wave's cutoffs.
std::string standardMarginsText() {
    // The text is built only when the help footer's lambda runs.
    std::string text = "The standard sizes' bands hold these margins (F1/fc10, F2/second mode, by the full wave):\n";
    std::string line = " ";
    for (const StandardMargins& m : standardSizeMargins()) {
        const std::string item = " " + std::string(m.name) + " " +
                                 fixedText(static_cast<float>(m.marginLow), tableDecimals::ratio) + "/" +
                                 fixedText(static_cast<float>(m.marginHigh), tableDecimals::ratio) + ";";
        // A line is flushed before an item that would push it past helpLineWidth. For example, a
        // line of 90 characters and an item of 10 make 100 > 96, so the line is written and the
        // item starts a new one. A single item longer than the width still gets a line of its own.
        if (line.size() + item.size() > helpLineWidth) {
            text += line + "\n";
            line = " ";
        }
        line += item;
    }
    // The final line's trailing ';' is dropped and a '.' ends the text. With no standard sizes the
    // line is just " ", substr yields "", and only "." follows the heading.
    return text + line.substr(0, line.size() - 1) + ".\n";
}

}  // namespace

Command addDesign(CLI::App& root, OptionRules& rules) {
    auto args = std::make_shared<DesignArgs>();
    CLI::App* app = root.add_subcommand(
        "design", "The cross-sections that hold a band single mode at a target impedance, best first, from the full "
                  "wave; or what cannot be had and the nearest designs");
    addValueOption(*app, "--from", args->from, "The band's lower edge F1, GHz", "GHZ");
    addValueOption(*app, "--to", args->to, "The band's upper edge F2, GHz", "GHZ");
    addValueOption(*app, "--impedance", args->impedance, "Target impedance, ohms", "OHMS");
    addKindOption(*app, args->kind, "Impedance of the target");
    addValueOption(*app, "--at", args->at,
                   "Frequency where the target holds, GHz, or inf (default: infinite frequency, as 'synth')", "GHZ");
    addValueOption(*app, "--impedance-tolerance", args->tolerance,
                   "Percent: how far a direct solve's impedance may lie from the target, and each figure from the "
                   "atlas's, for a design to be shown (default " +
                       shortest(static_cast<float>(bandDesignDefaults::impedanceTolerance * percentPerShare)) + ")",
                   "PERCENT");
    addValueOption(*app, "--margin-low", args->marginLow,
                   "TE10 cutoff at most F1 / R, R from 1 to 2 (default " +
                       shortest(static_cast<float>(bandDesignDefaults::marginLow)) + ")",
                   "R");
    addValueOption(*app, "--margin-high", args->marginHigh,
                   "The real second mode's cutoff at least F2 / R, R from 0.5 to 1 (default " +
                       shortest(static_cast<float>(bandDesignDefaults::marginHigh)) + ": above F2)",
                   "R");
    addChoiceOption<RidgeChoice>(*app, "--ridges", args->ridges, ridgeChoiceSpellings,
                                 "Ridge types searched: double, single or both (default)");
    addValueOption(*app, "--width", args->width, "Fixed inside width a", "LENGTH");
    addValueOption(*app, "--height", args->height, "Fixed inside height b", "LENGTH");
    addValueOption(*app, "--max-width", args->maxWidth, "Inside width a at most", "LENGTH");
    addValueOption(*app, "--max-height", args->maxHeight, "Inside height b at most", "LENGTH");
    addValueOption(*app, "--min-gap", args->minGap, "Ridge gap d at least (what a mill can make)", "LENGTH");
    addValueOption(*app, "--min-ridge-width", args->minRidgeWidth, "Ridge width s at least", "LENGTH");
    CLI::Option* maximize = addChoiceOption<BandObjective>(
        *app, "--maximize", args->maximize, maximizedObjectiveSpellings,
        "power (default; also peak-power): the most peak power at F1, the band's weakest point");
    CLI::Option* minimize = addChoiceOption<BandObjective>(
        *app, "--minimize", args->minimize, minimizedObjectiveSpellings,
        "loss: the least conductor loss, the largest over the band (with the wall options); width: the "
        "narrowest guide");
    // The pointers are kept for requestOf, which refuses both objectives given together.
    args->maximizeOption = maximize;
    args->minimizeOption = minimize;
    addValueOption(*app, "--count", args->count,
                   "Designs to show, 1 to " + std::to_string(mostBandDesigns) + " (default " +
                       std::to_string(bandDesignDefaults::count) + ")",
                   "N");
    addWallOptions(*app, args->wall, rules);
    addBreakdownOption(*app, args->breakdownField);
    addUnitOption(*app, args->output);
    addFormatOption(*app, args->output);
    addJobsOption(*app, args->output);
    // The footer is built lazily, so the standard sizes' margins are computed only when help is
    // shown.
    app->footer([] {
        return "Every figure is the full wave's, from the atlas: the band ends at the real second mode, whatever\n"
               "its type. For each shape (ridge type, b/a, s/a) the gap is solved to the impedance and the width is\n"
               "the largest the band and the envelope allow (the smallest with --minimize width); a pattern search\n"
               "over the shape follows from the best of the atlas's grid. Row 1 is the best design; the rows after\n"
               "it are other local optima and the best design at each of the atlas's heights b/a (its ridge widths\n"
               "s/a where the envelope fixes b/a), best first. Each row shown is solved directly (the full-wave\n"
               "check): its status says 'verified' and 'difference' is the largest between the atlas's figures\n"
               "and the direct solve's (cutoffs, the impedance, the peak power); a design whose direct solve\n"
               "misses the tolerance or loses a margin is dropped and said so on standard error. The search holds\n"
               "each margin 0.1 % tighter than asked, the atlas's accuracy on the cutoffs.\n"
               "When no shape holds the band, no row claims it: the rows are the nearest designs, the widest band\n"
               "at the impedance (its upper edge at F2 where the envelope allows) and, over the band, the\n"
               "impedance nearest the target; standard error says what cannot be had. Margins: 'margin low' is\n"
               "F1/fc10 and 'margin high' F2/second mode, as held by each row.\n" +
               standardMarginsText() +
               "\nExit status: 0 designs found; 4 the band cannot be had (the nearest designs written); 2 bad\n"
               "input (nothing written); 1 a failure.\n\n"
               "Example:\n"
               "  ridgecal design --from 3.5 --to 18 --impedance 50 --at 10 --ridges double\n"
               "  ridgecal design --from 2 --to 18 --impedance 50 --maximize power\n"
               "  ridgecal design --from 7.5 --to 18 --impedance 50 --margin-high 0.97 --unit mm --width 17.551 \\\n"
               "                  --height 8.153 --min-gap 0.2\n"
               "  ridgecal design --from 6 --to 18 --impedance 50 --minimize loss --material copper --format csv";
    });
    return {app, [args](const Io& io) { return runDesign(*args, io); }};
}

}  // namespace ridgecal::cli
