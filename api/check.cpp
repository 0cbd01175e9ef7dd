// The full-wave check: the closed form of the model set beside the modes and
// impedances of the finite-element solver, with the real single-mode band.
#include "ridgecal/check.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "api/boundary.h"
#include "api/check_compare.h"
#include "fullwave/mode_solver.h"
#include "fullwave/validation.h"

namespace ridgecal {
namespace {

// Modes the check needs at least: TE10 and the mode that ends its band.
constexpr int fewestModes = 2;
constexpr int mostModes = 20;

fullwave::Geometry geometryOf(const Guide& guide) {
    return {guide.width, guide.height, guide.ridgeWidth, guide.ridgeGap,
            static_cast<int>(guide.ridges)};
}

void validate(const CheckOptions& options) {
    if (options.modes < fewestModes || options.modes > mostModes) {
        throw InvalidInput("modes", options.modes, "", "must be from 2 to 20");
    }
    if (!std::isfinite(options.tolerance) || !(options.tolerance >= 1e-7) ||
        !(options.tolerance <= 0.1)) {
        throw InvalidInput("tolerance", options.tolerance, "", "must be from 1e-07 to 0.1");
    }
    boundary::requirePositive("cutoffThreshold", options.cutoffThreshold, "%");
    boundary::requirePositive("te20Threshold", options.te20Threshold, "%");
    boundary::requirePositive("impedanceThreshold", options.impedanceThreshold, "%");
    if (options.maxUnknowns < fullwave::minUnknownCap || options.maxUnknowns > fullwave::maxUnknownCap) {
        throw InvalidInput("maxUnknowns", static_cast<double>(options.maxUnknowns), "",
                           "must be from 1000 to 4000000");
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
        case ModeType::higher: break;
    }
    return "higher";
}

Check check(const Guide& guide, const CheckOptions& options) {
    validate(options);
    const CrossSection closedForm = analyze(guide);
    fullwave::Settings settings;
    settings.modes = options.modes;
    settings.tolerance = options.tolerance;
    settings.maxUnknowns = options.maxUnknowns;
    settings.timeLimit = options.timeLimit;
    settings.progress = options.progress;
    return detail::compareWithFullwave(closedForm, fullwave::solve(geometryOf(guide), settings), options);
}

ModeField modeField(const Guide& guide, int mode, int nx, int ny) {
    validate(guide);
    constexpr int mostPoints = 2000;
    if (mode < 0 || mode >= mostModes) {
        throw InvalidInput("mode", mode, "", "must be from 0 to 19");
    }
    if (nx < 2 || nx > mostPoints) throw InvalidInput("nx", nx, "", "must be from 2 to 2000");
    if (ny < 2 || ny > mostPoints) throw InvalidInput("ny", ny, "", "must be from 2 to 2000");
    fullwave::Settings settings;
    settings.modes = mode + 1 < fewestModes ? fewestModes : mode + 1;
    const fullwave::FieldMap map = fullwave::modeField(geometryOf(guide), mode, nx, ny, settings);
    ModeField field;
    field.mode = detail::modeOf(map.mode);
    field.x = map.x;
    field.y = map.y;
    field.hz = map.hz;
    field.e = map.e;
    return field;
}

}  // namespace ridgecal
