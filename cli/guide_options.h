// The guide options every subcommand with a cross-section shares: a standard
// size and/or explicit dimensions (explicit values override the size's), and
// the ridge type. Lengths are read as floats in the user's unit, as the
// interactive program reads typed values.
#pragma once

#include <string>

#include "cli/echo.h"
#include "cli/refusal.h"
#include "cli/units.h"
#include "ridgecal/guide.h"

namespace CLI {
class App;
}

namespace ridgecal::cli {

struct GuideArgs {
    std::string size;
    std::string width;
    std::string height;
    std::string gap;
    std::string ridgeWidth;
    std::string ridges = "double";
};

// Which dimensions come from these options; a subcommand that sweeps or
// finds one leaves it out (synth finds the gap, map sweeps gap and ridge width).
struct GuideParts {
    bool gap = true;
    bool ridgeWidth = true;
};

struct GuideInput {
    Guide guide;           // metres; a dimension left out is the size's, or 0
    std::string sizeName;  // "WRD-750"; empty without --size
    Sources sources;       // where width, height, gap, ridge width and ridges came from
};

void addGuideOptions(CLI::App& app, GuideArgs& args, GuideParts parts = {});

// The guide as given; throws UsageError for a missing or malformed value.
// Whether the library takes the guide is for the caller to ask.
GuideInput guideOf(const GuideArgs& args, const Units& units, GuideParts parts = {});

EchoGroup guideEcho(const GuideInput& input, const Units& units, GuideParts parts = {});

// A length option's value: the float in the user's unit, in metres, with its source.
struct Length {
    float value = 0.0f;
    double metres = 0.0;
};
Length lengthOf(std::string_view option, const std::string& text, const Units& units);

}  // namespace ridgecal::cli
