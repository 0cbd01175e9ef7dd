/*
 * Turns the per-mesh history of figures into value and error estimates by Richardson extrapolation
 * over the last meshesForEstimate meshes, reading one figure at a time through a selector lambda.
 * Modes of every class are ranked by their extrapolated cutoffs. The convergence test checks the
 * lowest cutoffs and each impedance against a relative tolerance.
 */
#include "fullwave/estimates.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "fullwave/richardson.h"

namespace ridgecal::fullwave {

namespace {

// Pairs each of the last meshes' refinement levels with the figure read from it, in mesh order, so
// the history must hold at least meshesForEstimate entries.
Estimate extrapolated(const std::vector<MeshFigures>& history, auto figure) {
    std::array<MeshValue, meshesForEstimate> last;
    const std::size_t first = history.size() - last.size();
    for (std::size_t k = 0; k < last.size(); ++k)
        last[k] = {history[first + k].level, figure(history[first + k])};
    return extrapolate(last);
}

bool withinTolerance(const Estimate& figure, double tolerance) {
    return figure.error <= tolerance * std::abs(figure.value);
}

}  // namespace

std::vector<RankedMode> rankModes(const std::vector<MeshFigures>& history) {
    std::vector<RankedMode> ranked;
    // Classes and tracks are taken from the last mesh, and the lambda indexes every earlier mesh
    // with the same [class][track] pair.
    const std::vector<std::vector<double>>& last = history.back().cutoffs;
    for (std::size_t c = 0; c < last.size(); ++c)
        for (std::size_t k = 0; k < last[c].size(); ++k) {
            const Estimate cutoff = extrapolated(history, [&](const MeshFigures& m) { return m.cutoffs[c][k]; });
            ranked.push_back({cutoff, {static_cast<int>(c), static_cast<int>(k)}});
        }
    // Equal cutoffs keep their class-then-track order, so ties rank the same way on every run.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const RankedMode& p, const RankedMode& q) { return p.cutoff.value < q.cutoff.value; });
    return ranked;
}

Te10Impedances impedanceEstimates(const std::vector<MeshFigures>& history, bool flatWall) {
    Te10Impedances z;
    z.powerVoltage = extrapolated(history, [](const MeshFigures& m) { return m.impedances.powerVoltage; });
    z.voltageCurrentRidgeWall =
        extrapolated(history, [](const MeshFigures& m) { return m.impedances.voltageCurrentRidgeWall; });
    z.powerCurrentRidgeWall =
        extrapolated(history, [](const MeshFigures& m) { return m.impedances.powerCurrentRidgeWall; });
    // The flat-wall pair is left unset unless asked for, and converged dereferences it only under
    // the same flag.
    if (flatWall) {
        z.voltageCurrentFlatWall =
            extrapolated(history, [](const MeshFigures& m) { return m.impedances.voltageCurrentFlatWall; });
        z.powerCurrentFlatWall =
            extrapolated(history, [](const MeshFigures& m) { return m.impedances.powerCurrentFlatWall; });
    }
    return z;
}

Te10Power powerEstimates(const std::vector<MeshFigures>& history) {
    Te10Power power;
    power.peakPowerPerField = extrapolated(history, [](const MeshFigures& m) { return m.power.peakPowerPerField; });
    power.ridgeShare = extrapolated(history, [](const MeshFigures& m) { return m.power.ridgeShare; });
    return power;
}

Te10Walls wallEstimates(const std::vector<MeshFigures>& history) {
    // Extrapolates both integrals of the wall set that wallsOf picks, so housing and ridges share
    // one path.
    const auto group = [&](auto wallsOf) {
        return WallIntegrals{
            extrapolated(history, [&](const MeshFigures& m) { return wallsOf(m).circumferential; }),
            extrapolated(history, [&](const MeshFigures& m) { return wallsOf(m).longitudinal; })};
    };
    return {group([](const MeshFigures& m) -> const WallValues& { return m.walls.housing; }),
            group([](const MeshFigures& m) -> const WallValues& { return m.walls.ridges; })};
}

bool converged(const std::vector<MeshFigures>& history, int modes, bool flatWall, double tolerance) {
    const std::vector<RankedMode> ranked = rankModes(history);
    // Needs at least `modes` ranked modes across all classes.
    for (int k = 0; k < modes; ++k)
        if (!withinTolerance(ranked[static_cast<std::size_t>(k)].cutoff, tolerance)) return false;
    const Te10Impedances z = impedanceEstimates(history, flatWall);
    for (const Estimate& figure : {z.powerVoltage, z.voltageCurrentRidgeWall, z.powerCurrentRidgeWall})
        if (!withinTolerance(figure, tolerance)) return false;
    if (flatWall)
        for (const Estimate& figure : {*z.voltageCurrentFlatWall, *z.powerCurrentFlatWall})
            if (!withinTolerance(figure, tolerance)) return false;
    return true;
}

}  // namespace ridgecal::fullwave
