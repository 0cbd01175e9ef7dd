#include "fullwave/wall_integrals.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "fullwave/q2_field.h"

namespace ridgecal::fullwave {

namespace {

enum class Group { housing, ridges };

// One piece of a component of X: from `start` at `from` to `end` at `to`,
// quadratic, flat at the end that is the ridge corner's line (or at `to`
// without a ridge).
struct Ramp {
    double from = 0.0;
    double to = 0.0;
    double start = 0.0;
    double end = 0.0;
    bool flatAtStart = false;

    // dX/ds, the position s within [from, to].
    double slope(double s) const {
        const double length = to - from;
        const double t = (s - from) / length;
        return 2.0 * (end - start) * (flatAtStart ? t : 1.0 - t) / length;
    }
};

// A component of X along one axis: one ramp, or two meeting flat at the corner line.
struct AxisField {
    std::vector<Ramp> ramps;

    double slope(double s) const {
        for (const Ramp& ramp : ramps)
            if (s <= ramp.to) return ramp.slope(s);
        return ramps.back().slope(s);
    }
};

// X1 along x: X.n = -X1 on the side wall x = 0, +X1 on the ridge's side
// x = xCorner; 0 on the symmetry plane x = a/2.
AxisField fieldAlongX(const Domain& d, Group group) {
    const double sideWall = group == Group::housing ? -1.0 : 0.0;
    if (!d.hasRidge()) return {{{0.0, d.xSym, sideWall, 0.0, false}}};
    const double ridgeSide = group == Group::ridges ? 1.0 : 0.0;
    return {{{0.0, d.xCorner, sideWall, ridgeSide, false}, {d.xCorner, d.xSym, ridgeSide, 0.0, true}}};
}

// X2 along y: X.n = -X2 on the broad wall y = 0 and on the ridge face
// y = yCorner; +X2 on the single ridge's flat wall y = yTop, 0 on the double
// ridge's symmetry plane there.
AxisField fieldAlongY(const Domain& d, Group group) {
    const bool housing = group == Group::housing;
    const double broadWall = housing ? -1.0 : 0.0;
    const double top = housing && !d.quarter ? 1.0 : 0.0;
    if (!d.hasRidge()) return {{{0.0, d.yTop, broadWall, top, false}}};
    const double ridgeFace = housing ? 0.0 : -1.0;
    return {{{0.0, d.yCorner, broadWall, ridgeFace, false}, {d.yCorner, d.yTop, ridgeFace, top, true}}};
}

// The walls of a group in the solved region.
std::vector<WallLine> wallsOf(const Domain& d, Group group) {
    if (group == Group::ridges) {
        if (!d.hasRidge()) return {};
        return {{false, d.xCorner, 0.0, d.yCorner}, {true, d.yCorner, d.xCorner, d.xSym}};
    }
    std::vector<WallLine> walls{{false, 0.0, 0.0, d.yTop}, {true, 0.0, 0.0, d.hasRidge() ? d.xCorner : d.xSym}};
    if (!d.quarter) walls.push_back({true, d.yTop, 0.0, d.xSym});
    return walls;
}

// The empty guide's TE10 field is cos(pi x) (a = 1) whatever its height: a
// ridge of no height keeps its face, the strip |x - 1/2| <= s/2 of the broad
// wall it stands on (two strips in a double ridge, one in a single), so that
// the groups' integrals run on without a jump as the gap opens to the height.
// Of integral |grad Hz|^2 dA = pi^2 b/2 over the whole guide, the strips take
//   C = n (s/2 - sin(pi s)/(2 pi)) / (pi^2 b/2),   L = n (s/2 + sin(pi s)/(2 pi)) / (b/2).
WallValues emptyGuideStrips(const Domain& d) {
    const double s = 2.0 * (d.xSym - d.xCorner);        // ridge width, widths
    const double b = d.quarter ? 2.0 * d.yTop : d.yTop;  // height, widths
    const double strips = d.quarter ? 2.0 : 1.0;
    const double swing = std::sin(std::numbers::pi * s) / (2.0 * std::numbers::pi);
    const double energy = std::numbers::pi * std::numbers::pi * b / 2.0;
    return {strips * (s / 2.0 - swing) / energy, strips * (s / 2.0 + swing) / (b / 2.0)};
}

}  // namespace

Te10WallValues te10WallValues(const ClassSolution& te10Class, const Domain& domain) {
    constexpr int column = 0;
    const double kc2 = te10Class.cutoffWavenumber2.front();  // = integral |grad Hz|^2 dA: the field is normalized
    constexpr std::array<Group, 2> groups{Group::housing, Group::ridges};
    std::array<AxisField, 2> alongX;
    std::array<AxisField, 2> alongY;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        alongX[g] = fieldAlongX(domain, groups[g]);
        alongY[g] = fieldAlongY(domain, groups[g]);
    }

    // The area integral of Rellich's identity, both groups in one pass.
    std::array<double, 2> area{};
    visitGaussPoints(te10Class, column, [&](double x, double y, double weight, const FieldPoint& f) {
        const double x2 = f.dHzdx * f.dHzdx;
        const double y2 = f.dHzdy * f.dHzdy;
        const double h2 = kc2 * f.hz * f.hz;
        for (std::size_t g = 0; g < groups.size(); ++g)
            area[g] += 0.5 * weight * (alongX[g].slope(x) * (x2 - y2 + h2) + alongY[g].slope(y) * (y2 - x2 + h2));
    });

    std::array<WallValues, 2> values;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        double hzSquared = 0.0;  // oint Hz^2 dl over the group's walls
        for (const WallLine& wall : wallsOf(domain, groups[g])) hzSquared += hzSquaredAlongWall(te10Class, column, wall);
        const double slopeSquared = kc2 * hzSquared - 2.0 * area[g];  // oint (dHz/dt)^2 dl
        values[g] = {hzSquared / kc2, slopeSquared / kc2};             // a = 1
    }
    if (!domain.hasRidge()) {
        const WallValues strips = emptyGuideStrips(domain);
        values[1] = strips;
        values[0].circumferential -= strips.circumferential;
        values[0].longitudinal -= strips.longitudinal;
    }
    return {values[0], values[1]};
}

}  // namespace ridgecal::fullwave
