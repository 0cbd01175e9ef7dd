// The full-wave check: the closed form of the model set beside the modes and
// impedances of the finite-element solver, with the real single-mode band.
#include "ridgecal/check.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "api/boundary.h"
#include "api/check_compare.h"
#include "api/resolvable.h"
#include "fullwave/mode_solver.h"
#include "ridgecal/limits.h"
#include "ridgecal/message_number.h"

namespace ridgecal {
namespace {

// "must be from 2 to 20", as every range of the check is refused.
std::string fromTo(const std::string& low, const std::string& high) { return "must be from " + low + " to " + high; }

// Both bounds are inclusive.
void requireWithin(const char* field, int value, int low, int high) {
    if (value < low || value > high) {
        throw InvalidInput(field, value, "", fromTo(std::to_string(low), std::to_string(high)));
    }
}

// Every refused option throws InvalidInput before any analysis or solve starts.
void validate(const CheckOptions& options) {
    requireWithin("modes", options.modes, fewestModes, mostModes);
    // Written with negations so a NaN tolerance fails every test.
    if (!std::isfinite(options.tolerance) || !(options.tolerance >= smallestTolerance) ||
        !(options.tolerance <= largestTolerance)) {
        throw InvalidInput("tolerance", options.tolerance, "",
                           fromTo(messageNumber(smallestTolerance), messageNumber(largestTolerance)));
    }
    boundary::requirePositive("cutoffThreshold", options.cutoffThreshold, "%");
    boundary::requirePositive("te20Threshold", options.te20Threshold, "%");
    boundary::requirePositive("impedanceThreshold", options.impedanceThreshold, "%");
    boundary::requirePositive("lossThreshold", options.lossThreshold, "%");
    // The frequency is checked only by converting it, the result discarded.
    if (options.frequency) (void)boundary::toGigahertz(*options.frequency);
    if (options.walls) ridgecal::validate(*options.walls);
    // Both bounds inclusive, as with requireWithin, but the value is passed as a double.
    if (options.maxUnknowns < fewestUnknowns || options.maxUnknowns > mostUnknowns) {
        throw InvalidInput("maxUnknowns", static_cast<double>(options.maxUnknowns), "",
                           fromTo(std::to_string(fewestUnknowns), std::to_string(mostUnknowns)));
    }
    boundary::requirePositive("timeLimit", options.timeLimit, "s");
}

}  // namespace

std::string_view label(ModeType type) {
    switch (type) {
        case ModeType::te10: return "TE10";
        case ModeType::te20: return "TE20-type";
        case ModeType::te01: return "TE01-type";
        case ModeType::te11: return "TE11-type";
        case ModeType::te30: return "TE30-type";
        // higher breaks out to the final return, as does any value not in the enum.
        case ModeType::higher: break;
    }
    return "higher";
}

Check check(const Guide& guide, const CheckOptions& options) {
    validate(options);
    // The closed form is analysed before the solve, and its cross section is what the full wave is
    // compared against.
    const CrossSection closedForm = analyze(guide);  // the atlas's figures beside it, where inside
    fullwave::Settings settings;
    settings.modes = options.modes;
    settings.tolerance = options.tolerance;
    settings.maxUnknowns = options.maxUnknowns;
    settings.timeLimit = options.timeLimit;
    settings.progress = options.progress;
    // Run after settings are filled, since it takes the same settings the solve will use.
    detail::requireResolvable(guide, settings);
    return detail::compareWithFullwave(closedForm, fullwave::solve(guide, settings), options);
}

ModeField modeField(const Guide& guide, int mode, int nx, int ny) {
    validate(guide);
    // The mode is zero-based, so its largest value is mostModes − 1.
    requireWithin("mode", mode, 0, mostModes - 1);
    requireWithin("nx", nx, fewestFieldPoints, mostFieldPoints);
    requireWithin("ny", ny, fewestFieldPoints, mostFieldPoints);
    fullwave::Settings settings;
    // The solver is asked for mode + 1 modes so that the index exists, never fewer than
    // fewestModes: mode 0 asks for fewestModes.
    settings.modes = mode + 1 < fewestModes ? fewestModes : mode + 1;
    detail::requireResolvable(guide, settings);
    const fullwave::FieldMap map = fullwave::modeField(guide, mode, nx, ny, settings);
    ModeField field;
    field.mode = detail::modeOf(map.mode);
    field.x = map.x;
    field.y = map.y;
    field.hz = map.hz;
    field.e = map.e;
    return field;
}

}  // namespace ridgecal
