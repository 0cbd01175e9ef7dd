// ridgecal cutoff: the TE10 and TE20 cutoffs of one cross-section and its
// single-mode bandwidth ratio.
#include <CLI/CLI.hpp>
#include <memory>

#include "cli/columns.h"
#include "cli/command.h"
#include "cli/document.h"
#include "cli/fields.h"
#include "cli/guide_options.h"
#include "cli/output_options.h"
#include "cli/status.h"

namespace ridgecal::cli {
namespace {

struct CutoffArgs {
    GuideArgs guide;
    OutputArgs output;
};

Fields<CrossSection> cutoffFields(const Units& u) {
    const auto length = [u](double m) { return toLength(u, m); };
    Fields<CrossSection> f;
    f.add(columns::frequency("te10_cutoff", "TE10 cutoff"),
          [](const CrossSection& x) { return numberCell(x.te10.frequency, toGigahertz); });
    f.add(columns::length(u, "te10_wavelength", "TE10 cutoff wavelength", "TE10 wl"),
          [length](const CrossSection& x) { return numberCell(x.te10.wavelength, length); });
    f.add(columns::frequency("te20_cutoff", "TE20 cutoff"),
          [](const CrossSection& x) { return numberCell(x.te20.frequency, toGigahertz); });
    f.add(columns::length(u, "te20_wavelength", "TE20 cutoff wavelength", "TE20 wl"),
          [length](const CrossSection& x) { return numberCell(x.te20.wavelength, length); });
    f.add(columns::ratio("bandwidth_ratio", "fc20/fc10"), [](const CrossSection& x) { return bandwidthRatio(x); });
    f.add(columns::text("te10_status", "TE10 search", cutoffStatusWidth),
          [](const CrossSection& x) { return textCell(name(x.te10.status)); });
    f.add(columns::text("te20_status", "TE20 search", cutoffStatusWidth),
          [](const CrossSection& x) { return textCell(name(x.te20.status)); });
    return f;
}

int runCutoff(const CutoffArgs& args, const Io& io) {
    const Units units = args.output.units();
    const GuideInput guide = guideOf(args.guide, args.output);
    const CrossSection x = translated(guide.sources, [&] { return analyze(guide.guide); });

    const Fields<CrossSection> fields = cutoffFields(units);
    const Echo echo = {guideEcho(guide, units)};
    warn(io, guide.warnings);
    writeDocument(io, args.output.format, {"cutoff", echo, fields.columns()},
                  {1, 1, fields.filler([&](std::uint64_t) -> const CrossSection& { return x; })});
    return exitDone;
}

}  // namespace

Command addCutoff(CLI::App& root, OptionRules&) {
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
