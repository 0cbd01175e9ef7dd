#include "fullwave/refinement.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "fullwave/classify.h"
#include "fullwave/constants.h"
#include "fullwave/impedance.h"
#include "fullwave/mesh.h"
#include "fullwave/q2_space.h"
#include "fullwave/richardson.h"
#include "fullwave/validation.h"

// Caps. Before anything is solved, the third mesh of the sequence must fit
// under Settings::maxUnknowns, else the guide is refused with an Error naming
// its smallest feature (a tiny gap asks for a fine mesh everywhere along it).
// Once three meshes are solved every figure has an estimate; from then on a
// mesh that would pass the unknown cap or the time limit is not started (and
// one that runs past the time limit is dropped), and the result of the last
// three meshes is returned with its estimated errors, which then exceed the
// tolerance. Running out of time before the third mesh is an Error.

namespace ridgecal::fullwave {

namespace {

using Clock = std::chrono::steady_clock;

// Unknowns of the coarsest mesh per class, at least: enough for the Lanczos
// basis of the modes sought and for the fields of the lowest modes to be
// roughly resolved, so that the three meshes are in the asymptotic range.
int minCoarseUnknowns(int modes) {
    return 150 + 25 * modes;
}

// Cost of a mesh grows about like unknowns^costExponent (sparse factorization
// in 2D); used to predict whether the next mesh fits in the time left.
constexpr double costExponent = 1.5;

// Longest sequence of meshes: each has four times the unknowns of the one
// before, so the cap on unknowns always ends the sequence first.
constexpr int maxMeshes = 16;

// Levels beyond this for the coarsest mesh mean the plan is degenerate.
constexpr int maxCoarsestLevel = 64;

std::string formatted(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

double largestClassUnknowns(const MeshPlan& plan, const Domain& domain, const std::vector<SymmetryClass>& classes,
                            int level) {
    double largest = 0.0;
    for (const SymmetryClass& symmetry : classes)
        largest = std::max(largest, countUnknowns(plan, domain, symmetry, level));
    return largest;
}

double smallestClassUnknowns(const MeshPlan& plan, const Domain& domain, const std::vector<SymmetryClass>& classes,
                             int level) {
    double smallest = countUnknowns(plan, domain, classes.front(), level);
    for (const SymmetryClass& symmetry : classes)
        smallest = std::min(smallest, countUnknowns(plan, domain, symmetry, level));
    return smallest;
}

// A feature shorter than this share of the longest stretch of the solved
// region is named as the cause when the meshes do not fit under the cap.
constexpr double smallFeatureShare = 0.05;

// Why the third mesh does not fit under the cap, in the words of the input:
// the smallest feature if it is small, else the cap itself.
std::string refusal(const Geometry& g, const Domain& d, std::size_t cap, double needed) {
    const std::string atCap = " is too small for the mesh at the cap of " + std::to_string(cap) + " unknowns";
    if (!d.hasRidge()) {
        const double aspect = std::min(g.height / g.width, g.width / g.height);
        if (aspect < smallFeatureShare) return "height-to-width ratio " + formatted("%g", aspect) + atCap;
    } else {
        const double sideGap = d.xCorner;
        const double ridgeHalf = d.xSym - d.xCorner;
        const double ridgeHeight = d.yCorner;
        const double gapHalf = d.yTop - d.yCorner;
        const double shortest = std::min({sideGap, ridgeHalf, ridgeHeight, gapHalf});
        const double longest = std::max({sideGap, ridgeHalf, ridgeHeight, gapHalf});
        if (shortest < smallFeatureShare * longest) {
            if (shortest == gapHalf) return "ridge gap " + formatted("%g", g.ridgeGap / g.height) + " of the height" + atCap;
            if (shortest == ridgeHeight)
                return "ridge height " + formatted("%g", (g.height - g.ridgeGap) / g.height) + " of the height (b - d)" +
                       atCap;
            if (shortest == ridgeHalf) return "ridge width " + formatted("%g", g.ridgeWidth / g.width) + " of the width" + atCap;
            return "side gap " + formatted("%g", (g.width - g.ridgeWidth) / g.width) + " of the width (a - s)" + atCap;
        }
    }
    return "the cap of " + std::to_string(cap) + " unknowns is below the " + formatted("%.0f", needed) +
           " that the third mesh of an error estimate needs";
}

// Every figure on one mesh.
struct MeshFigures {
    std::vector<std::vector<double>> cutoffs;  // [class][mode], Hz
    Te10ImpedanceValues impedances;
    double unknowns = 0.0;                     // all classes
};

double cutoffFrequency(double kc2) {
    return speedOfLight * std::sqrt(kc2) / (2.0 * pi);  // fc = c kc / (2 pi), Hz
}

Estimate extrapolated(const std::vector<MeshFigures>& history, auto figure) {
    const std::size_t n = history.size();
    return extrapolate(figure(history[n - 3]), figure(history[n - 2]), figure(history[n - 1]), refinementRatio);
}

struct RankedMode {
    Estimate cutoff;
    ModeSource source;
};

// All modes of all classes with their estimates, ascending.
std::vector<RankedMode> rankModes(const std::vector<MeshFigures>& history) {
    std::vector<RankedMode> ranked;
    const std::vector<std::vector<double>>& last = history.back().cutoffs;
    for (std::size_t c = 0; c < last.size(); ++c)
        for (std::size_t k = 0; k < last[c].size(); ++k) {
            const Estimate cutoff = extrapolated(history, [&](const MeshFigures& m) { return m.cutoffs[c][k]; });
            ranked.push_back({cutoff, {static_cast<int>(c), static_cast<int>(k)}});
        }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const RankedMode& p, const RankedMode& q) { return p.cutoff.value < q.cutoff.value; });
    return ranked;
}

bool withinTolerance(const Estimate& figure, double tolerance) {
    return figure.error <= tolerance * std::abs(figure.value);
}

Te10Impedances impedanceEstimates(const std::vector<MeshFigures>& history, bool flatWall) {
    Te10Impedances z;
    z.powerVoltage = extrapolated(history, [](const MeshFigures& m) { return m.impedances.powerVoltage; });
    z.voltageCurrentRidgeWall =
        extrapolated(history, [](const MeshFigures& m) { return m.impedances.voltageCurrentRidgeWall; });
    z.powerCurrentRidgeWall =
        extrapolated(history, [](const MeshFigures& m) { return m.impedances.powerCurrentRidgeWall; });
    if (flatWall) {
        z.voltageCurrentFlatWall =
            extrapolated(history, [](const MeshFigures& m) { return m.impedances.voltageCurrentFlatWall; });
        z.powerCurrentFlatWall =
            extrapolated(history, [](const MeshFigures& m) { return m.impedances.powerCurrentFlatWall; });
    }
    return z;
}

// Every reported cutoff and every impedance within the tolerance.
bool converged(const std::vector<MeshFigures>& history, int modes, bool flatWall, double tolerance) {
    const std::vector<RankedMode> ranked = rankModes(history);
    for (int k = 0; k < modes; ++k)
        if (!withinTolerance(ranked[static_cast<std::size_t>(k)].cutoff, tolerance)) return false;
    const Te10Impedances z = impedanceEstimates(history, flatWall);
    for (const Estimate& figure : {z.powerVoltage, z.voltageCurrentRidgeWall, z.powerCurrentRidgeWall})
        if (!withinTolerance(figure, tolerance)) return false;
    if (flatWall && !(withinTolerance(*z.voltageCurrentFlatWall, tolerance) &&
                      withinTolerance(*z.powerCurrentFlatWall, tolerance)))
        return false;
    return true;
}

// Share of the work done, counting each mesh by its unknowns^costExponent
// (four times the unknowns per mesh) and planning at least the three meshes of
// the first estimate.
class ProgressReport {
public:
    explicit ProgressReport(const Settings& settings) : callback_(settings.progress) {}

    void classDone(int meshIndex, double classShare, const std::string& stage) const {
        if (!callback_) return;
        const int planned = std::max(meshesForEstimate, meshIndex + 1);
        double total = 0.0;
        double done = 0.0;
        for (int k = 0; k < planned; ++k) {
            const double weight = std::pow(4.0, costExponent * k);
            total += weight;
            if (k < meshIndex) done += weight;
            if (k == meshIndex) done += weight * classShare;
        }
        callback_(std::min(done / total, 1.0), stage);
    }
    void finished() const {
        if (callback_) callback_(1.0, "done");
    }

private:
    std::function<void(double, std::string_view)> callback_;
};

}  // namespace

SolvedGuide solveGuide(const Geometry& geometry, const Settings& settings) {
    validateGeometry(geometry);
    validateSettings(settings);
    const Clock::time_point start = Clock::now();
    const auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };

    SolvedGuide guide;
    guide.domain = fundamentalDomain(geometry);
    const Domain& domain = guide.domain;
    const MeshPlan plan = planMesh(domain);
    const std::vector<SymmetryClass> classes = symmetryClasses(domain);
    const double scale = (pi / geometry.width) * (pi / geometry.width);  // kc^2 of the empty guide's TE10, 1/m^2
    const double cap = static_cast<double>(settings.maxUnknowns);

    int coarsest = 1;
    while (coarsest < maxCoarsestLevel &&
           smallestClassUnknowns(plan, domain, classes, coarsest) < minCoarseUnknowns(settings.modes))
        ++coarsest;
    const int thirdLevel = coarsest * refinementRatio * refinementRatio;
    const double thirdUnknowns = largestClassUnknowns(plan, domain, classes, thirdLevel);
    if (thirdUnknowns > cap) throw Error(refusal(geometry, domain, settings.maxUnknowns, thirdUnknowns));

    ProgressReport progress(settings);
    std::vector<MeshFigures> history;
    std::vector<ClassSolution> finest;
    double lastMeshSeconds = 0.0;
    int level = coarsest;
    for (int mesh = 0; mesh < maxMeshes; ++mesh, level *= refinementRatio) {
        const bool estimated = static_cast<int>(history.size()) >= meshesForEstimate;
        double unknowns = 0.0;
        for (const SymmetryClass& symmetry : classes) unknowns += countUnknowns(plan, domain, symmetry, level);
        if (largestClassUnknowns(plan, domain, classes, level) > cap) break;  // only once estimated, see above
        if (mesh > 0) {
            const double growth = std::pow(unknowns / history.back().unknowns, costExponent);
            if (elapsed() + lastMeshSeconds * growth > settings.timeLimit) {
                if (estimated) break;
                throw Error("the time limit of " + formatted("%g", settings.timeLimit) +
                            " s would be passed before three meshes are solved (" + std::to_string(mesh) +
                            " solved)");
            }
        }

        const double meshStart = elapsed();
        const TensorMesh tensorMesh = buildMesh(plan, level);
        MeshFigures figures;
        figures.unknowns = unknowns;
        std::vector<ClassSolution> solutions;
        bool outOfTime = false;
        for (std::size_t c = 0; c < classes.size(); ++c) {
            solutions.push_back(solveClass(domain, classes[c], tensorMesh, settings.modes, scale));
            std::vector<double> cutoffs;
            for (double kc2 : solutions.back().cutoffWavenumber2) cutoffs.push_back(cutoffFrequency(kc2));
            figures.cutoffs.push_back(std::move(cutoffs));
            progress.classDone(mesh, static_cast<double>(c + 1) / static_cast<double>(classes.size()),
                               "mesh " + std::to_string(mesh + 1) + ", class " + std::to_string(c + 1) + " of " +
                                   std::to_string(classes.size()));
            if (elapsed() > settings.timeLimit) {
                outOfTime = true;
                break;
            }
        }
        if (outOfTime) {
            if (estimated) break;
            throw Error("the time limit of " + formatted("%g", settings.timeLimit) + " s was reached on mesh " +
                        std::to_string(mesh + 1) + " of the three needed for an error estimate");
        }
        figures.impedances = te10Impedances(te10Measures(solutions.front()), domain);
        history.push_back(std::move(figures));
        finest = std::move(solutions);
        lastMeshSeconds = elapsed() - meshStart;

        if (static_cast<int>(history.size()) >= meshesForEstimate &&
            converged(history, settings.modes, !domain.quarter, settings.tolerance))
            break;
    }

    if (static_cast<int>(history.size()) < meshesForEstimate)
        throw Error("fewer than three meshes were solved: no error estimate");  // unreachable by the checks above
    const std::vector<RankedMode> ranked = rankModes(history);
    Solution& solution = guide.solution;
    for (int k = 0; k < settings.modes; ++k) {
        const RankedMode& r = ranked[static_cast<std::size_t>(k)];
        const ClassSolution& owner = finest[static_cast<std::size_t>(r.source.symmetryClass)];
        Mode mode;
        mode.cutoff = r.cutoff;
        mode.te10Family = owner.symmetry.hzOddX;
        mode.horizontalParity = owner.symmetry.yParity;
        mode.heightShare = owner.heightShare[static_cast<std::size_t>(r.source.column)];
        solution.modes.push_back(mode);
        guide.sources.push_back(r.source);
    }
    labelModes(solution.modes);
    solution.te10 = impedanceEstimates(history, !domain.quarter);
    for (const ClassSolution& c : finest) solution.unknowns += static_cast<std::size_t>(c.space.unknowns);
    solution.refinements = static_cast<int>(history.size());
    guide.finest = std::move(finest);
    progress.finished();
    return guide;
}

}  // namespace ridgecal::fullwave
