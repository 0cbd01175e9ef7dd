// One node of the atlas solved directly: the solver's modes sorted into
// their symmetry classes (atlas/quantities.h), and the TE10 figures, in the
// file's scale-free units. The builder writes what this returns, by name.
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "api/boundary.h"
#include "atlas/pair.h"
#include "fullwave/mode_solver.h"
#include "ridgecal/atlas.h"

namespace ridgecal {
namespace {

using atlas::Quantity;
using fullwave::Estimate;

constexpr double nodeWidth = 1.0;  // m: at a width of 1 m a cutoff in Hz is the cutoff × a in Hz·m
constexpr Estimate none{std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()};

// Whether a mode belongs to a class, by its parities (a single ridge's modes
// have horizontal parity 0, and no TE01 or TE11 class).
bool inClass(const fullwave::Mode& m, atlas::SymmetryClass c, bool single) {
    const int even = single ? 0 : 1;
    switch (c) {
        case atlas::SymmetryClass::te10: return m.te10Family && m.horizontalParity == even;
        case atlas::SymmetryClass::te20: return !m.te10Family && m.horizontalParity == even;
        case atlas::SymmetryClass::te01: return !single && !m.te10Family && m.horizontalParity == -1;
        case atlas::SymmetryClass::te11: break;
    }
    return !single && m.te10Family && m.horizontalParity == -1;
}

// The class's modes other than TE10, ascending.
std::vector<const fullwave::Mode*> classModes(const fullwave::Solution& s, atlas::SymmetryClass c, bool single) {
    std::vector<const fullwave::Mode*> out;
    for (const fullwave::Mode& m : s.modes)
        if (m.type != fullwave::ModeType::te10 && inClass(m, c, single)) out.push_back(&m);
    return out;
}

}  // namespace

std::vector<AtlasNodeFigure> solveAtlasNode(RidgeType ridges, double heightWidth, double ridgeWidthWidth,
                                            double gapHeight, int modes, double tolerance) {
    Guide g;
    g.width = nodeWidth;
    g.height = heightWidth * nodeWidth;
    g.ridgeWidth = ridgeWidthWidth * nodeWidth;
    g.ridgeGap = gapHeight * g.height;
    g.ridges = ridges;
    validate(g);
    fullwave::Settings settings;
    settings.modes = modes;
    settings.tolerance = tolerance;
    const fullwave::Solution s = fullwave::solve(g, settings);
    const bool single = ridges == RidgeType::singleRidge;

    std::array<Estimate, atlas::quantityCount> f;
    f.fill(none);
    const auto set = [&f](Quantity q, Estimate e) { f[static_cast<std::size_t>(q)] = e; };
    for (const fullwave::Mode& m : s.modes)
        if (m.type == fullwave::ModeType::te10) {
            set(Quantity::te10Cutoff, m.cutoff);
            break;
        }
    for (const atlas::Candidate& c : atlas::candidates) {
        const std::vector<const fullwave::Mode*> in = classModes(s, c.symmetryClass, single);
        if (!in.empty()) {
            set(c.cutoff, in[0]->cutoff);
            set(c.heightShare, {in[0]->heightShare, 0.0});  // no estimate: it only types the mode
        }
        if (in.size() > 1) set(c.partner, in[1]->cutoff);
    }
    set(Quantity::zPv, s.te10.powerVoltage);
    set(Quantity::zVi, s.te10.voltageCurrentRidgeWall);
    set(Quantity::zPi, s.te10.powerCurrentRidgeWall);
    if (s.te10.voltageCurrentFlatWall) set(Quantity::zViFlat, *s.te10.voltageCurrentFlatWall);
    if (s.te10.powerCurrentFlatWall) set(Quantity::zPiFlat, *s.te10.powerCurrentFlatWall);
    set(Quantity::peakPower, s.te10Power.peakPowerPerField);  // P / (E² a²) with a = 1 m
    set(Quantity::ridgePowerShare, s.te10Power.ridgeShare);
    set(Quantity::housingCircumferential, s.te10Walls.housing.circumferential);
    set(Quantity::housingLongitudinal, s.te10Walls.housing.longitudinal);
    set(Quantity::ridgesCircumferential, s.te10Walls.ridges.circumferential);
    set(Quantity::ridgesLongitudinal, s.te10Walls.ridges.longitudinal);

    std::vector<AtlasNodeFigure> out;
    for (std::size_t q = 0; q < atlas::quantityCount; ++q) {
        if (!std::isfinite(f[q].value) && !std::isnan(f[q].value))
            throw std::runtime_error("the solver gave an infinite " + std::string(atlas::quantities[q].name));
        out.push_back({std::string(atlas::quantities[q].name), f[q].value, f[q].error});
    }
    return out;
}

}  // namespace ridgecal
