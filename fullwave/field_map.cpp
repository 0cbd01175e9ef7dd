/*
 * Samples one reported mode on an nx by ny grid spanning the full width and height. Each point is
 * folded back into the solved region, the finest Q2 field of the mode's class is evaluated there,
 * and the class's parity sign is restored. Hz and |Et| are then each scaled to a peak of one, and
 * NaN marks ridge metal and points where fieldAt gives no value.
 */
#include "fullwave/field_map.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>

#include "fullwave/q2_field.h"

namespace ridgecal::fullwave {

namespace {

struct Sample {
    double hz = 0.0;
    double e = 0.0;
};

Sample evaluate(const ClassSolution& solution, int column, double x, double y) {
    const std::optional<FieldPoint> p = fieldAt(solution, column, x, y);
    // A point that fieldAt does not resolve yields NaN in both values, just like metal.
    if (!p) return {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()};
    return {p->hz, std::hypot(p->dHzdx, p->dHzdy)};  // |Et| = |z x grad Hz| = |grad Hz|
}

std::vector<double> positions(double length, int count) {
    std::vector<double> p(static_cast<std::size_t>(count));
    // Spacing runs evenly from 0 to length inclusive, so count must be at least 2: a length of 2
    // with a count of 5 gives 0, 0.5, 1, 1.5, 2.
    for (int k = 0; k < count; ++k) p[static_cast<std::size_t>(k)] = length * k / (count - 1);
    return p;
}

void scaleToUnitPeak(std::vector<double>& values) {
    double peak = 0.0;
    for (double v : values)
        if (std::isfinite(v)) peak = std::max(peak, std::abs(v));
    // A map that is all zero or all NaN is left as it is.
    if (peak > 0.0)
        for (double& v : values) v /= peak;
}

}  // namespace

FieldMap sampleField(const SolvedGuide& guide, const Geometry& geometry, int index, int nx, int ny) {
    const Domain& domain = guide.domain;
    const ModeSource source = guide.sources[static_cast<std::size_t>(index)];
    const ClassSolution& solution = guide.finest[static_cast<std::size_t>(source.symmetryClass)];
    const double nan = std::numeric_limits<double>::quiet_NaN();

    FieldMap map;
    map.nx = nx;
    map.ny = ny;
    map.x = positions(geometry.width, nx);
    map.y = positions(geometry.height, ny);
    map.mode = guide.solution.modes[static_cast<std::size_t>(index)];
    map.hz.assign(static_cast<std::size_t>(nx) * ny, nan);
    map.e.assign(map.hz.size(), nan);
    for (int j = 0; j < ny; ++j) {
        // Fold y into the solved region (in widths): the double ridge mirrors about y = b/2.
        const double y = map.y[static_cast<std::size_t>(j)] / guide.unit;
        const bool mirroredY = domain.quarter && y > domain.yTop;
        // Reflects about y = yTop: with yTop at 0.25, y = 0.4 folds to 0.1, and an odd class flips
        // the sign of Hz there.
        const double yr = mirroredY ? 2.0 * domain.yTop - y : y;
        const double signY = mirroredY && solution.symmetry.yParity < 0 ? -1.0 : 1.0;
        for (int i = 0; i < nx; ++i) {
            const double x = map.x[static_cast<std::size_t>(i)] / guide.unit;
            const bool mirroredX = x > domain.xSym;
            const double xr = mirroredX ? 2.0 * domain.xSym - x : x;
            const double signX = mirroredX && solution.symmetry.hzOddX ? -1.0 : 1.0;
            // The fold is tested against the ridge after reflection, so the mirrored ridges on the
            // far side also come out as NaN.
            if (domain.inMetal(xr, yr)) continue;
            const Sample sample = evaluate(solution, source.column, xr, yr);
            const std::size_t k = static_cast<std::size_t>(j) * nx + i;
            map.hz[k] = signX * signY * sample.hz;
            // |Et| is a magnitude, which is unchanged by reflection, so only Hz takes the two
            // signs.
            map.e[k] = sample.e;
        }
    }
    scaleToUnitPeak(map.hz);
    scaleToUnitPeak(map.e);
    return map;
}

}  // namespace ridgecal::fullwave
