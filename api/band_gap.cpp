#include "api/band_gap.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>


namespace ridgecal::detail::band {
namespace {

// Steps of a root search at most: each at worst halves its bracket, and 100
// halvings of the atlas's gap axis pass the rounding of a double.
constexpr int mostGapSteps = 100;
// Steps of the walk from a hint to a bracket at most: the first a sixteenth
// of the axis's node spacing, each twice the last, so that 40 pass any axis.
constexpr int mostWalkSteps = 40;
constexpr double firstWalkShare = 1.0 / 16.0;

// The design at one gap coordinate and its log(Z / target); NaN where the
// shape is not known.
struct GapPoint {
    double w = 0.0;
    double g = std::numeric_limits<double>::quiet_NaN();
    Candidate design;
};

class GapFunction {
public:
    GapFunction(const Problem& problem, RidgeType ridges, const Point& point)
        : problem_(problem), ridges_(ridges), point_(point) {}

    GapPoint at(double w) const {
        Point x = point_;
        x[2] = w;
        const Shape shape = shapeAt(*problem_.atlas, ridges_, x);
        GapPoint p{w, std::numeric_limits<double>::quiet_NaN(), scored(problem_, shape, unitFigures(problem_, shape))};
        if (p.design.score.tier == 3) return p;
        p.g = std::log(impedanceAt(problem_, p.design.unit, p.design.width) / problem_.request.impedance);
        return p;
    }

private:
    const Problem& problem_;
    RidgeType ridges_;
    Point point_;
};

// The design meets the target (scored() holds it to fullWaveSynthesisTolerance).
bool meets(const GapPoint& p) { return p.design.score.tier < 2; }
bool above(const GapPoint& p) { return p.g > 0.0; }

// Regula falsi on log(Z / target) against the gap coordinate, Illinois-style
// (an end kept twice running has its weight halved), halving where an end
// is below cutoff (+∞). lowEnd and highEnd straddle the root.
GapPoint rootBetween(const GapFunction& f, GapPoint lowEnd, GapPoint highEnd) {
    GapPoint best = std::fabs(lowEnd.g) < std::fabs(highEnd.g) ? lowEnd : highEnd;
    double weightLow = 1.0;
    double weightHigh = 1.0;
    int lastMoved = 0;
    for (int step = 0; step < mostGapSteps && !meets(best); ++step) {
        double t = 0.5;
        if (std::isfinite(lowEnd.g) && std::isfinite(highEnd.g)) {
            const double gl = lowEnd.g * weightLow;
            const double gh = highEnd.g * weightHigh;
            if (gl != gh) t = std::clamp(gl / (gl - gh), 0.0, 1.0);
        }
        const GapPoint p = f.at(lowEnd.w + t * (highEnd.w - lowEnd.w));
        if (std::isnan(p.g)) return best;  // a shape the atlas does not know: the bracket ends here
        if (std::fabs(p.g) < std::fabs(best.g)) best = p;
        if (above(p) == above(highEnd)) {
            highEnd = p;
            weightHigh = 1.0;
            if (lastMoved == 1) weightLow *= 0.5;
            lastMoved = 1;
        } else {
            lowEnd = p;
            weightLow = 1.0;
            if (lastMoved == -1) weightHigh *= 0.5;
            lastMoved = -1;
        }
        if (lowEnd.w == highEnd.w) break;
    }
    return best;
}

// The root of a bracket [p, q] of known points on either side of the target.
GapPoint rootOf(const GapFunction& f, const GapPoint& p, const GapPoint& q) {
    return above(p) ? rootBetween(f, q, p) : rootBetween(f, p, q);
}

const Candidate& better(const Candidate& a, const Candidate& b) { return b.score < a.score ? b : a; }

// Every node of the gap axis, and each bracket between two known nodes solved.
Candidate scanned(const GapFunction& f, const atlas::AxisView& axis) {
    std::vector<GapPoint> nodes;
    nodes.reserve(axis.coordinates.size());
    for (const double w : axis.coordinates) nodes.push_back(f.at(w));
    const GapPoint* nearest = nullptr;
    std::optional<Candidate> best;
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        const GapPoint& p = nodes[k];
        if (std::isnan(p.g)) continue;
        if (nearest == nullptr || std::fabs(p.g) < std::fabs(nearest->g)) nearest = &p;
        if (meets(p)) best = best ? better(*best, p.design) : p.design;
        if (k + 1 == nodes.size()) continue;
        const GapPoint& q = nodes[k + 1];
        if (std::isnan(q.g) || above(p) == above(q)) continue;
        const GapPoint root = rootOf(f, p, q);
        if (meets(root)) best = best ? better(*best, root.design) : root.design;
    }
    if (best) return *best;
    if (nearest != nullptr) return nearest->design;  // tier 2 at the gap nearest the target
    return nodes.empty() ? Candidate{} : nodes.front().design;  // tier 3
}

// From the hint, steps growing away from it toward the target until the
// sign changes; empty when the walk meets the axis's end or a shape not known.
std::optional<GapPoint> walked(const GapFunction& f, const atlas::AxisView& axis, double hint) {
    const double first = axis.coordinates.front();
    const double last = axis.coordinates.back();
    GapPoint p = f.at(std::clamp(hint, first, last));
    if (std::isnan(p.g)) return std::nullopt;
    if (meets(p)) return p;
    // The impedance rises with the gap: above the target, look lower.
    const double direction = above(p) ? -1.0 : 1.0;
    double step = firstWalkShare * (last - first) / std::max(1, axis.count - 1);
    for (int i = 0; i < mostWalkSteps; ++i, step *= 2.0) {
        const double w = std::clamp(p.w + direction * step, first, last);
        if (w == p.w) return std::nullopt;
        const GapPoint q = f.at(w);
        if (std::isnan(q.g)) return std::nullopt;
        if (meets(q)) return q;
        if (above(q) != above(p)) return rootOf(f, p, q);
        p = q;
    }
    return std::nullopt;
}

}  // namespace

Candidate solveGap(const Problem& problem, RidgeType ridges, const Point& point, std::optional<double> hint) {
    const GapFunction f(problem, ridges, point);
    const atlas::AxisView& axis = problem.atlas->axes[2];
    if (hint) {
        if (const std::optional<GapPoint> root = walked(f, axis, *hint); root && meets(*root)) return root->design;
    }
    return scanned(f, axis);
}

}  // namespace ridgecal::detail::band
