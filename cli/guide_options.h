// The guide options every subcommand with a cross-section shares: a standard
// size and/or explicit dimensions (explicit values override the size's), and
// the ridge type. Lengths are read as floats in the user's unit, as the
// interactive program reads typed values.
#pragma once

#include <string>
#include <vector>

#include "cli/echo.h"
#include "cli/output_options.h"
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
    RidgeType ridges = RidgeType::doubleRidge;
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
    // Lengths typed in inches (no --unit) above the bound of cli/magnitudes.h.
    std::vector<std::string> warnings;
};

void addGuideOptions(CLI::App& app, GuideArgs& args, GuideParts parts = {});

// The guide as given, in the unit of `output`; throws UsageError for a missing
// or malformed value. Whether the library takes the guide is for the caller to ask.
GuideInput guideOf(const GuideArgs& args, const OutputArgs& output, GuideParts parts = {});

EchoGroup guideEcho(const GuideInput& input, const Units& units, GuideParts parts = {});

// "double", "single".
std::string_view nameOf(RidgeType ridges);

}  // namespace ridgecal::cli
