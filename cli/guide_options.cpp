#include "cli/guide_options.h"

#include <CLI/CLI.hpp>

#include "cli/numbers.h"
#include "cli/usage_error.h"
#include "ridgecal/tables.h"

namespace ridgecal::cli {
namespace {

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

void addGuideOptions(CLI::App& app, GuideArgs& args, GuideParts parts) {
    app.add_option("--size", args.size, "Standard double-ridge size (" + sizeNames() + "); see 'ridgecal sizes'")
        ->type_name("NAME");
    app.add_option("--width", args.width, "Guide inside width a (overrides the size's)")->type_name("LENGTH");
    app.add_option("--height", args.height, "Guide inside height b (overrides the size's)")->type_name("LENGTH");
    if (parts.gap) {
        app.add_option("--gap", args.gap, "Ridge gap d, at most the height (overrides the size's)")
            ->type_name("LENGTH");
    }
    if (parts.ridgeWidth) {
        app.add_option("--ridge-width", args.ridgeWidth, "Ridge width s, below the width (overrides the size's)")
            ->type_name("LENGTH");
    }
    app.add_option("--ridges", args.ridges, "Ridge type: double (default, one ridge on each broad wall) or single")
        ->type_name("double|single");
}

Length lengthOf(std::string_view option, const std::string& text, const Units& units) {
    const float value = parseFloat(option, text);
    return {value, lengthMetres(units, value)};
}

GuideInput guideOf(const GuideArgs& args, const Units& units, GuideParts parts) {
    GuideInput input;
    Guide& guide = input.guide;
    if (!args.size.empty()) {
        const auto size = findStandardSize(args.size);
        if (!size) throw UsageError("--size " + args.size + ": unknown; one of " + sizeNames());
        guide = size->guide;
        input.sizeName = size->name;
    }
    if (args.ridges == "double") {
        guide.ridges = RidgeType::doubleRidge;
    } else if (args.ridges == "single") {
        guide.ridges = RidgeType::singleRidge;
    } else {
        throw UsageError("--ridges " + args.ridges + ": must be double or single");
    }
    input.sources.push_back({"ridges", "--ridges", args.ridges, 1.0, ""});

    const Dimension dimensions[] = {
        {"width", "--width", &args.width, &Guide::width},
        {"height", "--height", &args.height, &Guide::height},
        {"ridgeGap", "--gap", parts.gap ? &args.gap : nullptr, &Guide::ridgeGap},
        {"ridgeWidth", "--ridge-width", parts.ridgeWidth ? &args.ridgeWidth : nullptr, &Guide::ridgeWidth},
    };
    for (const Dimension& d : dimensions) {
        if (d.text == nullptr) continue;
        FieldSource source{d.field, d.option, *d.text, units.metresPerLength, std::string(units.lengthName)};
        if (!d.text->empty()) {
            guide.*d.member = lengthOf(d.option, *d.text, units).metres;
        } else if (!input.sizeName.empty()) {
            source.text = shortest(toLength(units, guide.*d.member)) + " (from " + input.sizeName + ")";
        } else {
            throw UsageError(std::string(d.option) + ": missing; give --size, or --width, --height" +
                             (parts.gap ? ", --gap" : "") + (parts.ridgeWidth ? ", --ridge-width" : "") +
                             " (" + std::string(units.lengthName) + ")");
        }
        input.sources.push_back(std::move(source));
    }
    return input;
}

EchoGroup guideEcho(const GuideInput& input, const Units& units, GuideParts parts) {
    EchoGroup group{"guide", std::string(units.lengthName), {}};
    const std::string unit(units.lengthName);
    group.add("ridges", std::string(input.guide.ridges == RidgeType::singleRidge ? "single" : "double"));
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
