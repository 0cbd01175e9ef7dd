// ridgecal cutoff: the TE10 and TE20 cutoffs of one cross-section and its
// single-mode bandwidth ratio.
#include <CLI/CLI.hpp>
#include <memory>

#include "cli/columns.h"
#include "cli/command.h"
#include "cli/document.h"
#include "cli/guide_options.h"
#include "cli/output_options.h"
#include "cli/status.h"

namespace ridgecal::cli {
namespace {

struct CutoffArgs {
    GuideArgs guide;
    OutputArgs output;
};

int runCutoff(const CutoffArgs& args, const Io& io) {
    const Format format = formatOf(args.output);
    const Units units = unitsOf(args.output);
    const GuideInput guide = guideOf(args.guide, units);
    const CrossSection x = translated(guide.sources, [&] { return analyze(guide.guide); });

    const Columns columns = {
        columns::frequency("te10_cutoff", "TE10 cutoff"),
        columns::length(units, "te10_wavelength", "TE10 cutoff wavelength", "TE10 wl"),
        columns::frequency("te20_cutoff", "TE20 cutoff"),
        columns::length(units, "te20_wavelength", "TE20 cutoff wavelength", "TE20 wl"),
        columns::ratio("bandwidth_ratio", "fc20/fc10"),
        columns::text("te10_status", "TE10 search", cutoffStatusWidth),
        columns::text("te20_status", "TE20 search", cutoffStatusWidth),
    };
    const RowFiller fill = [&](std::uint64_t, std::span<Cell> c) {
        const auto length = [&](double m) { return toLength(units, m); };
        c[0] = numberCell(x.te10.frequency, toGigahertz);
        c[1] = numberCell(x.te10.wavelength, length);
        c[2] = numberCell(x.te20.frequency, toGigahertz);
        c[3] = numberCell(x.te20.wavelength, length);
        if (x.te10.frequency && x.te20.frequency) {
            c[4] = numberCell(static_cast<float>(*x.te20.frequency / *x.te10.frequency));
        }
        c[5] = textCell(statusOf(x.te10.status));
        c[6] = textCell(statusOf(x.te20.status));
    };
    const Echo echo = {guideEcho(guide, units)};
    writeDocument(io, format, {"cutoff", echo, columns}, {1, 1, fill});
    return 0;
}

}  // namespace

Command addCutoff(CLI::App& root) {
    auto args = std::make_shared<CutoffArgs>();
    CLI::App* app = root.add_subcommand("cutoff", "TE10 and TE20 cutoff frequencies and wavelengths, and the "
                                                  "single-mode bandwidth ratio fc20/fc10");
    addGuideOptions(*app, args->guide);
    addUnitOption(*app, args->output);
    addFormatOption(*app, args->output);
    app->footer(
        "Example:\n"
        "  ridgecal cutoff --size WRD-750\n"
        "  ridgecal cutoff --size WRD-750 --gap 0.1 --ridges single --format json");
    return {app, [args](const Io& io) { return runCutoff(*args, io); }};
}

}  // namespace ridgecal::cli
