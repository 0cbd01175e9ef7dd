// ridgecal cutoff: the TE10 and TE20 cutoffs of one cross-section and its
// single-mode bandwidth ratio.
#include <CLI/CLI.hpp>
#include <memory>
#include <optional>
#include <string>

#include "cli/columns.h"
#include "cli/command.h"
#include "cli/document.h"
#include "cli/fields.h"
#include "cli/guide_options.h"
#include "cli/model_option.h"
#include "cli/output_options.h"
#include "cli/status.h"
#include "ridgecal/atlas.h"

namespace ridgecal::cli {
namespace {

struct CutoffArgs {
    GuideArgs guide;
    Model model = Model::closedForm;
    OutputArgs output;
};

// A full-wave figure of the section, when the full wave is known.
template <typename Figure>
std::optional<double> fullWaveFigure(const CrossSection& x, Figure figure) {
    if (!x.fullWave) return std::nullopt;
    return figure(*x.fullWave);
}

Fields<CrossSection> cutoffFields(const Units& u, Format format) {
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
    // The real single-mode band beside the model's: TE10 to the full wave's
    // second mode, whatever its type.
    const auto shortened = [](Column column, std::string shortHeading) {
        column.shortHeading = std::move(shortHeading);
        return column;
    };
    f.add(shortened(columns::frequency("fullwave_te10_cutoff", "full-wave TE10 cutoff"), "FW TE10"),
          [](const CrossSection& x) {
        return numberCell(fullWaveFigure(x, [](const AtlasSection& s) { return s.te10Cutoff; }), toGigahertz);
    });
    f.add(shortened(columns::frequency("fullwave_second_cutoff", "full-wave second mode cutoff"), "FW second"),
          [](const CrossSection& x) {
        return numberCell(fullWaveFigure(x, [](const AtlasSection& s) { return s.secondCutoff; }), toGigahertz);
    });
    f.add(columns::text("fullwave_second_mode", "second mode", secondModeWidth), [](const CrossSection& x) {
        return x.fullWave && x.fullWave->secondMode ? textCell(label(*x.fullWave->secondMode)) : emptyCell();
    });
    f.add(shortened(columns::ratio("fullwave_bandwidth_ratio", "full-wave fc2/fc10"), "FW ratio"),
          [](const CrossSection& x) {
        if (!x.fullWave || !x.fullWave->te10Cutoff || !x.fullWave->secondCutoff) return emptyCell();
        return numberCell(static_cast<float>(*x.fullWave->secondCutoff / *x.fullWave->te10Cutoff));
    });
    f.add(columns::text("fullwave_source", "full wave from", fullWaveSourceWidth),
          [](const CrossSection& x) { return textCell(name(x.fullWaveSource)); });
    if (offColumn(format)) {
        f.add(columns::closedFormOff(), [](const CrossSection& x) { return textCell(name(x.closedFormOff)); });
    }
    return f;
}

int runCutoff(const CutoffArgs& args, const Io& io) {
    const Units units = args.output.units();
    const GuideInput guide = guideOf(args.guide, args.output);
    // The guide refused before its warnings are given, and before any solve.
    translated(guide.sources, [&] { validate(guide.guide); });
    warn(io, guide.warnings);
    Progress progress(io.err, io.progress, "cutoff");
    const CrossSection x = translated(guide.sources, [&] {
        return analyze(guide.guide, defaultBreakdownField, args.model, solveOptions(progress));
    });
    progress.finish();

    const Fields<CrossSection> fields = cutoffFields(units, args.output.format);
    EchoGroup options{"options", "", {}};
    options.add("model", std::string(nameOf(args.model)));
    const Echo echo = {guideEcho(guide, units), options};
    warnClosedForm(io, args.output.format, x);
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
    addModelOption(*app, args->model);
    addUnitOption(*app, args->output);
    addFormatOption(*app, args->output);
    app->footer(
        "The full-wave columns give the real single-mode band beside the model's: TE10 to the full\n"
        "wave's second mode, whatever its type (TE20-, TE01- or TE11-type), from the full-wave atlas;\n"
        "empty outside it, where --model full-wave solves the guide directly. In CSV and JSON the\n"
        "'closed form off' column names the closed form's figures off from the full wave by more than\n"
        "the check's thresholds; a table has them as warnings on standard error.\n\n"
        "Example:\n"
        "  ridgecal cutoff --size WRD-750\n"
        "  ridgecal cutoff --size WRD-750 --gap 0.1 --ridges single --format json\n"
        "  ridgecal cutoff --width 1 --height 0.9 --ridge-width 0.25 --gap 0.1 --model full-wave");
    return {app, [args](const Io& io) { return runCutoff(*args, io); }};
}

}  // namespace ridgecal::cli
