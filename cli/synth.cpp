// ridgecal synth: the ridge gap that gives a target impedance at an
// operating frequency, for one target or a range of them.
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
#include "cli/wall_options.h"

namespace ridgecal::cli {
namespace {

constexpr GuideParts withoutGap{false, true};

struct SynthArgs {
    GuideArgs guide;
    std::string kind;
    std::string frequency;
    std::string impedance;
    RangeArgs impedances{"impedance-", {}, {}, {}, {}};
    std::string breakdownField;
    OutputArgs output;
};

// The targets: --impedance alone, or a range.
Range targetsOf(const SynthArgs& args) {
    if (!args.impedance.empty()) {
        if (args.impedances.given()) {
            throw UsageError("--impedance " + args.impedance + ": give --impedance or an --impedance-from/--impedance-to range, not both");
        }
        return singleValue(parseFloat("--impedance", args.impedance));
    }
    if (!args.impedances.given()) {
        throw UsageError("--impedance: missing; give --impedance Z, or --impedance-from, --impedance-to and "
                         "--impedance-step or --impedance-points (ohms)");
    }
    return rangeOf(args.impedances);
}

Columns synthColumns(const Units& u, ImpedanceDefinition kind) {
    const std::string z(headingOf(kind));
    return {
        columns::impedance("target", "target " + z),
        columns::length(u, "gap", "gap d"),
        columns::impedance("impedance", z + " at f"),
        columns::frequency("te10_cutoff", "TE10 cutoff"),
        columns::frequency("te20_cutoff", "TE20 cutoff"),
        columns::impedance("z_pi_infinite", "Z(P,I) at infinite f", "Z(P,I) oo"),
        columns::impedance("z_vi_infinite", "Z(V,I) at infinite f", "Z(V,I) oo"),
        columns::impedance("z_pv_infinite", "Z(P,V) at infinite f", "Z(P,V) oo"),
        columns::peakPower("peak_power_infinite", "peak power at infinite f", "power oo"),
        columns::share("ridge_power_share", "ridge power share", "ridge share"),
        columns::status(),
    };
}

int runSynth(const SynthArgs& args, const Io& io) {
    const Format format = formatOf(args.output);
    const Units units = unitsOf(args.output);
    const int jobs = jobsOf(args.output);
    const GuideInput guide = guideOf(args.guide, units, withoutGap);
    const ImpedanceDefinition kind = kindOf(args.kind);
    if (args.frequency.empty()) throw UsageError("--frequency: missing; the operating frequency, GHz");
    const float frequency = parseFloat("--frequency", args.frequency);
    const double hertz = gigahertzHertz(frequency);
    const Range targets = targetsOf(args);
    const double field = breakdownFieldOf(args.breakdownField);

    Sources sources = guide.sources;
    sources.push_back(breakdownSource(args.breakdownField));
    sources.push_back({"frequency", "--frequency", args.frequency, hertzPerGigahertz, std::string(gigahertzName)});
    const bool single = !args.impedance.empty();
    for (const RangeEnd& end :
         {RangeEnd{single ? "--impedance" : "--impedance-from", single ? args.impedance : args.impedances.from,
                   targets.from},
          RangeEnd{single ? "--impedance" : "--impedance-to",
                   single ? args.impedance : lastValueText(args.impedances, targets), targets.last()}}) {
        Sources at = sources;
        at.push_back({"impedance", end.option, end.text, 1.0, std::string(ohmName)});
        translated(at, [&] { return synthesizeRidgeGap(guide.guide, kind, end.value, hertz, field); });
    }

    const Columns columns = synthColumns(units, kind);
    EchoGroup options{"options", "", {}};
    options.add("kind", std::string(nameOf(kind)));
    options.add("frequency", frequency, std::string(gigahertzName));
    options.add("breakdown_field", toKilovoltsPerCm(field), std::string(breakdownFieldName));
    const Echo echo = {guideEcho(guide, units, withoutGap), rangeEcho("impedances", targets, std::string(ohmName)),
                       options};

    const RowFiller fill = [&](std::uint64_t i, std::span<Cell> c) {
        const float target = targets.at(i);
        const GapSynthesis s = synthesizeRidgeGap(guide.guide, kind, target, hertz, field);
        c[0] = numberCell(target);
        if (s.status != SynthesisStatus::found || !s.section) {
            c[10] = textCell(statusOf(s.status));
            return;
        }
        const CrossSection& x = *s.section;
        c[1] = numberCell(toLength(units, s.guide.ridgeGap));
        c[2] = numberCell(s.impedance, [](double z) { return static_cast<float>(z); });
        c[3] = numberCell(x.te10.frequency, toGigahertz);
        c[4] = numberCell(x.te20.frequency, toGigahertz);
        if (x.impedance) {
            c[5] = numberCell(static_cast<float>(x.impedance->powerCurrent));
            c[6] = numberCell(static_cast<float>(x.impedance->voltageCurrent));
            c[7] = numberCell(static_cast<float>(x.impedance->powerVoltage));
        }
        c[8] = numberCell(x.peakPower, toKilowatts);
        c[9] = numberCell(x.ridgePowerShare, [](double share) { return static_cast<float>(share * percentPerShare); });
        c[10] = textCell(statusOf(atFrequency(x, Wall{}, hertz).band));
    };
    writeDocument(io, format, {"synth", echo, columns}, {targets.count, jobs, fill});
    return 0;
}

}  // namespace

Command addSynth(CLI::App& root) {
    auto args = std::make_shared<SynthArgs>();
    CLI::App* app = root.add_subcommand("synth", "The ridge gap that gives a target impedance at an operating "
                                                 "frequency, for one target or a range");
    addGuideOptions(*app, args->guide, withoutGap);
    addKindOption(*app, args->kind, "Impedance to synthesize");
    app->add_option("--frequency", args->frequency, "Operating frequency where the target holds, GHz")
        ->type_name("GHZ");
    app->add_option("--impedance", args->impedance, "Target impedance, ohms (or a range below)")
        ->type_name("OHMS");
    addRangeOptions(*app, args->impedances, "Target impedance", "ohms");
    addBreakdownOption(*app, args->breakdownField);
    addUnitOption(*app, args->output);
    addFormatOption(*app, args->output);
    addJobsOption(*app, args->output);
    app->footer(
        "Each row: the gap found, the impedance it gives at f, its cutoffs, its impedances and peak power\n"
        "at infinite frequency, and the share of that power under the ridge. A target out of reach has\n"
        "no gap: the status says why.\n\n"
        "Example:\n"
        "  ridgecal synth --size WRD-750 --frequency 10 --impedance 50\n"
        "  ridgecal synth --size WRD-750 --frequency 10 --kind vi --impedance-from 30 --impedance-to 60 "
        "--impedance-step 5");
    return {app, [args](const Io& io) { return runSynth(*args, io); }};
}

}  // namespace ridgecal::cli
