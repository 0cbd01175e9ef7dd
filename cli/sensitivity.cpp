// ridgecal sensitivity: the relative sensitivity of an impedance at f to
// each of the four dimensions, versus frequency (fixed guide) or versus ridge
// width (one frequency).
#include <CLI/CLI.hpp>
#include <array>
#include <memory>

#include "cli/columns.h"
#include "cli/command.h"
#include "cli/document.h"
#include "cli/fields.h"
#include "cli/guide_options.h"
#include "cli/kind_option.h"
#include "cli/magnitudes.h"
#include "cli/model_columns.h"
#include "cli/model_option.h"
#include "cli/numbers.h"
#include "cli/options.h"
#include "cli/output_options.h"
#include "cli/range_options.h"
#include "cli/status.h"
#include "cli/usage_error.h"

namespace ridgecal::cli {
namespace {

// Chooses what the rows run over; frequency is the default both here and in SensitivityArgs.
enum class Versus { frequency, ridgeWidth };

constexpr std::array<Choice<Versus>, 2> versusChoices{{
    {"frequency", Versus::frequency},
    {"ridge-width", Versus::ridgeWidth},
}};

// Parsed options of the sensitivity command; both frequency inputs and both ranges always exist,
// and runSensitivity refuses the ones that do not fit --versus.
struct SensitivityArgs {
    Versus versus = Versus::frequency;
    GuideArgs guide;
    ImpedanceDefinition kind = defaultKind;
    RangeArgs frequencies{"", {}, {}, {}, {}, true};  // in GHz, held to their bound
    std::string frequency;
    // The prefix gives this range its own option names (--ridge-width-from, --ridge-width-to,
    // ...), apart from the frequency range's --from and --to.
    RangeArgs ridgeWidths{"ridge-width-", {}, {}, {}, {}};
    Model model = Model::closedForm;
    OutputArgs output;
};

// One output row; both coordinates are always filled, one swept and the other held, so every row
// has the same columns.
struct SensitivityRow {
    float frequency = 0.0f;   // a coordinate, or the one frequency
    float ridgeWidth = 0.0f;  // a coordinate, or the guide's
    Sensitivity s;
    std::string_view status;
    Validity validity = Validity::notKnown;  // the row's frequency by the full wave
    ClosedFormOff closedFormOff;
};

// Builds the columns in output order, each with the lambda that reads its cell from a row; the
// impedance and the sensitivities are optional values, so a missing one becomes an empty cell
// rather than a number.
Fields<SensitivityRow> sensitivityFields(const Units& u, ImpedanceDefinition kind, Model model, Format format) {
    const std::string z(headingOf(kind));
    // These values need no unit change, so the conversion only narrows double to float.
    const auto plain = [](double v) { return static_cast<float>(v); };
    using Row = SensitivityRow;
    Fields<Row> f;
    f.add(columns::frequency("frequency", "frequency"), [](const Row& r) { return numberCell(r.frequency); });
    f.add(columns::length(u, "ridge_width", "ridge width s"), [](const Row& r) { return numberCell(r.ridgeWidth); });
    f.add(columns::frequency("te10_cutoff", "TE10 cutoff"),
          [](const Row& r) { return numberCell(r.s.te10Cutoff, toGigahertz); });
    f.add(columns::impedance("impedance", z + " at f"),
          [plain](const Row& r) { return numberCell(r.s.impedance, plain); });
    f.add(columns::sensitivity("to_width", "sensitivity to width a", "to a"),
          [plain](const Row& r) { return numberCell(r.s.width, plain); });
    f.add(columns::sensitivity("to_height", "sensitivity to height b", "to b"),
          [plain](const Row& r) { return numberCell(r.s.height, plain); });
    f.add(columns::sensitivity("to_gap", "sensitivity to gap d", "to d"),
          [plain](const Row& r) { return numberCell(r.s.ridgeGap, plain); });
    f.add(columns::sensitivity("to_ridge_width", "sensitivity to ridge width s", "to s"),
          [plain](const Row& r) { return numberCell(r.s.ridgeWidth, plain); });
    addStatusColumns(
        f, model, format, [](const Row& r) { return r.status; },
        [](const Row& r) { return std::optional<Validity>(r.validity); },
        [](const Row& r) { return std::optional<ClosedFormOff>(r.closedFormOff); });
    return f;
}

// The row's status: the band by the model (the full wave's words name its second mode).
std::string_view rowStatus(const Sensitivity& s, const FrequencyPoint& p, Model model) {
    // Checked in order: a library status other than computed wins, then any of the four
    // sensitivities missing; only then the band, by the full wave's validity or the closed form's
    // band as the model chooses.
    if (s.status != SensitivityStatus::computed) return name(s.status);
    if (!s.width || !s.height || !s.ridgeGap || !s.ridgeWidth) return "sensitivity not finite";
    return model == Model::fullWave ? name(p.validity) : name(p.band);
}

// Checks option combinations, builds the guide, and probes both ends of the range so that refusals
// come before any output; then it streams one row per range point.
int runSensitivity(const SensitivityArgs& args, const Io& io) {
    const Units units = args.output.units();
    const int jobs = jobsOf(args.output);
    const ImpedanceDefinition kind = args.kind;
    const bool versusWidth = args.versus == Versus::ridgeWidth;
    // Which options go with which --versus is a matter of its value, not of
    // the options given: checked here rather than by CLI11.
    const GuideParts parts{true, !versusWidth};
    // Each of the four checks refuses an option that belongs to the other --versus, naming the
    // options that would fit.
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
    const GuideInput guide = guideOf(args.guide, args.output, parts);
    Range rows;
    float frequency = 0.0f;
    if (versusWidth) {
        // A width sweep has no default frequency, so an empty --frequency is refused here rather
        // than parsed.
        if (args.frequency.empty()) throw UsageError("--frequency: missing; the frequency of the impedance, GHz");
        frequency = gigahertzOf("--frequency", args.frequency);
        rows = rangeOf(args.ridgeWidths);
    } else {
        rows = rangeOf(args.frequencies);
    }

    // Copies the fixed guide for a row; only a width sweep replaces its ridge width, converted
    // from the user's length unit to metres, so in a frequency sweep the argument is ignored.
    const auto guideAt = [&](float ridgeWidth) {
        Guide g = guide.guide;
        if (versusWidth) g.ridgeWidth = lengthMetres(units, ridgeWidth);
        return g;
    };
    // The row's frequency in GHz: the single --frequency in a width sweep, otherwise the row's own
    // value.
    const auto frequencyAt = [&](float value) { return versusWidth ? frequency : value; };
    // The library refuses a guide and a frequency up front; the extremes of
    // the range stand for every row.
    const RangeArgs& range = versusWidth ? args.ridgeWidths : args.frequencies;
    const RangeEnds ends = endsOf(range, rows);
    // In a width sweep the held frequency joins the sources, so a refusal of it reads as
    // --frequency with its numbers in GHz.
    Sources fixed = guide.sources;
    if (versusWidth) {
        fixed.push_back({"frequency", "--frequency", args.frequency, hertzPerGigahertz, std::string(gigahertzName)});
    }
    // Names the swept API field and its unit, so a refusal at either end can be told in the user's
    // unit.
    const Swept swept = versusWidth ? Swept{"ridgeWidth", units.metresPerLength, std::string(units.lengthName), ends}
                                    : Swept{"frequency", hertzPerGigahertz, std::string(gigahertzName), ends};
    // Each end is tried with the closed-form sensitivity and then validateSensitivity, discarding
    // the results, so a refusal surfaces before the warnings and before any full-wave solve.
    probeEnds(fixed, {swept}, [&](std::size_t end) {
        const float value = ends[end].value;
        (void)sensitivity(guideAt(value), kind, gigahertzHertz(frequencyAt(value)));
        validateSensitivity(guideAt(value), args.model);  // a guide beyond the solver's cap: before any solve
    });
    warn(io, guide.warnings);
    Progress progress(io.err, io.progress, "sensitivity", !versusWidth || rows.count == 1);
    const FullWaveOptions solving = solveOptions(progress);
    const auto sectionOf = [&](const Guide& g) { return analyze(g, defaultBreakdownField, args.model, solving); };
    // In a frequency sweep guideAt ignores its argument, so this one section serves every row and
    // is analyzed once.
    const CrossSection fixedSection = sectionOf(guideAt(rows.from));
    // The closed-form warning covers only the one fixed section; a width sweep analyzes a new
    // section for each row.
    if (!versusWidth) warnClosedForm(io, args.output.format, fixedSection);

    const Fields<SensitivityRow> fields = sensitivityFields(units, kind, args.model, args.output.format);
    EchoGroup options = modelEcho(args.model);
    options.add("kind", std::string(nameOf(kind)));
    options.add("versus", std::string(nameOf<Versus>(versusChoices, args.versus)));
    if (versusWidth) options.add("frequency", frequency, std::string(gigahertzName));
    const Echo echo = {guideEcho(guide, units, parts),
                       versusWidth ? rangeEcho("ridge_widths", rows, std::string(units.lengthName))
                                   : rangeEcho("frequencies", rows, std::string(gigahertzName)),
                       options};

    // Computes row i: the guide and frequency at the range value, the sensitivity by the chosen
    // model, the section (rebuilt per row only in a width sweep) and its point at that frequency
    // with default walls.
    const auto rowAt = [&](std::uint64_t i) {
        const float value = rows.at(i);
        const Guide g = guideAt(value);
        const double hertz = gigahertzHertz(frequencyAt(value));
        const Sensitivity s = sensitivity(g, kind, hertz, args.model, solving);
        const CrossSection x = versusWidth ? sectionOf(g) : fixedSection;
        const FrequencyPoint p = atFrequency(x, Wall{}, hertz);
        const float coordinate = rows.coordinate(i);
        // In a frequency sweep the ridge-width column shows the guide's held width, converted from
        // metres to the user's unit.
        return SensitivityRow{versusWidth ? frequency : coordinate,
                              versusWidth ? coordinate : toLength(units, g.ridgeWidth), s,
                              rowStatus(s, p, args.model), p.validity, x.closedFormOff};
    };
    writeDocument(io, args.output.format, {"sensitivity", echo, fields.columns()},
                  {rows.count, jobs, fields.filler(rowAt)});
    progress.finish();
    return exitDone;
}

}  // namespace

// Registers the subcommand; the arguments live in a shared_ptr captured by the returned run
// function, so CLI11's bindings stay valid until the command runs.
Command addSensitivity(CLI::App& root, OptionRules& rules) {
    auto args = std::make_shared<SensitivityArgs>();
    CLI::App* app = root.add_subcommand(
        "sensitivity",
        "Sensitivity of an impedance at f to each dimension (%/%: percent change of the impedance per "
        "percent change of the dimension), versus frequency or versus ridge width");
    addChoiceOption<Versus>(*app, "--versus", args->versus, versusChoices,
                            "frequency (default: a frequency range, fixed guide) or ridge-width (a ridge-width range "
                            "at --frequency)");
    addGuideOptions(*app, args->guide);
    addKindOption(*app, args->kind, "Impedance");
    addRangeOptions(*app, args->frequencies, "Frequency (--versus frequency)", "GHz", rules);
    addValueOption(*app, "--frequency", args->frequency, "Frequency of the impedance (--versus ridge-width), GHz",
                   "GHZ");
    addRangeOptions(*app, args->ridgeWidths, "Ridge width (--versus ridge-width)", "inches (mm with --unit mm)",
                    rules);
    addModelOption(*app, args->model);
    addUnitOption(*app, args->output);
    addFormatOption(*app, args->output);
    addJobsOption(*app, args->output);
    app->footer(
        "Each sensitivity is the percent change of the impedance per percent change of the dimension\n"
        "(%/%), each dimension moved by 0.1 %. With --model full-wave the impedances are the full wave's\n"
        "(the atlas; direct solves outside it) and each sensitivity the central difference of the moves\n"
        "up and down; the status names the full wave's band.\n\n"
        "Example:\n"
        "  ridgecal sensitivity --size WRD-750 --kind vi --from 8 --to 18 --step 2\n"
        "  ridgecal sensitivity --size WRD-750 --versus ridge-width --frequency 10 \\\n"
        "                       --ridge-width-from 0.1 --ridge-width-to 0.3 --ridge-width-step 0.05");
    return {app, [args](const Io& io) { return runSensitivity(*args, io); }};
}

}  // namespace ridgecal::cli
