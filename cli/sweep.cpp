// ridgecal sweep: every output of the frequency analysis over a frequency
// range, the circular-polarization point on request.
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

struct SweepArgs {
    GuideArgs guide;
    WallArgs wall;
    std::string breakdownField;
    RangeArgs frequencies;
    std::string cp;
    OutputArgs output;
};

CpWall cpWallOf(const std::string& text) {
    if (text.empty()) return CpWall::none;
    if (text == "ridged") return CpWall::ridged;
    if (text == "flat") return CpWall::flat;
    throw UsageError("--cp " + text + ": must be ridged or flat");
}

Columns sweepColumns(const Units& u, bool cp) {
    Columns c = {
        columns::frequency("frequency", "frequency"),
        columns::length(u, "free_space_wavelength", "free-space wavelength", "free-space wl"),
        columns::length(u, "guide_wavelength", "guide wavelength", "guide wl"),
        columns::impedance("z_pi", "Z(P,I)"),
        columns::impedance("z_vi", "Z(V,I)"),
        columns::impedance("z_pv", "Z(P,V)"),
        columns::loss(u),
        columns::peakPower(),
    };
    if (cp) {
        c.push_back(columns::length(u, "cp_position", "CP point from side wall", "CP point"));
        c.push_back(columns::text("cp_status", "CP status", cpStatusWidth));
    }
    c.push_back(columns::status());
    return c;
}

int runSweep(const SweepArgs& args, const Io& io) {
    const Format format = formatOf(args.output);
    const Units units = unitsOf(args.output);
    const int jobs = jobsOf(args.output);
    const GuideInput guide = guideOf(args.guide, units);
    const WallInput wall = wallOf(args.wall, units);
    const double field = breakdownFieldOf(args.breakdownField);
    const CpWall cp = cpWallOf(args.cp);
    const Range range = rangeOf(args.frequencies);

    Sources sources = guide.sources;
    sources.insert(sources.end(), wall.sources.begin(), wall.sources.end());
    sources.push_back(breakdownSource(args.breakdownField));
    sources.push_back({"cpWall", "--cp", args.cp, 1.0, ""});
    const CrossSection section = translated(sources, [&] {
        validate(wall.wall);
        return analyze(guide.guide, field);
    });
    // The first and the last frequency stand for all: the API refuses only
    // frequencies that are not positive and finite.
    for (const RangeEnd& end : {RangeEnd{"--from", args.frequencies.from, range.from},
                                RangeEnd{"--to", lastValueText(args.frequencies, range), range.last()}}) {
        Sources at = sources;
        at.push_back({"frequency", end.option, end.text, hertzPerGigahertz, std::string(gigahertzName)});
        translated(at, [&] { return atFrequency(section, wall.wall, gigahertzHertz(end.value), cp); });
    }

    const bool withCp = cp != CpWall::none;
    const Columns columns = sweepColumns(units, withCp);
    EchoGroup options{"options", "", {}};
    options.add("breakdown_field", toKilovoltsPerCm(field), std::string(breakdownFieldName));
    options.add("cp", std::string(withCp ? args.cp : "none"));
    const Echo echo = {guideEcho(guide, units), wallEcho(wall, units),
                       rangeEcho("frequencies", range, std::string(gigahertzName)), options};

    const RowFiller fill = [&](std::uint64_t i, std::span<Cell> c) {
        const float f = range.at(i);
        const FrequencyPoint p = atFrequency(section, wall.wall, gigahertzHertz(f), cp);
        const auto length = [&](double m) { return toLength(units, m); };
        c[0] = numberCell(f);
        c[1] = numberCell(length(p.freeSpaceWavelength));
        c[2] = numberCell(p.guideWavelength, length);
        if (p.impedance) {
            c[3] = numberCell(static_cast<float>(p.impedance->powerCurrent));
            c[4] = numberCell(static_cast<float>(p.impedance->voltageCurrent));
            c[5] = numberCell(static_cast<float>(p.impedance->powerVoltage));
        }
        c[6] = numberCell(p.loss, [&](double l) { return toLoss(units, l); });
        c[7] = numberCell(p.peakPower, toKilowatts);
        std::size_t next = 8;
        if (withCp) {
            c[next++] = numberCell(p.cp.position, length);
            c[next++] = textCell(statusOf(p.cp.status));
        }
        c[next] = textCell(statusOf(p.band));
    };
    writeDocument(io, format, {"sweep", echo, columns}, {range.count, jobs, fill});
    return 0;
}

}  // namespace

Command addSweep(CLI::App& root) {
    auto args = std::make_shared<SweepArgs>();
    CLI::App* app = root.add_subcommand("sweep", "Frequency analysis over a frequency range: wavelengths, "
                                                 "impedances, loss, peak power, CP points");
    addGuideOptions(*app, args->guide);
    addWallOptions(*app, args->wall);
    addBreakdownOption(*app, args->breakdownField);
    addRangeOptions(*app, args->frequencies, "Frequency", "GHz");
    app->add_option("--cp", args->cp,
                    "Find the circular-polarization point on the ridged broad wall, or on the flat one "
                    "(single ridge only)")
        ->type_name("ridged|flat");
    addUnitOption(*app, args->output);
    addFormatOption(*app, args->output);
    addJobsOption(*app, args->output);
    app->footer(
        "Rows: below cutoff, single-mode, or multimode (above TE20). Values with no meaning at a row are\n"
        "empty (CSV), null (JSON) or '-' (table).\n\n"
        "Example:\n"
        "  ridgecal sweep --size WRD-750 --from 7.5 --to 18 --step 0.5 --material copper --cp ridged\n"
        "  ridgecal sweep --width 17.55 --height 8.15 --gap 3.45 --ridge-width 4.4 --unit mm \\\n"
        "                 --from 8 --to 12 --points 5 --format csv");
    return {app, [args](const Io& io) { return runSweep(*args, io); }};
}

}  // namespace ridgecal::cli
