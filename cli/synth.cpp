// ridgecal synth: the ridge gap that gives a target impedance at an
// operating frequency, or at infinite frequency, for one target or a range
// of them.
#include <CLI/CLI.hpp>
#include <limits>
#include <memory>
#include <optional>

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
#include "cli/wall_options.h"

namespace ridgecal::cli {
namespace {

// The same value goes to addGuideOptions, guideOf and guideEcho, so the options offered, the guide
// parsed and the guide echoed all leave out the ridge gap, which is what this command finds and
// reports.
constexpr GuideParts withoutGap{false, true};

// Filled by CLI11 through the shared pointer made in addSynth. Values are kept as raw text until
// runSynth parses them, so each error can quote the option and what was typed.
struct SynthArgs {
    GuideArgs guide;
    ImpedanceDefinition kind = defaultKind;
    std::string frequency;
    std::string impedance;
    // The prefix gives the range its --impedance-from, --impedance-to, --impedance-step and
    // --impedance-points options, which addSynth makes exclusive with --impedance.
    RangeArgs impedances{"impedance-", {}, {}, {}, {}};
    std::string breakdownField;
    Model model = Model::closedForm;
    OutputArgs output;
};

// The targets: --impedance alone, or a range, and their ends as the messages name them.
struct Targets {
    Range range;
    RangeEnds ends;
};

// Throws UsageError when neither form is given. The exclusion rules registered in addSynth keep
// both from being given together.
Targets targetsOf(const SynthArgs& args) {
    if (!args.impedance.empty()) {
        const Range one = singleValue(parseFloat("--impedance", args.impedance));
        // A single target is a range of one, with both ends the same RangeEnd. probeEnds then
        // checks that one value under the --impedance name and the text as typed.
        const RangeEnd end{"--impedance", args.impedance, one.from};
        return {one, {end, end}};
    }
    if (!args.impedances.given()) {
        throw UsageError("--impedance: missing; give --impedance Z, or --impedance-from, --impedance-to and "
                         "--impedance-step or --impedance-points (ohms)");
    }
    const Range range = rangeOf(args.impedances);
    return {range, endsOf(args.impedances, range)};
}

struct SynthRow {
    float target = 0.0f;  // the row's coordinate
    GapSynthesis s;
    std::string_view status;
    std::optional<Validity> validity;  // of the gap found, at f (or its band at infinite f)
};

Fields<SynthRow> synthFields(const Units& u, ImpedanceDefinition kind, Model model, Format format) {
    const std::string z(headingOf(kind));
    // A cell shows a figure only when the synthesis reports found and also carries a section. Any
    // other row shows empty cells, which the table writes as '-'.
    const auto found = [](const SynthRow& r) -> const CrossSection* {
        return r.s.status == SynthesisStatus::found && r.s.section ? &*r.s.section : nullptr;
    };
    // Makes one cell function per impedance definition, so the three infinite-frequency columns
    // share code. Each reads the found section's impedances, whatever --kind was asked for.
    const auto infinite = [found](ImpedanceDefinition d) {
        return [found, d](const SynthRow& r) {
            const CrossSection* x = found(r);
            return x != nullptr ? impedanceCell(x->impedance, d) : emptyCell();
        };
    };
    Fields<SynthRow> f;
    // Always filled, even for a target out of reach, so a row without a gap still shows which
    // target failed.
    f.add(columns::impedance("target", "target " + z), [](const SynthRow& r) { return numberCell(r.target); });
    // The gap is read from the synthesized guide and written in the user's length unit.
    f.add(columns::length(u, "gap", "gap d"), [found, u](const SynthRow& r) {
        return found(r) != nullptr ? numberCell(toLength(u, r.s.guide.ridgeGap)) : emptyCell();
    });
    f.add(columns::impedance("impedance", z + " at f"), [found](const SynthRow& r) {
        return found(r) != nullptr ? numberCell(r.s.impedance, [](double v) { return static_cast<float>(v); })
                                   : emptyCell();
    });
    f.add(columns::frequency("te10_cutoff", "TE10 cutoff"), [found](const SynthRow& r) {
        const CrossSection* x = found(r);
        return x != nullptr ? numberCell(x->te10.frequency, toGigahertz) : emptyCell();
    });
    addBandColumns(f, model, u, false, found);
    f.add(columns::impedance("z_pi_infinite", "Z(P,I) at infinite f", "Z(P,I) oo"),
          infinite(ImpedanceDefinition::powerCurrent));
    f.add(columns::impedance("z_vi_infinite", "Z(V,I) at infinite f", "Z(V,I) oo"),
          infinite(ImpedanceDefinition::voltageCurrent));
    f.add(columns::impedance("z_pv_infinite", "Z(P,V) at infinite f", "Z(P,V) oo"),
          infinite(ImpedanceDefinition::powerVoltage));
    f.add(columns::peakPower("peak_power_infinite", "peak power at infinite f", "power oo"),
          [found](const SynthRow& r) {
              const CrossSection* x = found(r);
              return x != nullptr ? numberCell(x->peakPower, toKilowatts) : emptyCell();
          });
    f.add(columns::share("ridge_power_share", "ridge power share", "ridge share"), [found](const SynthRow& r) {
        const CrossSection* x = found(r);
        if (x == nullptr) return emptyCell();
        // A share of 0.25 becomes 25 in the percent column.
        return numberCell(x->ridgePowerShare, [](double share) { return static_cast<float>(share * percentPerShare); });
    });
    addStatusColumns(
        f, model, format, [](const SynthRow& r) { return r.status; },
        [](const SynthRow& r) -> std::optional<Validity> {
            if (r.validity || r.s.status == SynthesisStatus::found) return r.validity;
            return std::nullopt;
        },
        [found](const SynthRow& r) -> std::optional<ClosedFormOff> {
            const CrossSection* x = found(r);
            if (x == nullptr) return std::nullopt;
            return x->closedFormOff;
        });
    return f;
}

// Every input is parsed and checked before anything is written, so a UsageError leaves standard
// output empty. Rows are built only inside writeDocument, through rowAt.
int runSynth(const SynthArgs& args, const Io& io) {
    const Units units = args.output.units();
    const int jobs = jobsOf(args.output);
    const GuideInput guide = guideOf(args.guide, args.output, withoutGap);
    const ImpedanceDefinition kind = args.kind;
    const std::optional<float> frequency = frequencyOrInfinityOf("--frequency", args.frequency);
    // No frequency, or inf, leaves the optional empty and makes hertz infinite, which is how
    // synthesizeRidgeGap is asked for the infinite-frequency gap. --frequency 10 gives 10 ×
    // hertzPerGigahertz Hz.
    const double hertz = frequency ? gigahertzHertz(*frequency) : std::numeric_limits<double>::infinity();
    const Targets targets = targetsOf(args);
    const double field = breakdownFieldOf(args.breakdownField);

    Sources sources = guide.sources;
    // The sources record which option and text supplied each library field, together with its
    // factor and unit, so errors found while probing can name them.
    sources.push_back(breakdownSource(args.breakdownField));
    sources.push_back({"frequency", "--frequency", args.frequency, hertzPerGigahertz, std::string(gigahertzName)});
    // The last argument is true only when the range has a single target.
    Progress progress(io.err, io.progress, "synth", targets.range.count == 1);
    const FullWaveOptions solving = solveOptions(progress);
    // Captures by reference. Every row uses the same guide, kind, frequency, field, model and
    // solve options, and only the target changes.
    const auto synthesize = [&](float target) {
        return synthesizeRidgeGap(guide.guide, kind, target, hertz, field, args.model, solving);
    };
    // Validation only: a full-wave synthesis takes many solves, done once, in its row.
    probeEnds(sources, {{"impedance", 1.0, std::string(ohmName), targets.ends}}, [&](std::size_t end) {
        // Checks each end of the range with the same inputs the rows will use, so a bad target
        // fails as an error before the table starts.
        validateSynthesis(guide.guide, kind, targets.ends[end].value, hertz, field, args.model, solving);
    });

    const Fields<SynthRow> fields = synthFields(units, kind, args.model, args.output.format);
    EchoGroup options = modelEcho(args.model);
    options.add("kind", std::string(nameOf(kind)));
    if (frequency) {
        options.add("frequency", *frequency, std::string(gigahertzName));
    } else {
        options.add("frequency", std::string("infinite"));
    }
    // The field is held in V/m and echoed in kV/cm. The default is echoed as 14.5.
    options.add("breakdown_field", toKilovoltsPerCm(field), std::string(breakdownFieldName));
    // The echo groups are written in this order: guide, impedance range, then the options.
    const Echo echo = {guideEcho(guide, units, withoutGap),
                       rangeEcho("impedances", targets.range, std::string(ohmName)), options};
    const auto rowAt = [&](std::uint64_t i) {
        // The coordinate is the value shown in the row; at(i) is the target actually synthesized.
        SynthRow row{targets.range.coordinate(i), synthesize(targets.range.at(i)), {}, {}};
        // With no gap the status names why, and validity stays empty.
        if (row.s.status != SynthesisStatus::found || !row.s.section) {
            row.status = name(row.s.status);
            return row;
        }
        const CrossSection& x = *row.s.section;
        // At a finite frequency the status comes from the section evaluated there. The full wave
        // reports its validity; the closed form reports its band.
        if (frequency) {
            const FrequencyPoint p = atFrequency(x, Wall{}, hertz);
            row.validity = p.validity;
            row.status = args.model == Model::fullWave ? name(p.validity) : name(p.band);
        } else {
            // At infinite frequency the status says whether the section's cutoffs were found.
            row.validity = validity(x);
            row.status = args.model == Model::fullWave ? name(validity(x)) : sectionStatus(x);
        }
        return row;
    };
    warn(io, guide.warnings);
    // One target on a table: the closed form's warnings of the gap found.
    if (targets.range.count == 1 && args.model == Model::closedForm && !offColumn(args.output.format)) {
        // This runs the synthesis a second time, apart from the row's own run. It is done only
        // when offColumn is false for the format, because otherwise the rows carry closedFormOff
        // through addStatusColumns.
        const GapSynthesis one = synthesize(targets.range.at(0));
        if (one.section) warnClosedForm(io, args.output.format, *one.section);
    }
    // Rows are made on demand by rowAt for each index below count, with jobs passed along to
    // writeDocument.
    writeDocument(io, args.output.format, {"synth", echo, fields.columns()},
                  {targets.range.count, jobs, fields.filler(rowAt)});
    progress.finish();
    return exitDone;
}

}  // namespace

Command addSynth(CLI::App& root, OptionRules& rules) {
    // Shared so the option storage CLI11 writes into outlives this function; the returned closure
    // keeps it alive until runSynth reads it.
    auto args = std::make_shared<SynthArgs>();
    CLI::App* app = root.add_subcommand("synth", "The ridge gap that gives a target impedance at an operating "
                                                 "frequency (or at infinite frequency), for one target or a range");
    addGuideOptions(*app, args->guide, withoutGap);
    addKindOption(*app, args->kind, "Impedance to synthesize");
    addValueOption(*app, "--frequency", args->frequency,
                   "Operating frequency where the target holds, GHz, or inf (default: infinite frequency)", "GHZ");
    CLI::Option* impedance =
        addValueOption(*app, "--impedance", args->impedance, "Target impedance, ohms (or a range below)", "OHMS");
    addRangeOptions(*app, args->impedances, "Target impedance", "ohms", rules);
    // Each range option is excluded against --impedance, so giving both forms is a usage error
    // before targetsOf runs.
    for (const char* name : {"from", "to", "step", "points"}) {
        rules.exclude(impedance, app->get_option(args->impedances.option(name)), impedance,
                      "give --impedance or an --impedance-from/--impedance-to range, not both");
    }
    addBreakdownOption(*app, args->breakdownField);
    addModelOption(*app, args->model);
    addUnitOption(*app, args->output);
    addFormatOption(*app, args->output);
    addJobsOption(*app, args->output);
    app->footer(
        "Each row: the gap found, the impedance it gives at f, its cutoffs, its impedances and peak power\n"
        "at infinite frequency, and the share of that power under the ridge. A target out of reach has\n"
        "no gap: the status says why. At infinite frequency (no --frequency, or --frequency inf) the\n"
        "status says whether the cutoffs were found, as in 'ridgecal map'. With --model full-wave the gap\n"
        "is the one whose full-wave impedance (the atlas; direct solves outside it) is the target, the\n"
        "figures the full wave's and the status the full wave's band.\n\n"
        "Example:\n"
        "  ridgecal synth --size WRD-750 --frequency 10 --impedance 50\n"
        "  ridgecal synth --size WRD-750 --impedance 50 --kind pi\n"
        "  ridgecal synth --size WRD-750 --ridges single --impedance 50 --model full-wave\n"
        "  ridgecal synth --size WRD-750 --frequency 10 --kind vi --impedance-from 30 --impedance-to 60 "
        "--impedance-step 5");
    return {app, [args](const Io& io) { return runSynth(*args, io); }};
}

}  // namespace ridgecal::cli
