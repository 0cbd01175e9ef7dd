#include "fullwave/refinement.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

#include "fullwave/classify.h"
#include "fullwave/constants.h"
#include "fullwave/deadline.h"
#include "fullwave/elimination_order.h"
#include "ridgecal/message_number.h"
#include "fullwave/impedance.h"
#include "fullwave/mesh.h"
#include "fullwave/mesh_sequence.h"
#include "fullwave/mode_counts.h"
#include "fullwave/mode_matching.h"
#include "fullwave/progress.h"
#include "fullwave/peak_power.h"
#include "fullwave/q2_space.h"
#include "fullwave/resolvable.h"
#include "fullwave/richardson.h"
#include "fullwave/validation.h"
#include "fullwave/wall_integrals.h"

namespace ridgecal::fullwave {

namespace {

// Cutoff frequency fc = c kc / (2 pi), Hz, from kc^2 in 1/unit^2 and the unit in m.
double cutoffFrequency(double kc2, double unit) {
    return speedOfLight * std::sqrt(kc2) / unit / (2.0 * pi);
}

// The guide in units of its width.
Geometry inWidths(const Geometry& g) {
    return {.width = 1.0,
            .height = g.height / g.width,
            .ridgeGap = g.ridgeGap / g.width,
            .ridgeWidth = g.ridgeWidth / g.width,
            .ridges = g.ridges};
}

std::string timeLimitText(const Settings& settings) {
    return "the time limit of " + messageNumber(settings.timeLimit) + " s";
}

// The reported modes: the lowest of all classes, with class, share and label.
void reportModes(const std::vector<RankedMode>& ranked, int count, SolvedGuide& guide) {
    for (int k = 0; k < count; ++k) {
        const RankedMode& r = ranked[static_cast<std::size_t>(k)];
        const std::size_t c = static_cast<std::size_t>(r.source.symmetryClass);
        const ClassSolution& owner = guide.finest[c];
        // Ranked by track; the fields of the finest mesh by column.
        const int column = guide.columnOfTrack[c][static_cast<std::size_t>(r.source.column)];
        const ModeSource source{r.source.symmetryClass, column};
        Mode mode;
        mode.cutoff = r.cutoff;
        mode.te10Family = owner.symmetry.hzOddX;
        mode.horizontalParity = owner.symmetry.yParity;
        mode.heightShare = owner.heightShare[static_cast<std::size_t>(source.column)];
        guide.solution.modes.push_back(mode);
        guide.sources.push_back(source);
    }
    labelModes(guide.solution.modes);
}

// The refinement loop. With `narrow`, the meshes after the first solve only
// the modes each class may need (mode_counts.h); then an empty result says
// that a guard ranked among the reported modes, and the guide must be solved
// again without narrowing.
std::optional<SolvedGuide> refine(const Geometry& geometry, const Settings& settings, const Deadline& deadline,
                                  bool narrow) {
    SolvedGuide guide;
    guide.unit = geometry.width;
    guide.domain = fundamentalDomain(inWidths(geometry));
    const Domain& domain = guide.domain;
    const MeshPlan plan = planMesh(domain);
    const std::vector<SymmetryClass> classes = symmetryClasses(domain);
    const int classCount = static_cast<int>(classes.size());
    const double scale = pi * pi;  // kc^2 of the empty guide's TE10, 1/width^2
    const double cap = static_cast<double>(settings.maxUnknowns);

    if (const std::optional<Unresolvable> refused = unresolvable(geometry, settings)) throw Error(refused->reason);
    const int coarsest = coarsestLevel(plan, domain, classes, settings.modes);

    const ProgressReport progress(settings, coarsest);
    std::vector<MeshFigures> history;
    std::vector<int> counts(classes.size(), settings.modes);
    int level = coarsest;
    int mesh = 0;
    int symmetryClass = 0;
    FeMatrices storage;  // every class of every mesh is assembled into it
    try {
        // The meshes solved depend only on the guide, the tolerance and the
        // cap on unknowns: the same result on any machine at any load.
        for (; mesh < maxMeshes; ++mesh, level = nextLevel(level)) {
            if (largestClassUnknowns(plan, domain, classes, level) > cap) break;  // estimated: see the check above
            symmetryClass = 0;
            deadline.check();

            // Mesh, assemble and solve every class on this level; follow each
            // mode from the previous mesh by its field (mode_matching.h).
            const MeshNodes nodes = orderedNodes(buildMesh(plan, level), domain);
            MeshFigures figures;
            figures.level = level;
            std::vector<ClassSolution> solutions;
            std::vector<std::vector<int>> columnOfTrack;
            for (symmetryClass = 0; symmetryClass < classCount; ++symmetryClass) {
                const std::size_t c = static_cast<std::size_t>(symmetryClass);
                solutions.push_back(solveClass(nodes, classes[c], counts[c], scale, deadline, storage));
                const ClassSolution& solved = solutions.back();
                std::vector<int> columns(solved.cutoffWavenumber2.size());
                for (std::size_t t = 0; t < columns.size(); ++t) columns[t] = static_cast<int>(t);
                if (!guide.finest.empty())
                    columns = followModes(guide.columnOfTrack[c], modeOverlaps(guide.finest[c], solved));
                std::vector<double> cutoffs;
                cutoffs.reserve(columns.size());
                for (int column : columns)
                    cutoffs.push_back(
                        cutoffFrequency(solved.cutoffWavenumber2[static_cast<std::size_t>(column)], guide.unit));
                figures.cutoffs.push_back(std::move(cutoffs));
                columnOfTrack.push_back(std::move(columns));
                progress.classSolved(mesh, symmetryClass, classCount);
                deadline.check();
            }
            for (const SymmetryClass& symmetry : classes)
                figures.unknowns += countUnknowns(plan, domain, symmetry, level);
            const ClassSolution& te10Class = solutions.front();
            const Te10Measures te10 = te10Measures(te10Class, te10Column(te10Class.heightShare), domain);
            figures.impedances = te10Impedances(te10, domain);
            figures.power = te10Power(te10, domain);
            figures.walls = te10WallValues(solutions.front(), domain);
            history.push_back(std::move(figures));
            guide.finest = std::move(solutions);
            guide.columnOfTrack = std::move(columnOfTrack);
            if (narrow && history.size() == 1) {
                counts = modesPerClass(history.front().cutoffs, settings.modes);
                for (std::size_t c = 0; c < classes.size(); ++c) {
                    keepLowestModes(guide.finest[c], counts[c]);
                    guide.columnOfTrack[c].resize(static_cast<std::size_t>(counts[c]));
                }
            }

            // Estimate the error; stop when every figure is within the tolerance.
            if (static_cast<int>(history.size()) >= meshesForEstimate &&
                converged(history, settings.modes, !domain.quarter, settings.tolerance))
                break;
        }
    } catch (const TimeLimitReached&) {
        throw Error(timeLimitText(settings) + " was reached on mesh " + std::to_string(mesh + 1) +
                    ", symmetry class " + std::to_string(symmetryClass + 1) + " of " +
                    std::to_string(classCount) +
                    ": a last guard against a machine far slower than expected; the work is bounded by the cap of " +
                    std::to_string(settings.maxUnknowns) + " unknowns, and a longer limit gives the result");
    }
    if (static_cast<int>(history.size()) < meshesForEstimate)  // the checks above make this unreachable
        throw Error("fewer than " + std::to_string(meshesForEstimate) + " meshes were solved: no error estimate");

    const std::vector<RankedMode> ranked = rankModes(history);
    if (narrow && !guardsAboveReported(ranked, counts, settings.modes)) return std::nullopt;
    reportModes(ranked, settings.modes, guide);
    guide.solution.te10 = impedanceEstimates(history, !domain.quarter);
    guide.solution.te10Power = powerEstimates(history);
    guide.solution.te10Walls = wallEstimates(history);
    for (const ClassSolution& c : guide.finest) guide.solution.unknowns += static_cast<std::size_t>(c.space.unknowns);
    guide.solution.refinements = static_cast<int>(history.size());
    progress.finished();
    return guide;
}

}  // namespace

SolvedGuide solveGuide(const Geometry& geometry, const Settings& settings) {
    validateGeometry(geometry);
    validateSettings(settings);
    const Deadline deadline(settings.timeLimit);
    if (std::optional<SolvedGuide> narrowed = refine(geometry, settings, deadline, true)) return std::move(*narrowed);
    // Rare: a mode beyond a class's guard may be among the lowest. The second
    // solve reports no progress of its own (the share must only grow) but
    // its end.
    Settings silent = settings;
    silent.progress = nullptr;
    SolvedGuide guide = *refine(geometry, silent, deadline, false);
    ProgressReport(settings, 1).finished();
    return guide;
}

}  // namespace ridgecal::fullwave
