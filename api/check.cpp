// The full-wave check: the closed form of the model set beside the modes and
// impedances of the finite-element solver, with the real single-mode band.
#include "ridgecal/check.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "api/boundary.h"
#include "fullwave/mode_solver.h"

namespace ridgecal {
namespace {

constexpr double hertzPerGigahertz = units::hertzPerGigahertz;
// Modes the check needs at least: TE10 and the mode that ends its band.
constexpr int fewestModes = 2;
constexpr int mostModes = 20;

ModeType typeOf(fullwave::ModeType type) {
    switch (type) {
        case fullwave::ModeType::te10: return ModeType::te10;
        case fullwave::ModeType::te20: return ModeType::te20;
        case fullwave::ModeType::te01: return ModeType::te01;
        case fullwave::ModeType::te11: return ModeType::te11;
        case fullwave::ModeType::te30: return ModeType::te30;
        case fullwave::ModeType::higher: break;
    }
    return ModeType::higher;
}

FullwaveMode modeOf(const fullwave::Mode& mode) {
    FullwaveMode m;
    m.cutoff = mode.cutoff.value;
    m.cutoffError = mode.cutoff.error;
    m.type = typeOf(mode.type);
    m.te10Family = mode.te10Family;
    m.horizontalParity = mode.horizontalParity;
    m.heightShare = mode.heightShare;
    return m;
}

fullwave::Geometry geometryOf(const Guide& guide) {
    return {guide.width, guide.height, guide.ridgeWidth, guide.ridgeGap,
            static_cast<int>(guide.ridges)};
}

Comparison compare(double closedForm, const fullwave::Estimate& fullwave, double threshold,
                   std::string_view against) {
    Comparison c;
    c.closedForm = closedForm;
    c.fullwave = fullwave.value;
    c.fullwaveError = fullwave.error;
    c.difference = (closedForm - fullwave.value) / fullwave.value * 100.0;
    c.threshold = threshold;
    c.exceeds = std::fabs(c.difference) > threshold;
    c.against = against;
    return c;
}

std::string format(const char* pattern, double x) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, x);
    return text;
}

std::string gigahertz(double hz) { return format("%.4f GHz", hz / hertzPerGigahertz); }

// "TE20 cutoff: the closed form's 16.2001 GHz is 2.01 % above the full-wave
// 15.8821 GHz (threshold 1 %)".
std::string differenceWarning(std::string_view what, const Comparison& c, bool frequency) {
    const auto value = [&](double v) { return frequency ? gigahertz(v) : format("%.3f ohm", v); };
    return std::string(what) + ": the closed form's " + value(c.closedForm) + " is " +
           format("%.2f %%", std::fabs(c.difference)) + (c.difference > 0 ? " above" : " below") +
           " the full-wave " + value(c.fullwave) + " (threshold " + format("%g %%", c.threshold) +
           ")";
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
    Check result;
    result.closedForm = analyze(guide);
    const CrossSection& x = result.closedForm;

    fullwave::Settings settings;
    settings.modes = options.modes;
    settings.tolerance = options.tolerance;
    settings.progress = options.progress;
    const fullwave::Solution solution = fullwave::solve(geometryOf(guide), settings);
    for (const fullwave::Mode& mode : solution.modes) result.modes.push_back(modeOf(mode));
    if (solution.modes.size() < static_cast<std::size_t>(fewestModes)) {
        throw std::runtime_error("the full-wave solver found fewer than two modes");
    }

    // Cutoffs: TE10, and TE20 against the lowest TE20-type mode. TE10 is the
    // lowest mode of every ridge guide; an empty guide taller than it is wide
    // has TE01 below it.
    std::size_t te10Index = 0;
    while (te10Index + 1 < solution.modes.size() &&
           solution.modes[te10Index].type != fullwave::ModeType::te10) {
        ++te10Index;
    }
    const fullwave::Mode& te10 = solution.modes[te10Index];
    if (te10.type != fullwave::ModeType::te10) {
        throw std::runtime_error("the full-wave solver found no TE10 mode among the lowest " +
                                 std::to_string(solution.modes.size()));
    }
    if (x.te10.frequency) {
        result.te10Cutoff = compare(*x.te10.frequency, te10.cutoff, options.cutoffThreshold, "TE10");
    }
    for (const fullwave::Mode& mode : solution.modes) {
        if (mode.type == fullwave::ModeType::te20 && x.te20.frequency) {
            result.te20Cutoff =
                compare(*x.te20.frequency, mode.cutoff, options.te20Threshold, "TE20-type");
            break;
        }
    }

    // Impedances at infinite frequency.
    const fullwave::Te10Impedances& z = solution.te10;
    const bool single = guide.ridges == RidgeType::singleRidge;
    if (x.impedance) {
        const double limit = options.impedanceThreshold;
        result.powerVoltage = compare(x.impedance->powerVoltage, z.powerVoltage, limit, "V across the gap, P through the section");
        const std::string_view ridgeWall = single ? "current on the ridge wall" : "current on a broad wall";
        result.voltageCurrent = compare(x.impedance->voltageCurrent, z.voltageCurrentRidgeWall, limit, ridgeWall);
        result.powerCurrent = compare(x.impedance->powerCurrent, z.powerCurrentRidgeWall, limit, ridgeWall);
        if (z.voltageCurrentFlatWall && z.powerCurrentFlatWall) {
            result.voltageCurrentFlatWall = compare(x.impedance->voltageCurrent, *z.voltageCurrentFlatWall, limit, "current on the flat wall");
            result.powerCurrentFlatWall = compare(x.impedance->powerCurrent, *z.powerCurrentFlatWall, limit, "current on the flat wall");
        }
    }

    // The single-mode bands: from TE10 to the lowest other mode.
    const fullwave::Mode& second = solution.modes[te10Index == 0 ? 1 : 0];
    result.realBand = {te10.cutoff.value, second.cutoff.value, typeOf(second.type)};
    if (x.te10.frequency && x.te20.frequency) {
        result.modelBand = {*x.te10.frequency, *x.te20.frequency, ModeType::te20};
    }

    // Warnings, the band first: it decides whether the guide can be used at all.
    if (second.cutoff.value <= te10.cutoff.value) {
        result.warnings.push_back("the " + std::string(label(typeOf(second.type))) + " mode at " +
                                  gigahertz(second.cutoff.value) + " lies below TE10 at " +
                                  gigahertz(te10.cutoff.value) +
                                  ": the guide has no single-mode band");
    } else if (second.type != fullwave::ModeType::te20) {
        std::string text = "the second mode is " + std::string(label(typeOf(second.type))) +
                           " at " + gigahertz(second.cutoff.value) + ", not TE20";
        if (x.te20.frequency) text += " (closed form " + gigahertz(*x.te20.frequency) + ")";
        text += ": the single-mode band is " + gigahertz(result.realBand.low) + " to " +
                gigahertz(result.realBand.high) + ", ratio " + format("%.3f", result.realBand.ratio());
        if (result.modelBand.low > 0.0) {
            text += ", not " + gigahertz(result.modelBand.low) + " to " +
                    gigahertz(result.modelBand.high) + " (" +
                    format("%.0f %% narrower", (1.0 - (result.realBand.high - result.realBand.low) /
                                                          (result.modelBand.high - result.modelBand.low)) * 100.0) + ")";
        }
        result.warnings.push_back(text);
    }
    if (result.te10Cutoff.exceeds) result.warnings.push_back(differenceWarning("TE10 cutoff", result.te10Cutoff, true));
    if (result.te20Cutoff && result.te20Cutoff->exceeds) {
        result.warnings.push_back(differenceWarning("TE20 cutoff", *result.te20Cutoff, true));
    }
    if (x.impedance) {
        const auto warnIf = [&](std::string_view what, const Comparison& c) {
            if (c.exceeds) result.warnings.push_back(differenceWarning(what, c, false));
        };
        warnIf("Z(P,V)", result.powerVoltage);
        warnIf(single ? "Z(V,I) (ridge wall current)" : "Z(V,I)", result.voltageCurrent);
        warnIf(single ? "Z(P,I) (ridge wall current)" : "Z(P,I)", result.powerCurrent);
        if (result.voltageCurrentFlatWall) warnIf("Z(V,I) (flat wall current)", *result.voltageCurrentFlatWall);
        if (result.powerCurrentFlatWall) warnIf("Z(P,I) (flat wall current)", *result.powerCurrentFlatWall);
    }
    return result;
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
    field.mode = modeOf(map.mode);
    field.x = map.x;
    field.y = map.y;
    field.hz = map.hz;
    field.e = map.e;
    return field;
}

}  // namespace ridgecal
