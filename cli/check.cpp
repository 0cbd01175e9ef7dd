// ridgecal check: the closed form against the full-wave mode solver: cutoffs
// and impedances side by side with their differences, the real single-mode
// band against the model's, the modes found, and the warnings.
#include <CLI/CLI.hpp>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/columns.h"
#include "cli/command.h"
#include "cli/document.h"
#include "cli/fields.h"
#include "cli/options.h"
#include "cli/guide_options.h"
#include "cli/numbers.h"
#include "cli/output_options.h"
#include "cli/progress.h"
#include "cli/wall_options.h"
#include "ridgecal/atlas.h"
#include "ridgecal/ridgecal.h"

namespace ridgecal::cli {
namespace {

// Digits after the point come from the library's tableDecimals, so this table shows the same
// figures as the other front ends; only the full-wave error column uses its own count.
constexpr int checkDecimals = tableDecimals::checkFigure;
constexpr int errorDecimals = tableDecimals::checkError;
// Table widths of the word columns: "single-mode bandwidth ratio", "GHz",
// "closed form not known".
constexpr int quantityWidth = 27;
constexpr int unitWidth = 4;
constexpr int statusWidth = 21;

// Option values stay as typed strings; runCheck parses each one only when it is non-empty, so an
// option not given keeps the library's default in CheckOptions, and its source entry holds empty
// text.
struct CheckArgs {
    GuideArgs guide;
    std::string modes;
    std::string tolerance;
    std::string frequency;
    WallArgs wall;
    bool strict = false;
    OutputArgs output;
};

// One row as shown: the library's row, or a warning after the rows.
struct ShownRow {
    const CheckRow* row = nullptr;  // nullptr for a warning
    // Read only when row is nullptr; it views a string inside check.warnings, so a ShownRow must
    // not outlive the Check it was built from.
    std::string_view warning;
};

// A row's unit as shown: a loss per foot beside lengths in inches.
ShownUnit unitOf(const CheckRow& row, const Units& u) {
    // shownUnit gives the shown name and perShown, the factor that a library value is divided by;
    // the flag is true only when lengths are shown in inches.
    return shownUnit(row.unit, u.length == LengthUnit::inch);
}

// Column order: quantity, unit, the three figures, the three percentages, status and note; a
// warning row has the word warning in quantity and status, its text in note, and empty cells
// everywhere else.
Fields<ShownRow> checkFields(const Units& u) {
    // Every numeric column is 10 wide, with no short heading and no text flag; the percentage
    // columns pass percentUnit, and the full-wave error column also passes its own decimals.
    const auto number = [](std::string key, std::string heading, std::string unit = {}, int decimals = checkDecimals) {
        return Column{std::move(key), std::move(heading), std::move(unit), decimals, 10, {}, false};
    };
    const auto plain = [](double v) { return static_cast<float>(v); };
    // A figure cell is empty for a warning row or for a row with no value; otherwise the value is
    // divided by the row's perShown, so it is in the unit that the unit column names.
    const auto figure = [plain, u](std::optional<double> CheckRow::*member) {
        return [plain, member, u](const ShownRow& r) {
            if (r.row == nullptr || !((*r.row).*member)) return emptyCell();
            return numberCell(static_cast<float>(*((*r.row).*member) / unitOf(*r.row, u).perShown));
        };
    };
    const auto percent = [plain](std::optional<double> CheckRow::*member) {
        // Percentages get no unit scaling: the optional goes straight to numberCell, with plain
        // narrowing it to float.
        return [plain, member](const ShownRow& r) {
            return r.row != nullptr ? numberCell((*r.row).*member, plain) : emptyCell();
        };
    };
    const std::string percentUnit(percentName);
    Fields<ShownRow> f;
    f.add(columns::text("quantity", "quantity", quantityWidth),
          [](const ShownRow& r) { return textCell(r.row != nullptr ? std::string_view(r.row->quantity) : "warning"); });
    f.add(columns::text("unit", "unit", unitWidth),
          [u](const ShownRow& r) { return r.row != nullptr ? textCell(unitOf(*r.row, u).name) : emptyCell(); });
    f.add(number("closed_form", "closed form"), figure(&CheckRow::closedForm));
    f.add(number("fullwave", "full wave"), figure(&CheckRow::fullWave));
    f.add(number("atlas", "atlas"), figure(&CheckRow::atlas));
    f.add(number("fullwave_error", "full-wave error", percentUnit, errorDecimals), percent(&CheckRow::fullWaveError));
    f.add(number("difference", "difference", percentUnit), percent(&CheckRow::difference));
    f.add(number("threshold", "threshold", percentUnit), percent(&CheckRow::threshold));
    // Status text comes from name() on the row's status.
    f.add(columns::text("status", "status", statusWidth),
          [](const ShownRow& r) { return textCell(r.row != nullptr ? name(r.row->status) : "warning"); });
    f.add(columns::text("note", "note"),
          [](const ShownRow& r) { return textCell(r.row != nullptr ? std::string_view(r.row->note) : r.warning); });
    return f;
}

// Parses the options, refuses bad input before any solve, runs the full-wave check with progress
// on err, and then writes the document; the warnings are then repeated on err.
int runCheck(const CheckArgs& args, const Io& io) {
    const Units units = args.output.units();
    const Format format = args.output.format;
    const GuideInput guide = guideOf(args.guide, args.output);
    CheckOptions options;
    // The count is bounded to fewestModes..mostModes by parseCount, which narrows safely to the
    // int that CheckOptions holds.
    if (!args.modes.empty()) options.modes = static_cast<int>(parseCount("--modes", args.modes, fewestModes, mostModes));
    if (!args.tolerance.empty()) options.tolerance = parseDouble("--tolerance", args.tolerance);
    // Typed in GHz but stored in hertz, the unit whose factor hertzPerGigahertz the frequency
    // source entry records.
    if (!args.frequency.empty()) options.frequency = gigahertzHertz(gigahertzOf("--frequency", args.frequency));
    const WallInput wall = wallOf(args.wall, units);
    options.walls = wall.walls;
    Sources sources = guide.sources;
    // Each source pairs a library quantity with its option, its typed text, the factor from the
    // shown unit, and the unit's name; translated is handed them wherever the library may refuse
    // input.
    sources.push_back({"tolerance", "--tolerance", args.tolerance, 1.0, ""});
    sources.push_back({"frequency", "--frequency", args.frequency, hertzPerGigahertz, std::string(gigahertzName)});
    sources.insert(sources.end(), wall.sources.begin(), wall.sources.end());
    // Walls and guide are checked here, ahead of the warnings and progress, so a bad input leaves
    // only its one line on err; the result of analyze is thrown away.
    translated(sources, [&] {
        validate(wall.walls);
        return analyze(guide.guide);
    });

    warn(io, guide.warnings);
    Progress progress(io.err, io.progress, "check");
    // The callback captures progress by reference, so progress has to live until check returns;
    // finish runs only after a check that did not throw.
    options.progress = [&progress](double done, std::string_view stage) { progress.share(done, stage); };
    const Check check = translated(sources, [&] { return ridgecal::check(guide.guide, options); });
    progress.finish();

    // Pointers into check.rows stay valid because check is not changed after this point; in JSON
    // the warnings are not made into rows and reach writeDocument through its last argument
    // instead.
    std::vector<ShownRow> rows;
    for (const CheckRow& row : check.rows) rows.push_back({&row, {}});
    if (format != Format::json) {
        for (const std::string& warning : check.warnings) rows.push_back({nullptr, warning});
    }
    const Fields<ShownRow> fields = checkFields(units);
    EchoGroup solver{"options", "", {}};
    solver.add("modes", static_cast<std::int64_t>(options.modes));
    solver.add("tolerance", static_cast<float>(options.tolerance));
    solver.add("atlas", std::string(name(check.atlas.status)));
    // The echo uses check.lossFrequency, not the option, so it shows the frequency actually used
    // even when --frequency was not given.
    solver.add("loss_frequency", static_cast<float>(check.lossFrequency / hertzPerGigahertz), std::string(gigahertzName));
    Echo echo = {guideEcho(guide, units)};
    for (EchoGroup& group : wallEcho(wall, units)) echo.push_back(std::move(group));
    echo.push_back(solver);
    const auto rowAt = [&](std::uint64_t i) -> const ShownRow& { return rows[static_cast<std::size_t>(i)]; };
    writeDocument(io, format, {"check", echo, fields.columns()}, {rows.size(), 1, fields.filler(rowAt)},
                  &check.warnings);
    // In a table or CSV each warning therefore shows twice: as a row in the output and as a line
    // on err.
    for (const std::string& warning : check.warnings) io.err << "warning: " << warning << '\n';
    // Exit status 3 needs both --strict and at least one warning; the output has already been
    // written either way.
    return args.strict && !check.warnings.empty() ? exitWarned : exitDone;
}

}  // namespace

Command addCheck(CLI::App& root, OptionRules& rules) {
    // Shared because CLI11 writes option values into these fields, and the run closure has to keep
    // them alive after addCheck returns.
    auto args = std::make_shared<CheckArgs>();
    CLI::App* app = root.add_subcommand(
        "check", "Full-wave check: the closed form beside a finite-element mode solver, the real single-mode "
                 "band, the modes and warnings");
    addGuideOptions(*app, args->guide);
    // The help text is built from the same bounds and default that parseCount and CheckOptions
    // use, so the two cannot disagree.
    addValueOption(*app, "--modes", args->modes,
                   "Full-wave modes to find, " + std::to_string(fewestModes) + " to " + std::to_string(mostModes) +
                       " (default " + std::to_string(checkDefaults::modes) + ")",
                   "N");
    addValueOption(*app, "--tolerance", args->tolerance,
                   "Relative error aimed at on the full-wave cutoffs, 1e-7 to 0.1 (default 1e-4)", "X");
    addValueOption(*app, "--frequency", args->frequency,
                   "Frequency of the conductor loss, GHz (default the geometric centre of the real single-mode "
                   "band, sqrt(fc10 x f2))",
                   "GHZ");
    addWallOptions(*app, args->wall, rules);
    app->add_flag("--strict", args->strict,
                  "Exit with status 3 when a warning fires (the output is written all the same)");
    addUnitOption(*app, args->output);
    addFormatOption(*app, args->output);
    app->footer(
        "Differences are (closed form - full wave) / full wave in percent; the full-wave error is the\n"
        "solver's estimate in percent of its value. The impedances are the TE10 mode's at infinite\n"
        "frequency, on both sides. For a single ridge, Z(V,I) and Z(P,I) are compared against the current\n"
        "on the ridge wall and again on the flat wall. Peak power is the TE10 power at infinite frequency\n"
        "when the field at the centre of the gap reaches breakdown; the power under the ridge is its share\n"
        "within the ridge width, over the whole height; the closed form counts the ridge step's fringing\n"
        "field with the ridge region, so its share is defined otherwise and the row is a note, not a\n"
        "warning. The second-mode cutoff sets the closed form's TE20 against the full wave's real second\n"
        "mode, whatever its type: where each says the single-mode band ends. The note of the bandwidth\n"
        "ratio names the full-wave mode that ends the band. The atlas column is the full-wave atlas's\n"
        "interpolated value beside the direct solve's (empty outside the atlas: the echo says where the\n"
        "guide lies). The conductor loss is compared at --frequency with the walls given: the full wave's\n"
        "by the perturbation of the TE10 field's wall currents (smooth walls times the finish's roughness\n"
        "factor, sharp corners), with its error estimate; the closed form has one wall for all, so a\n"
        "ridge of its own metal (--ridge-material ...) leaves its side empty.\n"
        "Warnings go to standard error as well as into the output.\n\n"
        "Exit status: 0 done; 3 done, a warning fired and --strict was given; 2 bad input (nothing\n"
        "written); 1 the solver or the output failed.\n\n"
        "Example:\n"
        "  ridgecal check --size WRD-750\n"
        "  ridgecal check --size WRD-750 --ridges single --gap 0.1 --format json\n"
        "  ridgecal check --size WRD-750 --frequency 10 --material aluminum --ridge-material silver-plated\n"
        "  ridgecal check --size WRD-750 --ridges single --strict --format csv > check.csv || echo \"exit $?\"");
    // Runs only after parsing has filled *args.
    return {app, [args](const Io& io) { return runCheck(*args, io); }};
}

}  // namespace ridgecal::cli
