/*
 * This file registers the guide options and turns them into a Guide. A standard size, when named,
 * seeds every dimension; each typed dimension then overrides it, converted from the output unit to
 * metres. Each dimension taken records a source holding its option, its text or the size's value,
 * and its scale, for refusals. parts decides whether the gap and the ridge width are options at
 * all, and guideOf and guideEcho follow the same parts. At most one inches warning is kept.
 */
#include "cli/guide_options.h"

#include <array>

#include "cli/magnitudes.h"
#include "cli/numbers.h"
#include "cli/options.h"
#include "cli/usage_error.h"
#include "ridgecal/tables.h"

namespace ridgecal::cli {
namespace {

// This one table serves both parsing --ridges and nameOf, so a spelling and its name cannot
// differ.
constexpr std::array<Choice<RidgeType>, 2> ridgeTypes{{
    {"double", RidgeType::doubleRidge},
    {"single", RidgeType::singleRidge},
}};

// The names are joined with ", ". The result is empty when there are no standard sizes.
std::string sizeNames() {
    std::string names;
    for (const StandardSize& size : standardSizes()) {
        if (!names.empty()) names += ", ";
        names += size.name;
    }
    return names;
}

// One dimension: the typed value when given, else the size's.
struct Dimension {
    const char* field;   // the API's name
    const char* option;  // "--width"
    const std::string* text;
    double Guide::*member;
};

}  // namespace

std::string_view nameOf(RidgeType ridges) { return cli::nameOf<RidgeType>(ridgeTypes, ridges); }

void addGuideOptions(CLI::App& app, GuideArgs& args, GuideParts parts) {
    addValueOption(app, "--size", args.size,
                   "Standard double-ridge size (" + sizeNames() + "); see 'ridgecal sizes'", "NAME");
    addValueOption(app, "--width", args.width, "Guide inside width a (overrides the size's)", "LENGTH");
    addValueOption(app, "--height", args.height, "Guide inside height b (overrides the size's)", "LENGTH");
    if (parts.gap) {
        addValueOption(app, "--gap", args.gap, "Ridge gap d, at most the height (overrides the size's)", "LENGTH");
    }
    if (parts.ridgeWidth) {
        addValueOption(app, "--ridge-width", args.ridgeWidth,
                       "Ridge width s, below the width (overrides the size's)", "LENGTH");
    }
    addChoiceOption<RidgeType>(app, "--ridges", args.ridges, ridgeTypes,
                               "Ridge type: double (default, one ridge on each broad wall) or single");
}

// The size is applied first so the typed dimensions can override it.
GuideInput guideOf(const GuideArgs& args, const OutputArgs& output, GuideParts parts) {
    const Units units = output.units();
    GuideInput input;
    Guide& guide = input.guide;
    if (!args.size.empty()) {
        const auto size = findStandardSize(args.size);
        if (!size) throw UsageError("--size " + args.size + ": unknown; one of " + sizeNames());
        guide = size->guide;
        input.sizeName = size->name;
    }
    // The ridge type always comes from --ridges, which defaults to double, so it replaces a named
    // size's own ridge type.
    guide.ridges = args.ridges;
    input.sources.push_back({"ridges", "--ridges", std::string(nameOf(args.ridges)), 1.0, ""});

    const Dimension dimensions[] = {
        {"width", "--width", &args.width, &Guide::width},
        {"height", "--height", &args.height, &Guide::height},
        {"ridgeGap", "--gap", parts.gap ? &args.gap : nullptr, &Guide::ridgeGap},
        {"ridgeWidth", "--ridge-width", parts.ridgeWidth ? &args.ridgeWidth : nullptr, &Guide::ridgeWidth},
    };
    // A part not taken is skipped and keeps whatever value the size or Guide gave it.
    for (const Dimension& d : dimensions) {
        if (d.text == nullptr) continue;
        FieldSource source{d.field, d.option, *d.text, units.metresPerLength, std::string(units.lengthName)};
        if (!d.text->empty()) {
            const float value = parseFloat(d.option, *d.text);
            guide.*d.member = lengthMetres(units, value);
            if (!output.unitGiven()) {
                if (auto warning = inchesWarning(d.option, *d.text, static_cast<double>(value))) {
                    input.warnings.push_back(std::move(*warning));
                }
            }
        } else if (!input.sizeName.empty()) {
            // For a value taken from the size, the source shows that value in the output unit
            // followed by "(from NAME)", so a refusal says where the number came from.
            source.text = shortest(toLength(units, guide.*d.member)) + " (from " + input.sizeName + ")";
        } else {
            // With neither a typed value nor a size this throws, and the message lists only the
            // options this command takes.
            throw UsageError(std::string(d.option) + ": missing; give --size, or --width, --height" +
                             (parts.gap ? ", --gap" : "") + (parts.ridgeWidth ? ", --ridge-width" : "") +
                             " (" + std::string(units.lengthName) + ")");
        }
        input.sources.push_back(std::move(source));
    }
    // One line: the first dimension that looks like millimetres says it for all.
    if (input.warnings.size() > 1) input.warnings.resize(1);
    return input;
}

// size is echoed as null when none was named. gap and ridge_width appear only for the parts taken,
// matching the options.
EchoGroup guideEcho(const GuideInput& input, const Units& units, GuideParts parts) {
    EchoGroup group{"guide", std::string(units.lengthName), {}};
    const std::string unit(units.lengthName);
    group.add("ridges", std::string(nameOf(input.guide.ridges)));
    if (input.sizeName.empty()) {
        group.addNull("size");
    } else {
        group.add("size", input.sizeName);
    }
    group.add("width", toLength(units, input.guide.width), unit);
    group.add("height", toLength(units, input.guide.height), unit);
    if (parts.gap) group.add("gap", toLength(units, input.guide.ridgeGap), unit);
    if (parts.ridgeWidth) group.add("ridge_width", toLength(units, input.guide.ridgeWidth), unit);
    return group;
}

}  // namespace ridgecal::cli
