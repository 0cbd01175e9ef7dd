/*
 * Registers --model, names models by their option spellings, builds the two full-wave status
 * columns, and runs an analysis with progress on standard error. analyzedGuide ties these
 * together: it builds solve options that feed a Progress, analyses the guide, and finishes the
 * progress afterwards. warnClosedForm reports the closed form's figures off from the full wave
 * only in table format, where no off column carries them.
 */
#include "cli/model_option.h"

#include <array>
#include <string>

#include "cli/columns.h"
#include "cli/options.h"
#include "ridgecal/figure_text.h"
#include "ridgecal/names.h"

namespace ridgecal::cli {
namespace {

// The single table of spellings, used both to parse --model and by nameOf.
constexpr std::array<Choice<Model>, 2> models{{
    {"closed-form", Model::closedForm},
    {"full-wave", Model::fullWave},
}};

// Table widths: "multimode (above a higher mode)"; "closed form off: TE10 cutoff, ..." is CSV and JSON only.
constexpr int validityWidth = 31;

}  // namespace

void addModelOption(CLI::App& app, Model& model) {
    // Reset before parsing, so a run without --model uses the closed form.
    model = Model::closedForm;
    addChoiceOption<Model>(app, "--model", model, models,
                           "closed-form (default: the documented model, as the interactive program) or full-wave "
                           "(the full-wave atlas; a direct solve outside it)");
}

std::string_view nameOf(Model model) { return cli::nameOf<Model>(models, model); }

namespace columns {
Column fullWaveStatus() {
    return text(std::string(fullWaveStatusColumn.key), std::string(fullWaveStatusColumn.heading), validityWidth);
}
Column closedFormOff() {
    return text(std::string(closedFormOffColumn.key), std::string(closedFormOffColumn.heading));
}
}  // namespace columns

FullWaveOptions solveOptions(Progress& progress, bool solveOutsideAtlas) {
    FullWaveOptions options;
    options.solveOutsideAtlas = solveOutsideAtlas;
    // Progress is captured by reference, so the returned options must not be used after progress
    // is gone; analyzedGuide keeps its Progress alive across the whole analysis.
    options.progress = [&progress](double done, std::string_view stage) { progress.share(done, stage); };
    return options;
}

EchoGroup modelEcho(Model model) {
    EchoGroup options{"options", "", {}};
    options.add("model", std::string(nameOf(model)));
    return options;
}

CrossSection analyzedGuide(const Io& io, const Sources& sources, const Guide& guide, double breakdownField,
                           Model model, std::string_view command) {
    // The analysis runs inside translated with the run's sources, and progress is finished once it
    // returns.
    Progress progress(io.err, io.progress, command);
    CrossSection x = translated(sources, [&] { return analyze(guide, breakdownField, model, solveOptions(progress)); });
    progress.finish();
    return x;
}

void warnClosedForm(const Io& io, Format format, const CrossSection& section) {
    // Table output gets the closed-form warnings here, because CSV and JSON show the same figures
    // in their closed-form-off column.
    if (format == Format::table) warn(io, closedFormWarnings(section));
    // On standard error in every format: the cells are empty, and this says why.
    warn(io, fullWaveWarnings(section));
}

}  // namespace ridgecal::cli
