#include "fullwave/mesh.h"

#include <algorithm>
#include <cmath>

namespace ridgecal::fullwave {

namespace {

// Largest element count a plan may hold per stretch; far beyond any cap on
// unknowns, it only keeps the counts within int.
constexpr double maxStretchCount = 1e8;

int wholeCount(double count) {
    return static_cast<int>(std::clamp(std::ceil(count - 1e-9), 1.0, maxStretchCount));
}

// Element count of a stretch graded toward the corner, relative to the
// shortest stretch at the corner: equal first-element sizes at the corner,
// and mean element lengths within maxStretchRatio of the shortest stretch's.
int cornerStretchCount(double length, double shortest) {
    const double equalCorner = std::pow(length / shortest, 1.0 / cornerGrading);
    const double boundedStretch = length / (shortest * maxStretchRatio);
    return wholeCount(std::max(equalCorner, boundedStretch));
}

// Element count of an ungraded stretch (empty guide): about square elements.
int uniformStretchCount(double length, double shortest) {
    return wholeCount(std::round(length / shortest));
}

// Appends the vertices of one stretch after its start (already present).
void appendStretch(const AxisStretch& stretch, int elements, std::vector<double>& vertices) {
    const double length = stretch.end - stretch.start;
    for (int j = 1; j < elements; ++j) {
        const double t = static_cast<double>(j) / elements;
        double position = stretch.start + length * t;
        if (stretch.toward == GradeToward::start)
            position = stretch.start + length * std::pow(t, cornerGrading);
        else if (stretch.toward == GradeToward::end)
            position = stretch.end - length * std::pow(1.0 - t, cornerGrading);
        vertices.push_back(position);
    }
    vertices.push_back(stretch.end);
}

std::vector<double> axisVertices(const std::vector<AxisStretch>& axis, int level) {
    std::vector<double> vertices{axis.front().start};
    for (const AxisStretch& stretch : axis) appendStretch(stretch, level * stretch.baseElements, vertices);
    return vertices;
}

}  // namespace

MeshPlan planMesh(const Domain& d) {
    MeshPlan plan;
    if (!d.hasRidge()) {
        const double shortest = std::min(d.xSym, d.yTop);
        plan.x.push_back({0.0, d.xSym, uniformStretchCount(d.xSym, shortest), GradeToward::none});
        plan.y.push_back({0.0, d.yTop, uniformStretchCount(d.yTop, shortest), GradeToward::none});
        return plan;
    }
    const double sideGap = d.xCorner;
    const double ridgeHalf = d.xSym - d.xCorner;
    const double ridgeHeight = d.yCorner;
    const double gap = d.yTop - d.yCorner;
    const double shortest = std::min({sideGap, ridgeHalf, ridgeHeight, gap});
    plan.x.push_back({0.0, d.xCorner, cornerStretchCount(sideGap, shortest), GradeToward::end});
    plan.x.push_back({d.xCorner, d.xSym, cornerStretchCount(ridgeHalf, shortest), GradeToward::start});
    plan.y.push_back({0.0, d.yCorner, cornerStretchCount(ridgeHeight, shortest), GradeToward::end});
    plan.y.push_back({d.yCorner, d.yTop, cornerStretchCount(gap, shortest), GradeToward::start});
    return plan;
}

TensorMesh buildMesh(const MeshPlan& plan, int level) {
    return {axisVertices(plan.x, level), axisVertices(plan.y, level)};
}

long long elementCount(const std::vector<AxisStretch>& axis, int level) {
    long long count = 0;
    for (const AxisStretch& stretch : axis) count += static_cast<long long>(level) * stretch.baseElements;
    return count;
}

}  // namespace ridgecal::fullwave
