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
#include "ridgecal/atlas.h"
#include "ridgecal/ridgecal.h"

namespace ridgecal::cli {
namespace {

constexpr int checkDecimals = 4;
constexpr int errorDecimals = 6;
// Table widths of the word columns: "single-mode bandwidth ratio", "GHz",
// "closed form not known".
constexpr int quantityWidth = 27;
constexpr int unitWidth = 4;
constexpr int statusWidth = 21;

struct CheckArgs {
    GuideArgs guide;
    std::string modes;
    std::string tolerance;
    bool strict = false;
    OutputArgs output;
};

// One row of the check: a figure of the closed form beside the full wave's.
struct CheckRow {
    std::string quantity;
    std::string unit;
    std::optional<double> closedForm;
    std::optional<double> fullwave;
    std::optional<double> atlas;          // the full-wave atlas's value, interpolated
    std::optional<double> fullwaveError;  // percent of the full-wave value
    std::optional<double> difference;     // percent
    std::optional<double> threshold;      // percent
    std::string note;
    std::string status;
};

Fields<CheckRow> checkFields() {
    const auto number = [](std::string key, std::string heading, std::string unit = {}, int decimals = checkDecimals) {
        return Column{std::move(key), std::move(heading), std::move(unit), decimals, 10, {}, false};
    };
    const auto plain = [](double v) { return static_cast<float>(v); };
    const std::string percent(percentName);
    Fields<CheckRow> f;
    f.add(columns::text("quantity", "quantity", quantityWidth), [](const CheckRow& r) { return textCell(r.quantity); });
    f.add(columns::text("unit", "unit", unitWidth), [](const CheckRow& r) { return textCell(r.unit); });
    f.add(number("closed_form", "closed form"), [plain](const CheckRow& r) { return numberCell(r.closedForm, plain); });
    f.add(number("fullwave", "full wave"), [plain](const CheckRow& r) { return numberCell(r.fullwave, plain); });
    f.add(number("atlas", "atlas"), [plain](const CheckRow& r) { return numberCell(r.atlas, plain); });
    f.add(number("fullwave_error", "full-wave error", percent, errorDecimals),
          [plain](const CheckRow& r) { return numberCell(r.fullwaveError, plain); });
    f.add(number("difference", "difference", percent),
          [plain](const CheckRow& r) { return numberCell(r.difference, plain); });
    f.add(number("threshold", "threshold", percent),
          [plain](const CheckRow& r) { return numberCell(r.threshold, plain); });
    f.add(columns::text("status", "status", statusWidth), [](const CheckRow& r) { return textCell(r.status); });
    f.add(columns::text("note", "note"), [](const CheckRow& r) { return textCell(r.note); });
    return f;
}

// An estimated error as a share of the value it is the error of, in percent.
std::optional<double> relativeError(double error, double value) {
    if (!(value != 0.0)) return std::nullopt;
    return error / value * percentPerShare;
}

std::optional<double> percentBetween(double closedForm, double fullwave) {
    if (!(fullwave != 0.0)) return std::nullopt;
    return (closedForm - fullwave) / fullwave * percentPerShare;
}

// How a compared figure is shown: its unit, the factor from the API's SI
// value (a share 0..1 for the power share) and the note's words before "against".
struct RowUnit {
    std::string_view name;
    double perShown = 1.0;
    std::string_view note;
};
// Frequencies in GHz; impedances in ohms and peak power in kW, the TE10
// mode's at infinite frequency on both sides; the power share in percent.
constexpr RowUnit frequencyRow{gigahertzName, hertzPerGigahertz, ""};
constexpr RowUnit impedanceRow{ohmName, 1.0, "at infinite frequency; "};
constexpr RowUnit peakPowerRow{kilowattName, wattsPerKilowatt, "at infinite frequency; "};
constexpr RowUnit shareRow{percentName, 1.0 / percentPerShare, "at infinite frequency; "};

// A figure the closed form does not know is an empty cell with that status;
// the full-wave side is always there.
CheckRow comparisonRow(std::string quantity, const Comparison& c, const RowUnit& unit) {
    const double scale = unit.perShown;
    const std::string note = std::string(unit.note) + "against " + std::string(c.against);
    CheckRow row{std::move(quantity), std::string(unit.name), {}, c.fullwave / scale, {},
                 relativeError(c.fullwaveError, c.fullwave), {}, c.threshold, note, {}};
    if (c.status == ComparisonStatus::compared && c.closedForm) {
        row.closedForm = *c.closedForm / scale;
        row.difference = c.difference;
        row.status = c.exceeds ? "exceeds threshold" : "within threshold";
    } else if (c.status == ComparisonStatus::fullwaveNotConverged) {
        // The full-wave side is not known: its cells stay empty.
        row.fullwave.reset();
        row.fullwaveError.reset();
        if (c.closedForm) row.closedForm = *c.closedForm / scale;
        row.status = std::string(name(c.status));
    } else {
        row.status = std::string(name(ComparisonStatus::closedFormNotKnown));
    }
    return row;
}

// "full wave: ends at TE20-type", or with a tie "... ends at TE01-type and
// TE20-type (degenerate)".
std::string bandNote(const ModeBand& real) {
    if (real.status == BandStatus::noSingleModeBand) {
        return "full wave: " + std::string(label(real.second)) + " at or below TE10";
    }
    std::string note = "full wave: ends at " + std::string(label(real.second));
    if (real.tiedWith) note += " and " + std::string(label(*real.tiedWith)) + " (degenerate)";
    return note;
}

// The atlas's value of each row beside the direct solve's: the figures
// compared, and the real band (TE10 to the second mode, whatever its type).
void addAtlasValues(std::vector<CheckRow>& rows, const AtlasSection& atlas) {
    const auto inGigahertz = [](const std::optional<double>& hz) -> std::optional<double> {
        if (!hz) return std::nullopt;
        return *hz / hertzPerGigahertz;
    };
    const auto inUnit = [](const std::optional<double>& si, double perShown) -> std::optional<double> {
        if (!si) return std::nullopt;
        return *si / perShown;
    };
    const auto impedance = [&](double Impedances::*which) -> std::optional<double> {
        if (!atlas.impedance) return std::nullopt;
        return (*atlas.impedance).*which;
    };
    std::optional<double> ratio;
    if (atlas.te10Cutoff && atlas.secondCutoff) ratio = *atlas.secondCutoff / *atlas.te10Cutoff;
    const std::vector<std::pair<std::string_view, std::optional<double>>> values{
        {"TE10 cutoff", inGigahertz(atlas.te10Cutoff)},
        {"TE20 cutoff", inGigahertz(atlas.te20Cutoff)},
        {"Z(P,V)", impedance(&Impedances::powerVoltage)},
        {"Z(V,I)", impedance(&Impedances::voltageCurrent)},
        {"Z(P,I)", impedance(&Impedances::powerCurrent)},
        {"Z(V,I) ridge wall", impedance(&Impedances::voltageCurrent)},
        {"Z(P,I) ridge wall", impedance(&Impedances::powerCurrent)},
        {"Z(V,I) flat wall", atlas.voltageCurrentFlatWall},
        {"Z(P,I) flat wall", atlas.powerCurrentFlatWall},
        {"peak power", inUnit(atlas.peakPower, wattsPerKilowatt)},
        {"power under the ridge", inUnit(atlas.ridgePowerShare, 1.0 / percentPerShare)},
        {"single-mode band low", inGigahertz(atlas.te10Cutoff)},
        {"single-mode band high", inGigahertz(atlas.secondCutoff)},
        {"single-mode bandwidth ratio", ratio},
    };
    for (CheckRow& row : rows) {
        for (const auto& [quantity, value] : values) {
            if (row.quantity == quantity) row.atlas = value;
        }
    }
}

std::vector<CheckRow> checkRows(const Check& check, bool single) {
    std::vector<CheckRow> rows;
    rows.push_back(comparisonRow("TE10 cutoff", check.te10Cutoff, frequencyRow));
    if (check.te20Cutoff) rows.push_back(comparisonRow("TE20 cutoff", *check.te20Cutoff, frequencyRow));
    rows.push_back(comparisonRow("Z(P,V)", check.powerVoltage, impedanceRow));
    rows.push_back(comparisonRow(single ? "Z(V,I) ridge wall" : "Z(V,I)", check.voltageCurrent, impedanceRow));
    rows.push_back(comparisonRow(single ? "Z(P,I) ridge wall" : "Z(P,I)", check.powerCurrent, impedanceRow));
    if (check.voltageCurrentFlatWall) {
        rows.push_back(comparisonRow("Z(V,I) flat wall", *check.voltageCurrentFlatWall, impedanceRow));
    }
    if (check.powerCurrentFlatWall) {
        rows.push_back(comparisonRow("Z(P,I) flat wall", *check.powerCurrentFlatWall, impedanceRow));
    }
    rows.push_back(comparisonRow("peak power", check.peakPower, peakPowerRow));
    rows.push_back(comparisonRow("power under the ridge", check.ridgePowerShare, shareRow));
    // The single-mode band: the model's TE10 to TE20 against TE10 to the
    // second full-wave mode, whatever its type. A band that does not exist
    // (a mode below TE10) or is not known is empty cells with the status.
    const ModeBand& model = check.modelBand;
    const ModeBand& real = check.realBand;
    const std::string note = bandNote(real);
    std::string status;
    if (real.status == BandStatus::noSingleModeBand) status = name(real.status);
    else if (model.status == BandStatus::closedFormNotKnown) status = name(model.status);
    // The note (which mode ends the real band) once, on the band's last row.
    const auto bandRow = [&](std::string quantity, std::string unit, std::optional<double> modelValue,
                             std::optional<double> realValue, bool last) {
        CheckRow row{std::move(quantity), std::move(unit), modelValue, realValue, {}, {}, {}, {},
                     last ? note : std::string(), status};
        if (modelValue && realValue) row.difference = percentBetween(*modelValue, *realValue);
        return row;
    };
    const auto inGigahertz = [](std::optional<double> hz) -> std::optional<double> {
        if (!hz) return std::nullopt;
        return *hz / hertzPerGigahertz;
    };
    const std::string ghz(gigahertzName);
    rows.push_back(bandRow("single-mode band low", ghz, inGigahertz(model.low), inGigahertz(real.low), false));
    rows.push_back(bandRow("single-mode band high", ghz, inGigahertz(model.high), inGigahertz(real.high), false));
    rows.push_back(bandRow("single-mode bandwidth ratio", "", model.ratio(), real.ratio(), true));
    for (std::size_t i = 0; i < check.modes.size(); ++i) {
        const FullwaveMode& m = check.modes[i];
        CheckRow row{"mode " + std::to_string(i + 1), ghz, {}, m.cutoff / hertzPerGigahertz, {},
                     relativeError(m.cutoffError, m.cutoff), {}, {}, std::string(label(m.type)), {}};
        rows.push_back(std::move(row));
    }
    return rows;
}

int runCheck(const CheckArgs& args, const Io& io) {
    const Units units = args.output.units();
    const Format format = args.output.format;
    const GuideInput guide = guideOf(args.guide, args.output);
    CheckOptions options;
    if (!args.modes.empty()) options.modes = static_cast<int>(parseCount("--modes", args.modes, fewestModes, mostModes));
    if (!args.tolerance.empty()) options.tolerance = parseDouble("--tolerance", args.tolerance);
    Sources sources = guide.sources;
    sources.push_back({"tolerance", "--tolerance", args.tolerance, 1.0, ""});
    translated(sources, [&] { return analyze(guide.guide); });

    warn(io, guide.warnings);
    Progress progress(io.err, io.progress, "check");
    options.progress = [&progress](double done, std::string_view stage) { progress.share(done, stage); };
    const Check check = translated(sources, [&] { return ridgecal::check(guide.guide, options); });
    progress.finish();

    const bool single = guide.guide.ridges == RidgeType::singleRidge;
    std::vector<CheckRow> rows = checkRows(check, single);
    const AtlasSection atlas = atlasLookup(guide.guide);
    addAtlasValues(rows, atlas);
    if (format != Format::json) {
        for (const std::string& warning : check.warnings) {
            rows.push_back({"warning", "", {}, {}, {}, {}, {}, {}, warning, "warning"});
        }
    }
    const Fields<CheckRow> fields = checkFields();
    EchoGroup solver{"options", "", {}};
    solver.add("modes", static_cast<std::int64_t>(options.modes));
    solver.add("tolerance", static_cast<float>(options.tolerance));
    const FullWaveSource atlasSource = atlas.status == AtlasStatus::inside    ? FullWaveSource::atlas
                                       : atlas.status == AtlasStatus::outside ? FullWaveSource::outsideAtlas
                                                                              : FullWaveSource::notSolved;
    solver.add("atlas", std::string(name(atlasSource)));
    const Echo echo = {guideEcho(guide, units), solver};
    const auto rowAt = [&](std::uint64_t i) -> const CheckRow& { return rows[static_cast<std::size_t>(i)]; };
    writeDocument(io, format, {"check", echo, fields.columns()}, {rows.size(), 1, fields.filler(rowAt)},
                  &check.warnings);
    for (const std::string& warning : check.warnings) io.err << "warning: " << warning << '\n';
    return args.strict && !check.warnings.empty() ? exitWarned : exitDone;
}

}  // namespace

Command addCheck(CLI::App& root, OptionRules&) {
    auto args = std::make_shared<CheckArgs>();
    CLI::App* app = root.add_subcommand(
        "check", "Full-wave check: the closed form beside a finite-element mode solver, the real single-mode "
                 "band, the modes and warnings");
    addGuideOptions(*app, args->guide);
    addValueOption(*app, "--modes", args->modes,
                   "Full-wave modes to find, " + std::to_string(fewestModes) + " to " + std::to_string(mostModes) +
                       " (default " + std::to_string(checkDefaults::modes) + ")",
                   "N");
    addValueOption(*app, "--tolerance", args->tolerance,
                   "Relative error aimed at on the full-wave cutoffs, 1e-7 to 0.1 (default 1e-4)", "X");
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
        "within the ridge width, over the whole height. The note of the single-mode band, on its last row,\n"
        "names the full-wave mode that ends it. The atlas column is the full-wave atlas's interpolated\n"
        "value beside the direct solve's (empty outside the atlas: the echo says where the guide lies).\n"
        "Warnings go to standard error as well as into the output.\n\n"
        "Exit status: 0 done; 3 done, a warning fired and --strict was given; 2 bad input (nothing\n"
        "written); 1 the solver or the output failed.\n\n"
        "Example:\n"
        "  ridgecal check --size WRD-750\n"
        "  ridgecal check --size WRD-750 --ridges single --gap 0.1 --format json\n"
        "  ridgecal check --size WRD-750 --ridges single --strict --format csv > check.csv || echo \"exit $?\"");
    return {app, [args](const Io& io) { return runCheck(*args, io); }};
}

}  // namespace ridgecal::cli
