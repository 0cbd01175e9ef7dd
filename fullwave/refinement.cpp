#include "fullwave/refinement.h"

#include <chrono>
#include <cmath>
#include <cstddef>
#include <string>

#include "fullwave/classify.h"
#include "fullwave/constants.h"
#include "fullwave/formatted.h"
#include "fullwave/impedance.h"
#include "fullwave/mesh.h"
#include "fullwave/mesh_sequence.h"
#include "fullwave/progress.h"
#include "fullwave/q2_space.h"
#include "fullwave/validation.h"

namespace ridgecal::fullwave {

namespace {

// Cutoff frequency fc = c kc / (2 pi), Hz, from kc^2 in 1/unit^2 and the unit in m.
double cutoffFrequency(double kc2, double unit) {
    return speedOfLight * std::sqrt(kc2) / unit / (2.0 * pi);
}

// The guide in units of its width.
Geometry inWidths(const Geometry& g) {
    return {1.0, g.height / g.width, g.ridgeWidth / g.width, g.ridgeGap / g.width, g.ridges};
}

// Wall-clock seconds since the solve started.
class Stopwatch {
public:
    double seconds() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start_ = Clock::now();
};

std::string timeLimitText(const Settings& settings) {
    return "the time limit of " + formatted("%g", settings.timeLimit) + " s";
}

// The reported modes: the lowest of all classes, with class, share and label.
void reportModes(const std::vector<RankedMode>& ranked, int count, SolvedGuide& guide) {
    for (int k = 0; k < count; ++k) {
        const RankedMode& r = ranked[static_cast<std::size_t>(k)];
        const ClassSolution& owner = guide.finest[static_cast<std::size_t>(r.source.symmetryClass)];
        Mode mode;
        mode.cutoff = r.cutoff;
        mode.te10Family = owner.symmetry.hzOddX;
        mode.horizontalParity = owner.symmetry.yParity;
        mode.heightShare = owner.heightShare[static_cast<std::size_t>(r.source.column)];
        guide.solution.modes.push_back(mode);
        guide.sources.push_back(r.source);
    }
    labelModes(guide.solution.modes);
}

}  // namespace

SolvedGuide solveGuide(const Geometry& geometry, const Settings& settings) {
    validateGeometry(geometry);
    validateSettings(settings);
    const Stopwatch clock;

    SolvedGuide guide;
    guide.unit = geometry.width;
    guide.domain = fundamentalDomain(inWidths(geometry));
    const Domain& domain = guide.domain;
    const MeshPlan plan = planMesh(domain);
    const std::vector<SymmetryClass> classes = symmetryClasses(domain);
    const int classCount = static_cast<int>(classes.size());
    const double scale = pi * pi;  // kc^2 of the empty guide's TE10, 1/width^2
    const double cap = static_cast<double>(settings.maxUnknowns);

    const int coarsest = coarsestLevel(plan, domain, classes, settings.modes);
    const int thirdLevel = coarsest * refinementRatio * refinementRatio;
    const double thirdUnknowns = largestClassUnknowns(plan, domain, classes, thirdLevel);
    if (thirdUnknowns > cap) throw Error(refusal(geometry, domain, settings.maxUnknowns, thirdUnknowns));

    const ProgressReport progress(settings);
    std::vector<MeshFigures> history;
    double lastMeshSeconds = 0.0;
    int level = coarsest;
    for (int mesh = 0; mesh < maxMeshes; ++mesh, level *= refinementRatio) {
        const bool estimated = static_cast<int>(history.size()) >= meshesForEstimate;
        if (largestClassUnknowns(plan, domain, classes, level) > cap) break;  // estimated: see the check above
        MeshFigures figures;
        for (const SymmetryClass& symmetry : classes) figures.unknowns += countUnknowns(plan, domain, symmetry, level);
        if (mesh > 0) {
            const double predicted = lastMeshSeconds * std::pow(figures.unknowns / history.back().unknowns, costExponent);
            if (clock.seconds() + predicted > settings.timeLimit) {
                if (estimated) break;
                throw Error(timeLimitText(settings) + " would be passed before three meshes are solved (" +
                            std::to_string(mesh) + " solved)");
            }
        }

        // Mesh, assemble and solve every class on this level.
        const double meshStart = clock.seconds();
        const TensorMesh tensorMesh = buildMesh(plan, level);
        std::vector<ClassSolution> solutions;
        for (int c = 0; c < classCount; ++c) {
            solutions.push_back(
                solveClass(domain, classes[static_cast<std::size_t>(c)], tensorMesh, settings.modes, scale));
            std::vector<double> cutoffs;
            for (double kc2 : solutions.back().cutoffWavenumber2) cutoffs.push_back(cutoffFrequency(kc2, guide.unit));
            figures.cutoffs.push_back(std::move(cutoffs));
            progress.classSolved(mesh, c, classCount);
            if (clock.seconds() > settings.timeLimit) break;
        }
        if (static_cast<int>(solutions.size()) < classCount) {
            if (estimated) break;
            throw Error(timeLimitText(settings) + " was reached on mesh " + std::to_string(mesh + 1) +
                        " of the three needed for an error estimate");
        }
        figures.impedances = te10Impedances(te10Measures(solutions.front()), domain);
        history.push_back(std::move(figures));
        guide.finest = std::move(solutions);
        lastMeshSeconds = clock.seconds() - meshStart;

        // Estimate the error; stop when every figure is within the tolerance.
        if (static_cast<int>(history.size()) >= meshesForEstimate &&
            converged(history, settings.modes, !domain.quarter, settings.tolerance))
            break;
    }
    if (static_cast<int>(history.size()) < meshesForEstimate)  // the checks above make this unreachable
        throw Error("fewer than three meshes were solved: no error estimate");

    reportModes(rankModes(history), settings.modes, guide);
    guide.solution.te10 = impedanceEstimates(history, !domain.quarter);
    for (const ClassSolution& c : guide.finest) guide.solution.unknowns += static_cast<std::size_t>(c.space.unknowns);
    guide.solution.refinements = static_cast<int>(history.size());
    progress.finished();
    return guide;
}

}  // namespace ridgecal::fullwave
