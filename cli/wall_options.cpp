#include "cli/wall_options.h"

#include "cli/numbers.h"
#include "cli/options.h"
#include "cli/usage_error.h"
#include "ridgecal/limits.h"
#include "ridgecal/message_number.h"
#include "ridgecal/tables.h"

namespace ridgecal::cli {
namespace {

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
    const Units inches = unitsOf(LengthUnit::inch);
    const Units millimetres = unitsOf(LengthUnit::millimetre);
    return defaultFinish() + ", " + shortest(toRoughness(inches, defaultWall().roughness)) + " " +
           std::string(inches.roughnessName) + " = " + shortest(toRoughness(millimetres, defaultWall().roughness)) +
           " " + std::string(millimetres.roughnessName);
}

}  // namespace

void addWallOptions(CLI::App& app, WallArgs& args, OptionRules& rules) {
    const std::string notDef = "; not Ridgecal.DEF's, which only the interactive program reads";
    CLI::Option* material = addValueOption(
        app, "--material", args.material,
        "Wall metal: " + namesOf(materials()) + " (default " + defaultResistivityText() + notDef + ")", "NAME");
    CLI::Option* resistivity = addValueOption(
        app, "--resistivity", args.resistivity,
        "Wall resistivity in micro-ohm-cm, instead of --material (default " + defaultResistivityText() + ")", "R");
    CLI::Option* finish = addValueOption(
        app, "--finish", args.finish,
        "Surface finish: " + namesOf(finishes()) + " (default " + defaultRoughnessText() + notDef + ")", "NAME");
    CLI::Option* roughness = addValueOption(
        app, "--roughness", args.roughness,
        "RMS roughness instead of --finish: micro-inches (--unit in) or micrometres (--unit mm) (default " +
            defaultRoughnessText() + ")",
        "R");
    rules.exclude(material, resistivity, resistivity, "give --material or --resistivity, not both");
    rules.exclude(finish, roughness, roughness, "give --finish or --roughness, not both");
    args.options[0] = material;
    args.options[1] = resistivity;
    args.options[2] = finish;
    args.options[3] = roughness;
}

WallInput wallOf(const WallArgs& args, const Units& units) {
    WallInput input;
    input.wall = defaultWall();
    input.material = defaultMaterial();
    input.finish = defaultFinish();
    FieldSource resistivity{"resistivity", "--material", input.material, ohmMetresPerMicroOhmCm,
                            std::string(resistivityName)};
    FieldSource roughness{"roughness", "--finish", input.finish, units.metresPerRoughness,
                          std::string(units.roughnessName)};
    if (!args.material.empty()) {
        const auto material = findMaterial(args.material);
        if (!material) {
            throw UsageError("--material " + args.material + ": unknown; one of " + namesOf(materials()));
        }
        input.wall.resistivity = material->resistivity;
        input.material = material->name;
        resistivity.text = input.material;
    } else if (!args.resistivity.empty()) {
        const float value = parseFloat("--resistivity", args.resistivity);
        input.wall.resistivity = static_cast<double>(value) * ohmMetresPerMicroOhmCm;
        input.material.clear();
        resistivity.option = "--resistivity";
        resistivity.text = args.resistivity;
    }
    if (!args.finish.empty()) {
        const auto finish = findFinish(args.finish);
        if (!finish) throw UsageError("--finish " + args.finish + ": unknown; one of " + namesOf(finishes()));
        input.wall.roughness = finish->roughness;
        input.finish = finish->name;
        roughness.text = input.finish;
    } else if (!args.roughness.empty()) {
        const float value = parseFloat("--roughness", args.roughness);
        input.wall.roughness = static_cast<double>(value) * units.metresPerRoughness;
        input.finish.clear();
        roughness.option = "--roughness";
        roughness.text = args.roughness;
    }
    input.sources = {resistivity, roughness};
    return input;
}

EchoGroup wallEcho(const WallInput& input, const Units& units) {
    EchoGroup group{"wall", "", {}};
    if (input.material.empty()) {
        group.addNull("material");
    } else {
        group.add("material", input.material);
    }
    group.add("resistivity", toMicroOhmCm(input.wall.resistivity), std::string(resistivityName));
    if (input.finish.empty()) {
        group.addNull("finish");
    } else {
        group.add("finish", input.finish);
    }
    group.add("roughness", toRoughness(units, input.wall.roughness), std::string(units.roughnessName));
    return group;
}

void addBreakdownOption(CLI::App& app, std::string& text) {
    addValueOption(app, "--breakdown-field", text,
                   "Breakdown field of the gap for the peak power, kV/cm (default 14.5 = 36,830 V/inch, "
                   "dry air at sea level; at most " +
                       messageNumber(largestBreakdownField / voltsPerMetrePerKilovoltPerCm) +
                       "); peak power scales with its square",
                   "E");
}

double breakdownFieldOf(const std::string& text) {
    if (text.empty()) return defaultBreakdownField;
    return static_cast<double>(parseFloat("--breakdown-field", text)) * voltsPerMetrePerKilovoltPerCm;
}

FieldSource breakdownSource(const std::string& text) {
    return {"breakdownField", "--breakdown-field", text, voltsPerMetrePerKilovoltPerCm,
            std::string(breakdownFieldName)};
}

}  // namespace ridgecal::cli
