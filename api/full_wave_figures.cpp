// A direct solve's modes and TE10 figures in the atlas's form, and the full
// wave's figures of a guide: interpolated in the atlas, else solved directly.
#include "api/full_wave_figures.h"

#include <vector>

#include "api/check_compare.h"
#include "api/compared_figures.h"
#include "api/resolvable.h"
#include "api/second_mode.h"
#include "api/trusted.h"

namespace ridgecal::detail {
namespace {

// Records an error without marking the figure unconverged or adding a warning. It is used for the
// second cutoff, whose error comes from secondModeOf rather than from one estimate.
void setError(SolvedFigures& f, ComparedFigure figure, double error) {
    f.errors[static_cast<std::size_t>(figure)] = error;
}

}  // namespace

// Any label without a case of its own, higher included, becomes ModeType::higher.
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

// Returns the first TE10-labelled mode in solution order. The pointer refers into solution.modes,
// so it is only valid while that solution lives.
const fullwave::Mode* te10Of(const fullwave::Solution& solution) {
    for (const fullwave::Mode& mode : solution.modes)
        if (mode.type == fullwave::ModeType::te10) return &mode;
    return nullptr;
}

SolvedFigures solvedFigures(const fullwave::Solution& solution, double width, double breakdownField) {
    SolvedFigures f;
    AtlasSection& s = f.section;
    // A direct solve is marked inside at first; fullWaveFigures replaces this with the atlas
    // lookup's status.
    s.status = AtlasStatus::inside;
    // A figure and its error, or nothing with a warning where it did not converge.
    const auto known = [&f, &s](ComparedFigure figure, const fullwave::Estimate& e,
                                double scale = 1.0) -> std::optional<double> {
        const auto at = static_cast<std::size_t>(figure);
        // The error is stored even when the estimate is not trusted, scaled into the figure's unit
        // as the value is.
        f.errors[at] = e.error * scale;
        if (trusted(e)) return e.value * scale;
        f.notConverged[at] = true;
        s.warnings.push_back(notConvergedWarning(ruleOf(figure).words, e));
        return std::nullopt;
    };
    const fullwave::Mode* te10 = te10Of(solution);
    // Without a TE10 mode, both cutoffs and the second mode stay empty, but the impedances below
    // are still read from solution.te10.
    if (te10 != nullptr) {
        s.te10Cutoff = known(ComparedFigure::te10Cutoff, te10->cutoff);
        std::vector<ModeCandidate> others;
        for (const fullwave::Mode& m : solution.modes)
            if (&m != te10 && trusted(m.cutoff)) others.push_back({m.cutoff.value, m.cutoff.error, typeOf(m.type)});
        if (const std::optional<SecondMode> second = secondModeOf(others)) {
            s.secondCutoff = second->cutoff;
            s.secondMode = second->type;
            s.secondTiedWith = second->tiedWith;
            setError(f, ComparedFigure::secondCutoff, second->error);
        }
    }
    const fullwave::Te10Impedances& z = solution.te10;
    const std::optional<double> zpi = known(ComparedFigure::powerCurrent, z.powerCurrentRidgeWall);
    const std::optional<double> zvi = known(ComparedFigure::voltageCurrent, z.voltageCurrentRidgeWall);
    const std::optional<double> zpv = known(ComparedFigure::powerVoltage, z.powerVoltage);
    // The impedance set is kept only when all three converged; each one that did not has already
    // added its own warning.
    if (zpi && zvi && zpv) s.impedance = Impedances{*zpi, *zvi, *zpv};
    // The flat-wall figures are optional in the solution. When one is absent, its field stays
    // empty and no warning is added.
    if (z.voltageCurrentFlatWall) s.voltageCurrentFlatWall = known(ComparedFigure::voltageCurrentFlatWall, *z.voltageCurrentFlatWall);
    if (z.powerCurrentFlatWall) s.powerCurrentFlatWall = known(ComparedFigure::powerCurrentFlatWall, *z.powerCurrentFlatWall);
    // The solver's peak power is per unit field and width: P = figure E² a².
    const double fieldWidth = breakdownField * width;  // V
    // The scale multiplies both the value and the error. For example, a field of 3e6 V/m and a
    // width of 0.02 m give 6e4 V, so the scale is 3.6e9.
    s.peakPower = known(ComparedFigure::peakPower, solution.te10Power.peakPowerPerField, fieldWidth * fieldWidth);
    s.ridgePowerShare = known(ComparedFigure::ridgePowerShare, solution.te10Power.ridgeShare);
    const fullwave::Te10Walls& w = solution.te10Walls;
    // The wall integrals are kept only when all four are trusted. Unlike known, this records no
    // error or warning.
    if (trusted(w.housing.circumferential) && trusted(w.housing.longitudinal) && trusted(w.ridges.circumferential) &&
        trusted(w.ridges.longitudinal)) {
        s.wallIntegrals = WallIntegrals{{w.housing.circumferential.value, w.housing.longitudinal.value},
                                        {w.ridges.circumferential.value, w.ridges.longitudinal.value}};
    }
    // The band first, as the check gives it: it decides whether the guide can be used at all.
    if (std::optional<std::string> noBand = noSingleModeBandWarning(s))
        s.warnings.insert(s.warnings.begin(), std::move(*noBand));
    if (std::optional<std::string> slot = slotModeWarning(solution)) s.warnings.push_back(std::move(*slot));
    return f;
}

FullWaveFigures fullWaveFigures(const Guide& guide, double breakdownField, const FullWaveOptions& options) {
    const AtlasSection looked = atlasLookup(guide, breakdownField);
    if (looked.status == AtlasStatus::inside) {
        // An atlas hit needs no solve, so solveOutsideAtlas is not consulted.
        return {FullWaveSource::atlas, std::make_shared<const AtlasSection>(looked)};
    }
    const FullWaveSource none =
        looked.status == AtlasStatus::outside ? FullWaveSource::outsideAtlas : FullWaveSource::notSolved;
    if (!options.solveOutsideAtlas) return {none, nullptr};
    // The guide is checked against default settings before the costly solve.
    requireResolvable(guide, fullwave::Settings{});
    fullwave::Settings settings;
    settings.progress = options.progress;
    // Only the section is kept; the per-figure errors and unconverged flags are dropped.
    AtlasSection solved = solvedFigures(fullwave::solve(guide, settings), guide.width, breakdownField).section;
    // The section carries the lookup's status, outside or not solved, rather than inside.
    solved.status = looked.status;
    return {FullWaveSource::directSolve, std::make_shared<const AtlasSection>(std::move(solved))};
}

}  // namespace ridgecal::detail
