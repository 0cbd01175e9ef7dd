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
#include "cli/model_columns.h"
#include "cli/model_option.h"
#include "cli/output_options.h"
#include "cli/status.h"
#include "ridgecal/atlas.h"

namespace ridgecal::cli {
namespace {

// The model defaults to the closed form; --model full-wave replaces it.
struct CutoffArgs {
    GuideArgs guide;
    Model model = Model::closedForm;
    OutputArgs output;
};

// The column set depends on the model and the format: the closed form adds its TE20 search status
// and the real band from the full wave, the full-wave model adds its second-mode search status,
// and the closed-form-off column appears only where offColumn allows it.
Fields<CrossSection> cutoffFields(const Units& u, Format format, Model model) {
    const auto length = [u](double m) { return toLength(u, m); };
    // addBandColumns reads its figures through this accessor; here the row itself is the
    // cross-section.
    const auto section = [](const CrossSection& x) { return &x; };
    Fields<CrossSection> f;
    f.add(columns::frequency("te10_cutoff", "TE10 cutoff"),
          [](const CrossSection& x) { return numberCell(x.te10.frequency, toGigahertz); });
    f.add(columns::length(u, "te10_wavelength", "TE10 cutoff wavelength", "TE10 wl"),
          [length](const CrossSection& x) { return numberCell(x.te10.wavelength, length); });
    addBandColumns(f, model, u, true, section);
    f.add(columns::text("te10_status", "TE10 search", cutoffStatusWidth),
          [](const CrossSection& x) { return textCell(name(x.te10.status)); });
    if (model == Model::closedForm) {
        f.add(columns::text("te20_status", "TE20 search", cutoffStatusWidth),
              [](const CrossSection& x) { return textCell(name(x.te20.status)); });
        // The real single-mode band beside the model's: TE10 to the full
        // wave's second mode, whatever its type.
        const auto shortened = [](Column column, std::string shortHeading) {
            column.shortHeading = std::move(shortHeading);
            return column;
        };
        f.add(shortened(columns::frequency("fullwave_te10_cutoff", "full-wave TE10 cutoff"), "FW TE10"),
              [](const CrossSection& x) {
            // Every full-wave cell is empty when x.fullWave is absent.
            return x.fullWave ? numberCell(x.fullWave->te10Cutoff, toGigahertz) : emptyCell();
        });
        f.add(shortened(columns::frequency("fullwave_second_cutoff", "full-wave second mode cutoff"), "FW second"),
              [](const CrossSection& x) {
            return x.fullWave ? numberCell(x.fullWave->secondCutoff, toGigahertz) : emptyCell();
        });
        f.add(columns::text("fullwave_second_mode", "second mode", secondModeWidth), [](const CrossSection& x) {
            return x.fullWave && x.fullWave->secondMode ? textCell(label(*x.fullWave->secondMode)) : emptyCell();
        });
        f.add(shortened(columns::ratio("fullwave_bandwidth_ratio", "full-wave fc2/fc10"), "FW ratio"),
              [](const CrossSection& x) {
            // The ratio can be missing even when fullWave is present, so both are tested before
            // the value is read.
            if (!x.fullWave || !x.fullWave->bandwidthRatio()) return emptyCell();
            return numberCell(static_cast<float>(*x.fullWave->bandwidthRatio()));
        });
    } else {
        f.add(columns::text("second_status", "second-mode search", cutoffStatusWidth),
              [](const CrossSection& x) { return textCell(name(x.second.status)); });
    }
    f.add(columns::text("fullwave_source", "full wave from", fullWaveSourceWidth),
          [](const CrossSection& x) { return textCell(name(x.fullWaveSource)); });
    // Only for the closed form; in a table these figures go to err as warnings through
    // warnClosedForm.
    if (model == Model::closedForm && offColumn(format)) {
        f.add(columns::closedFormOff(), [](const CrossSection& x) { return textCell(name(x.closedFormOff)); });
    }
    return f;
}

// Validates the guide, warns, solves once, and writes a single row.
int runCutoff(const CutoffArgs& args, const Io& io) {
    const Units units = args.output.units();
    const GuideInput guide = guideOf(args.guide, args.output);
    // The guide refused before its warnings are given, and before any solve.
    translated(guide.sources, [&] { validate(guide.guide); });
    warn(io, guide.warnings);
    const CrossSection x = analyzedGuide(io, guide.sources, guide.guide, defaultBreakdownField, args.model, "cutoff");

    const Fields<CrossSection> fields = cutoffFields(units, args.output.format, args.model);
    const Echo echo = {guideEcho(guide, units), modelEcho(args.model)};
    // Called before the document is written, so these warnings reach err ahead of the output.
    warnClosedForm(io, args.output.format, x);
    writeDocument(io, args.output.format, {"cutoff", echo, fields.columns()},
                  {1, 1, fields.filler([&](std::uint64_t) -> const CrossSection& { return x; })});
    return exitDone;
}

}  // namespace

// Cutoff registers no option rules, so the parameter is left unnamed.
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
        "empty outside it. In CSV and JSON the 'closed form off' column names the closed form's figures\n"
        "off from the full wave by more than the check's thresholds; a table has them as warnings on\n"
        "standard error. With --model full-wave the band is the real one alone: TE10, the second mode's\n"
        "cutoff and type, and fc2/fc10 (the atlas; a direct solve outside it).\n\n"
        "Example:\n"
        "  ridgecal cutoff --size WRD-750\n"
        "  ridgecal cutoff --size WRD-750 --gap 0.1 --ridges single --format json\n"
        "  ridgecal cutoff --width 1 --height 0.9 --ridge-width 0.25 --gap 0.1 --model full-wave");
    // The closure keeps args alive for as long as the command can run.
    return {app, [args](const Io& io) { return runCutoff(*args, io); }};
}

}  // namespace ridgecal::cli
