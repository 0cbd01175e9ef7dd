#include "api/check_compare.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "api/trusted.h"
#include "fullwave/classify.h"
#include "fullwave/formatted.h"
#include "ridgecal/units.h"

namespace ridgecal::detail {

namespace {

using fullwave::formatted;

std::string typeName(fullwave::ModeType type) { return std::string(label(typeOf(type))); }

}  // namespace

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

Comparison compare(const std::optional<double>& closedForm, const fullwave::Estimate& fullwave, double threshold,
                   std::string_view against) {
    Comparison c;
    c.fullwave = fullwave.value;
    c.fullwaveError = fullwave.error;
    c.threshold = threshold;
    c.against = against;
    if (!trusted(fullwave)) {
        c.status = ComparisonStatus::fullwaveNotConverged;
        c.fullwave = c.fullwaveError = std::numeric_limits<double>::quiet_NaN();
        c.closedForm = closedForm;
        return c;
    }
    if (closedForm) {
        c.status = ComparisonStatus::compared;
        c.closedForm = *closedForm;
        c.difference = (*closedForm - fullwave.value) / fullwave.value * 100.0;
        c.exceeds = std::fabs(*c.difference) > threshold;
    }
    return c;
}

std::string gigahertz(double hz) { return formatted("%.4f GHz", hz / units::hertzPerGigahertz); }
std::string ohms(double ohm) { return formatted("%.3f ohm", ohm); }
std::string kilowatts(double watts) { return formatted("%.1f kW", watts / units::wattsPerKilowatt); }
std::string percentOf(double share) { return formatted("%.2f %%", share * 100.0); }

// "TE20 cutoff: the closed form's 16.2001 GHz is 2.01 % above the full-wave
// 15.8821 GHz (threshold 1 %)". Only for a comparison that was made; `value`
// writes a figure with its unit.
std::string differenceWarning(std::string_view what, const Comparison& c, std::string (*value)(double)) {
    return std::string(what) + ": the closed form's " + value(*c.closedForm) + " is " +
           formatted("%.2f %%", std::fabs(*c.difference)) + (*c.difference > 0 ? " above" : " below") +
           " the full-wave " + value(c.fullwave) + " (threshold " + formatted("%g %%", c.threshold) + ")";
}

const fullwave::Mode* lowestOf(const fullwave::Solution& solution, fullwave::ModeType type) {
    for (const fullwave::Mode& mode : solution.modes) {
        if (mode.type == type) return &mode;
    }
    return nullptr;
}

const fullwave::Mode& secondOf(const fullwave::Solution& solution, const fullwave::Mode& te10) {
    return &te10 == &solution.modes.front() ? solution.modes.at(1) : solution.modes.front();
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

std::optional<std::string> slotModeWarning(const fullwave::Solution& solution) {
    const fullwave::Mode* lowestOfClass = nullptr;
    for (const fullwave::Mode& mode : solution.modes) {
        if (fullwave::te10Class(mode)) {
            lowestOfClass = &mode;
            break;
        }
    }
    const fullwave::Mode* te10 = lowestOf(solution, fullwave::ModeType::te10);
    if (lowestOfClass == nullptr || te10 == nullptr) return std::nullopt;
    if (!fullwave::gapMode(*te10)) {
        return "no mode of TE10's class among the " + std::to_string(solution.modes.size()) +
               " solved is a gap mode (each has its field varying mainly along the height, as in the side slots "
               "beside a wide ridge): TE10 is taken as the lowest of its class, at " + gigahertz(te10->cutoff.value);
    }
    if (lowestOfClass == te10) return std::nullopt;
    return "the lowest mode of TE10's class, at " + gigahertz(lowestOfClass->cutoff.value) +
           ", is not the gap mode: its field varies mainly along the height, a mode of the side slots beside the "
           "ridge; TE10 is the gap mode at " + gigahertz(te10->cutoff.value);
}

bool tied(const fullwave::Estimate& p, const fullwave::Estimate& q, double tolerance) {
    const double apart = std::fabs(p.value - q.value);
    return apart <= p.error + q.error || apart <= tolerance * std::max(std::fabs(p.value), std::fabs(q.value));
}

Check compareWithFullwave(const CrossSection& closedForm, const fullwave::Solution& solution,
                          const CheckOptions& options) {
    Check result;
    result.closedForm = closedForm;
    const CrossSection& x = result.closedForm;
    const std::vector<fullwave::Mode>& modes = solution.modes;
    for (const fullwave::Mode& mode : modes) result.modes.push_back(modeOf(mode));
    if (modes.size() < 2) throw std::runtime_error("the full-wave solver found fewer than two modes");

    // Cutoffs: TE10 wherever it lies (an empty guide taller than it is wide
    // has TE01 below it), and TE20 against the lowest TE20-type mode.
    const fullwave::Mode* te10 = lowestOf(solution, fullwave::ModeType::te10);
    if (te10 == nullptr) {
        throw std::runtime_error("the full-wave solver found no TE10 mode among the lowest " +
                                 std::to_string(modes.size()));
    }
    result.te10Cutoff = compare(x.te10.frequency, te10->cutoff, options.cutoffThreshold, "TE10");
    if (const fullwave::Mode* te20 = lowestOf(solution, fullwave::ModeType::te20)) {
        result.te20Cutoff = compare(x.te20.frequency, te20->cutoff, options.te20Threshold, "TE20-type");
    }

    // Impedances at infinite frequency.
    const fullwave::Te10Impedances& z = solution.te10;
    const bool single = x.guide.ridges == RidgeType::singleRidge;
    const double limit = options.impedanceThreshold;
    const auto closed = [&](double Impedances::*member) -> std::optional<double> {
        if (!x.impedance) return std::nullopt;
        return (*x.impedance).*member;
    };
    result.powerVoltage = compare(closed(&Impedances::powerVoltage), z.powerVoltage, limit,
                                  "V across the gap, P through the section");
    const std::string_view ridgeWall = single ? "current on the ridge wall" : "current on a broad wall";
    result.voltageCurrent = compare(closed(&Impedances::voltageCurrent), z.voltageCurrentRidgeWall, limit, ridgeWall);
    result.powerCurrent = compare(closed(&Impedances::powerCurrent), z.powerCurrentRidgeWall, limit, ridgeWall);
    if (z.voltageCurrentFlatWall && z.powerCurrentFlatWall) {
        result.voltageCurrentFlatWall = compare(closed(&Impedances::voltageCurrent), *z.voltageCurrentFlatWall,
                                                limit, "current on the flat wall");
        result.powerCurrentFlatWall = compare(closed(&Impedances::powerCurrent), *z.powerCurrentFlatWall, limit,
                                              "current on the flat wall");
    }

    // Peak power and the share under the ridge at infinite frequency, by the
    // closed form's definition: the field at the gap centre at breakdown. The
    // solver's figure is per unit field and width: P = figure E^2 a^2.
    const fullwave::Te10Power& power = solution.te10Power;
    const double fieldWidth = x.breakdownField * x.guide.width;  // V
    const fullwave::Estimate peakPower{power.peakPowerPerField.value * fieldWidth * fieldWidth,
                                       power.peakPowerPerField.error * fieldWidth * fieldWidth};
    result.peakPower = compare(x.peakPower, peakPower, options.impedanceThreshold, "gap centre field at breakdown");
    result.ridgePowerShare = compare(x.ridgePowerShare, power.ridgeShare, options.impedanceThreshold,
                                     "power under the ridge, whole height");

    // The model's band: TE10 to TE20 by the closed form, when it knows both.
    if (x.te10.frequency && x.te20.frequency) {
        result.modelBand.low = *x.te10.frequency;
        result.modelBand.high = *x.te20.frequency;
    } else {
        result.modelBand.status = BandStatus::closedFormNotKnown;
    }

    // The real band: TE10 to the lowest other mode. Modes whose cutoffs
    // cannot be told apart are a tie, not an order.
    const fullwave::Mode& second = secondOf(solution, *te10);
    ModeBand& band = result.realBand;
    band.second = typeOf(second.type);
    const bool belowTe10 = second.cutoff.value < te10->cutoff.value;
    const bool tiedWithTe10 = tied(second.cutoff, te10->cutoff, options.tolerance);
    const fullwave::Mode* tiedTe20 = nullptr;
    for (const fullwave::Mode& mode : modes) {
        if (&mode == &second || &mode == te10 || !tied(mode.cutoff, second.cutoff, options.tolerance)) continue;
        if (!band.tiedWith) band.tiedWith = typeOf(mode.type);
        if (mode.type == fullwave::ModeType::te20 && !tiedTe20) tiedTe20 = &mode;
    }
    if (tiedTe20) band.tiedWith = ModeType::te20;
    if (belowTe10 || tiedWithTe10) {
        band.status = BandStatus::noSingleModeBand;
    } else {
        band.low = te10->cutoff.value;
        band.high = second.cutoff.value;
    }

    // Warnings, the band first: it decides whether the guide can be used at all.
    if (band.status == BandStatus::noSingleModeBand) {
        result.warnings.push_back("the " + typeName(second.type) + " mode at " + gigahertz(second.cutoff.value) +
                                  (tiedWithTe10 ? " is degenerate with" : " lies below") + " TE10 at " +
                                  gigahertz(te10->cutoff.value) + ": the guide has no single-mode band");
    } else if (second.type != fullwave::ModeType::te20 && !tiedTe20) {
        std::string text =
            "the second mode is " + typeName(second.type) + " at " + gigahertz(*band.high) + ", not TE20";
        if (x.te20.frequency) text += " (closed form " + gigahertz(*x.te20.frequency) + ")";
        text += ": the single-mode band is " + gigahertz(*band.low) + " to " + gigahertz(*band.high) + ", ratio " +
                formatted("%.3f", *band.ratio());
        if (result.modelBand.status == BandStatus::found) {
            const double modelWidth = *result.modelBand.high - *result.modelBand.low;
            text += ", not " + gigahertz(*result.modelBand.low) + " to " + gigahertz(*result.modelBand.high) + " (" +
                    formatted("%.0f %% narrower", (1.0 - (*band.high - *band.low) / modelWidth) * 100.0) + ")";
        }
        result.warnings.push_back(text);
    }
    if (std::optional<std::string> slot = slotModeWarning(solution)) result.warnings.push_back(std::move(*slot));
    const auto warnIf = [&](std::string_view what, const Comparison& c, std::string (*value)(double) = ohms) {
        if (c.exceeds) result.warnings.push_back(differenceWarning(what, c, value));
    };
    warnIf("TE10 cutoff", result.te10Cutoff, gigahertz);
    if (result.te20Cutoff) warnIf("TE20 cutoff", *result.te20Cutoff, gigahertz);
    warnIf("Z(P,V)", result.powerVoltage);
    warnIf(single ? "Z(V,I) (ridge wall current)" : "Z(V,I)", result.voltageCurrent);
    warnIf(single ? "Z(P,I) (ridge wall current)" : "Z(P,I)", result.powerCurrent);
    if (result.voltageCurrentFlatWall) warnIf("Z(V,I) (flat wall current)", *result.voltageCurrentFlatWall);
    if (result.powerCurrentFlatWall) warnIf("Z(P,I) (flat wall current)", *result.powerCurrentFlatWall);
    warnIf("peak power", result.peakPower, kilowatts);
    warnIf("power under the ridge", result.ridgePowerShare, percentOf);
    const auto warnNotConverged = [&](std::string_view what, const fullwave::Estimate& estimate) {
        if (!trusted(estimate)) result.warnings.push_back(notConvergedWarning(what, estimate));
    };
    warnNotConverged("TE10 cutoff", te10->cutoff);
    warnNotConverged("Z(P,V)", z.powerVoltage);
    warnNotConverged("Z(V,I)", z.voltageCurrentRidgeWall);
    warnNotConverged("Z(P,I)", z.powerCurrentRidgeWall);
    warnNotConverged("peak power", power.peakPowerPerField);
    warnNotConverged("power under the ridge", power.ridgeShare);
    return result;
}

}  // namespace ridgecal::detail
