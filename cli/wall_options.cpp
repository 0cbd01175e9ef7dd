/*
 * Registers the options for two walls, the housing and the ridges' own, each given as a metal or a
 * resistivity and a finish or a roughness, and turns their text into wall values, source records
 * and echo groups. addWallOptions registers both sets with rules that exclude each pair. wallOf
 * must build the housing first, from the library's default wall, because the ridges start from the
 * housing. Help defaults are named by searching the material and finish tables for the default
 * wall's values. The breakdown field has its own option, parser and source record here.
 */
#include "cli/wall_options.h"

#include "cli/numbers.h"
#include "cli/options.h"
#include "cli/usage_error.h"
#include "ridgecal/limits.h"
#include "ridgecal/message_number.h"
#include "ridgecal/tables.h"

namespace ridgecal::cli {
namespace {

// Joins the table's names with ", ". An empty table gives an empty string.
template <typename Row>
std::string namesOf(std::span<const Row> rows) {
    std::string names;
    for (const Row& row : rows) {
        if (!names.empty()) names += ", ";
        names += row.name;
    }
    return names;
}

// The table entry the default wall takes its value from.
std::string defaultMaterial() {
    // The first table entry whose resistivity equals the default wall's exactly gives the name. If
    // none matches, the name is empty.
    for (const Material& m : materials()) {
        if (m.resistivity == defaultWall().resistivity) return std::string(m.name);
    }
    return {};
}
std::string defaultFinish() {
    for (const Finish& f : finishes()) {
        if (f.roughness == defaultWall().roughness) return std::string(f.name);
    }
    return {};
}

// "aluminum, 4 micro-ohm-cm" and "smooth, 1 micro-inch = 0.0254 micrometre".
std::string defaultResistivityText() {
    return defaultMaterial() + ", " + shortest(toMicroOhmCm(defaultWall().resistivity)) + " " +
           std::string(resistivityName);
}
std::string defaultRoughnessText() {
    // The roughness help is written before --unit is parsed, so it shows the default in both
    // units.
    const Units inches = unitsOf(LengthUnit::inch);
    const Units millimetres = unitsOf(LengthUnit::millimetre);
    return defaultFinish() + ", " + shortest(toRoughness(inches, defaultWall().roughness)) + " " +
           std::string(inches.roughnessName) + " = " + shortest(toRoughness(millimetres, defaultWall().roughness)) +
           " " + std::string(millimetres.roughnessName);
}

// A wall's options, their names after `prefix` ("--", or "--ridge-" for the ridges' own).
struct WallOptionNames {
    std::string material;
    std::string resistivity;
    std::string finish;
    std::string roughness;
};
// With prefix "--ridge-" this gives --ridge-material, --ridge-resistivity, --ridge-finish and
// --ridge-roughness.
WallOptionNames optionNames(const std::string& prefix) {
    return {prefix + "material", prefix + "resistivity", prefix + "finish", prefix + "roughness"};
}

// One wall's options; `whose` begins their help, the defaults end it.
struct WallHelp {
    std::string whose;            // "Wall", "Ridges' wall"
    std::string metalDefault;     // "aluminum, 4 micro-ohm-cm; ..."
    std::string finishDefault;
};

// Registers one wall's four options and the rules that keep each metal/resistivity and
// finish/roughness pair exclusive. The options are stored in the order material, resistivity,
// finish, roughness in the four slots at `options`.
void addOneWall(CLI::App& app, OneWallArgs& args, OptionRules& rules, const std::string& prefix, const WallHelp& help,
                CLI::Option** options) {
    const WallOptionNames n = optionNames(prefix);
    CLI::Option* material = addValueOption(
        app, n.material, args.material,
        help.whose + " metal: " + namesOf(materials()) + " (default " + help.metalDefault + ")", "NAME");
    CLI::Option* resistivity = addValueOption(
        app, n.resistivity, args.resistivity,
        help.whose + " resistivity in micro-ohm-cm, instead of " + n.material + " (default " + help.metalDefault + ")",
        "R");
    CLI::Option* finish = addValueOption(
        app, n.finish, args.finish,
        help.whose + " surface finish: " + namesOf(finishes()) + " (default " + help.finishDefault + ")", "NAME");
    CLI::Option* roughness = addValueOption(app, n.roughness, args.roughness,
                                            help.whose + " RMS roughness instead of " + n.finish +
                                                ": micro-inches (--unit in) or micrometres (--unit mm) (default " +
                                                help.finishDefault + ")",
                                            "R");
    rules.exclude(material, resistivity, resistivity, "give " + n.material + " or " + n.resistivity + ", not both");
    rules.exclude(finish, roughness, roughness, "give " + n.finish + " or " + n.roughness + ", not both");
    options[0] = material;
    options[1] = resistivity;
    options[2] = finish;
    options[3] = roughness;
}

// True when any of the wall's four options was given.
bool given(const OneWallArgs& args) {
    return !args.material.empty() || !args.resistivity.empty() || !args.finish.empty() || !args.roughness.empty();
}

// One wall from its options, each left out taken from `base`; the sources
// name the library's fields (`field` prefix "" or "ridge").
WallChoice wallChoiceOf(const OneWallArgs& args, const Units& units, const WallChoice& base, const std::string& prefix,
                        bool ridges, Sources& sources) {
    const WallOptionNames n = optionNames(prefix);
    // Starts from `base`, so any option left out keeps the base's value and name. The sources name
    // the material and finish options unless a number replaces them below.
    WallChoice choice = base;
    FieldSource resistivity{ridges ? "ridgeResistivity" : "resistivity", n.material, choice.material,
                            ohmMetresPerMicroOhmCm, std::string(resistivityName)};
    FieldSource roughness{ridges ? "ridgeRoughness" : "roughness", n.finish, choice.finish, units.metresPerRoughness,
                          std::string(units.roughnessName)};
    if (!args.material.empty()) {
        const auto material = findMaterial(args.material);
        if (!material) throw UsageError(n.material + " " + args.material + ": unknown; one of " + namesOf(materials()));
        choice.wall.resistivity = material->resistivity;
        choice.material = material->name;
        resistivity.text = choice.material;
    } else if (!args.resistivity.empty()) {
        // The user's micro-ohm-cm value is scaled to ohm-metres; 4 becomes 4 ×
        // ohmMetresPerMicroOhmCm. The material name is cleared, so the echo shows no material for
        // a numeric resistivity.
        const float value = parseFloat(n.resistivity, args.resistivity);
        choice.wall.resistivity = static_cast<double>(value) * ohmMetresPerMicroOhmCm;
        choice.material.clear();
        resistivity.option = n.resistivity;
        resistivity.text = args.resistivity;
    }
    if (!args.finish.empty()) {
        const auto finish = findFinish(args.finish);
        if (!finish) throw UsageError(n.finish + " " + args.finish + ": unknown; one of " + namesOf(finishes()));
        choice.wall.roughness = finish->roughness;
        choice.finish = finish->name;
        roughness.text = choice.finish;
    } else if (!args.roughness.empty()) {
        const float value = parseFloat(n.roughness, args.roughness);
        // Read in the --unit roughness unit, which is micro-inches or micrometres, and scaled to
        // metres. The finish name is cleared.
        choice.wall.roughness = static_cast<double>(value) * units.metresPerRoughness;
        choice.finish.clear();
        roughness.option = n.roughness;
        roughness.text = args.roughness;
    }
    // Both sources are recorded even when neither option was given, with the inherited name as
    // their text.
    sources.push_back(resistivity);
    sources.push_back(roughness);
    return choice;
}

// A wall given by a number echoes a null material or finish, with the value always shown in its
// own unit.
EchoGroup oneWallEcho(const char* name, const WallChoice& choice, const Units& units) {
    EchoGroup group{name, "", {}};
    if (choice.material.empty()) {
        group.addNull("material");
    } else {
        group.add("material", choice.material);
    }
    group.add("resistivity", toMicroOhmCm(choice.wall.resistivity), std::string(resistivityName));
    if (choice.finish.empty()) {
        group.addNull("finish");
    } else {
        group.add("finish", choice.finish);
    }
    group.add("roughness", toRoughness(units, choice.wall.roughness), std::string(units.roughnessName));
    return group;
}

}  // namespace

void addWallOptions(CLI::App& app, WallArgs& args, OptionRules& rules) {
    const std::string notDef = "; not Ridgecal.DEF's, which only the interactive program reads";
    addOneWall(app, args.housing, rules, "--",
               {"Wall", defaultResistivityText() + notDef, defaultRoughnessText() + notDef}, args.options);
    // The ridges' options fill the next four slots of args.options, after the housing's. Their
    // help says "the wall's" because an omitted ridge option inherits the housing's value.
    addOneWall(app, args.ridges, rules, "--ridge-",
               {"Ridges' own wall, full wave only (a plated ridge in another body):", "the wall's",
                "the wall's"},
               args.options + 4);
}

WallInput wallOf(const WallArgs& args, const Units& units) {
    WallInput input;
    const WallChoice library{defaultWall(), defaultMaterial(), defaultFinish()};
    input.housing = wallChoiceOf(args.housing, units, library, "--", false, input.sources);
    // When no ridge option is given, the ridges are the housing. input.ridges then stays empty,
    // while Walls still gets both walls, equal in that case.
    WallChoice ridges = input.housing;
    if (given(args.ridges)) {
        ridges = wallChoiceOf(args.ridges, units, input.housing, "--ridge-", true, input.sources);
        input.ridges = ridges;
    }
    input.walls = Walls(input.housing.wall, ridges.wall);
    return input;
}

std::vector<EchoGroup> wallEcho(const WallInput& input, const Units& units) {
    std::vector<EchoGroup> groups{oneWallEcho("wall", input.housing, units)};
    // The ridge_wall group appears only when a ridge option was given.
    if (input.ridges) groups.push_back(oneWallEcho("ridge_wall", *input.ridges, units));
    return groups;
}

void addBreakdownOption(CLI::App& app, std::string& text) {
    addValueOption(app, "--breakdown-field", text,
                   "Breakdown field of the gap for the peak power, kV/cm (default 14.5 = 36,830 V/inch, "
                   "dry air at sea level; at most " +
                       messageNumber(largestBreakdownField / voltsPerMetrePerKilovoltPerCm) +
                       "); peak power scales with its square",
                   "E");
}

// Empty text gives the library default. Otherwise kV/cm is scaled to V/m, so 14.5 becomes 14.5 ×
// voltsPerMetrePerKilovoltPerCm.
double breakdownFieldOf(const std::string& text) {
    if (text.empty()) return defaultBreakdownField;
    return static_cast<double>(parseFloat("--breakdown-field", text)) * voltsPerMetrePerKilovoltPerCm;
}

// Names the library field, option, text, factor and unit, so a breakdown-field error can quote
// what was typed in kV/cm.
FieldSource breakdownSource(const std::string& text) {
    return {"breakdownField", "--breakdown-field", text, voltsPerMetrePerKilovoltPerCm,
            std::string(breakdownFieldName)};
}

}  // namespace ridgecal::cli
