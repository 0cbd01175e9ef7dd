// A direct solve's modes and TE10 figures in the atlas's form, and the full
// wave's figures of a guide: interpolated in the atlas, else solved directly.
#include "api/full_wave_figures.h"

#include <vector>

#include "api/second_mode.h"

namespace ridgecal::detail {
namespace {

void setError(SolvedFigures& f, ComparedFigure figure, double error) {
    f.errors[static_cast<std::size_t>(figure)] = error;
}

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

const fullwave::Mode* te10Of(const fullwave::Solution& solution) {
    for (const fullwave::Mode& mode : solution.modes)
        if (mode.type == fullwave::ModeType::te10) return &mode;
    return nullptr;
}

SolvedFigures solvedFigures(const fullwave::Solution& solution, double width, double breakdownField) {
    SolvedFigures f;
    AtlasSection& s = f.section;
    s.status = AtlasStatus::inside;
    const fullwave::Mode* te10 = te10Of(solution);
    if (te10 != nullptr) {
        s.te10Cutoff = te10->cutoff.value;
        setError(f, ComparedFigure::te10Cutoff, te10->cutoff.error);
        std::vector<ModeCandidate> others;
        for (const fullwave::Mode& m : solution.modes)
            if (&m != te10) others.push_back({m.cutoff.value, m.cutoff.error, typeOf(m.type)});
        if (const std::optional<SecondMode> second = secondModeOf(others)) {
            s.secondCutoff = second->cutoff;
            s.secondMode = second->type;
            s.secondTiedWith = second->tiedWith;
            setError(f, ComparedFigure::secondCutoff, second->error);
        }
    }
    const fullwave::Te10Impedances& z = solution.te10;
    s.impedance = Impedances{z.powerCurrentRidgeWall.value, z.voltageCurrentRidgeWall.value, z.powerVoltage.value};
    setError(f, ComparedFigure::powerVoltage, z.powerVoltage.error);
    setError(f, ComparedFigure::voltageCurrent, z.voltageCurrentRidgeWall.error);
    setError(f, ComparedFigure::powerCurrent, z.powerCurrentRidgeWall.error);
    if (z.voltageCurrentFlatWall) {
        s.voltageCurrentFlatWall = z.voltageCurrentFlatWall->value;
        setError(f, ComparedFigure::voltageCurrentFlatWall, z.voltageCurrentFlatWall->error);
    }
    if (z.powerCurrentFlatWall) {
        s.powerCurrentFlatWall = z.powerCurrentFlatWall->value;
        setError(f, ComparedFigure::powerCurrentFlatWall, z.powerCurrentFlatWall->error);
    }
    // The solver's peak power is per unit field and width: P = figure E² a².
    const double fieldWidth = breakdownField * width;  // V
    const fullwave::Te10Power& power = solution.te10Power;
    s.peakPower = power.peakPowerPerField.value * fieldWidth * fieldWidth;
    setError(f, ComparedFigure::peakPower, power.peakPowerPerField.error * fieldWidth * fieldWidth);
    s.ridgePowerShare = power.ridgeShare.value;
    setError(f, ComparedFigure::ridgePowerShare, power.ridgeShare.error);
    const fullwave::Te10Walls& w = solution.te10Walls;
    s.wallIntegrals = WallIntegrals{{w.housing.circumferential.value, w.housing.longitudinal.value},
                                    {w.ridges.circumferential.value, w.ridges.longitudinal.value}};
    return f;
}

FullWaveFigures fullWaveFigures(const Guide& guide, double breakdownField, const FullWaveOptions& options) {
    const AtlasSection looked = atlasLookup(guide, breakdownField);
    if (looked.status == AtlasStatus::inside) {
        return {FullWaveSource::atlas, std::make_shared<const AtlasSection>(looked)};
    }
    const FullWaveSource none =
        looked.status == AtlasStatus::outside ? FullWaveSource::outsideAtlas : FullWaveSource::notSolved;
    if (!options.solveOutsideAtlas) return {none, nullptr};
    fullwave::Settings settings;
    settings.progress = options.progress;
    AtlasSection solved = solvedFigures(fullwave::solve(guide, settings), guide.width, breakdownField).section;
    solved.status = looked.status;
    return {FullWaveSource::directSolve, std::make_shared<const AtlasSection>(std::move(solved))};
}

}  // namespace ridgecal::detail
