// A handmade atlas over a small grid whose figures are a chosen function of
// the node ratios, written in the file's format: the reader and the lookup
// tested on a file whose every value is known.
#pragma once

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <functional>
#include <string>

#include "atlas/data.h"

namespace ridgecal::atlastest {

using atlas::Quantity;

// The fixture's grid: 5 × 4 × 6 nodes, the gap axis logarithmic.
inline constexpr std::array<const char*, atlas::axisCount> fixtureAxes{
    "axis height/width linear 0.2 1 5", "axis ridge-width/width linear 0.1 0.7 4", "axis gap/height log 0.01 1 6"};

// The shortest text that reads back to the same double, as the format writes numbers.
inline std::string written(double v) {
    if (std::isnan(v)) return "nan";
    std::array<char, 32> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v).ptr;
    return std::string(buffer.data(), end);
}

struct Node {
    std::size_t ridge = 0;  // atlas::doubleRidges, atlas::singleRidges
    int i = 0;
    int j = 0;
    int k = 0;
    double heightWidth = 0.0;
    double ridgeWidthWidth = 0.0;
    double gapHeight = 0.0;
};

// A figure of a node; NaN for none. A node for which failed() holds is written failed.
using NodeFigure = std::function<double(Quantity, const Node&)>;
using NodeFails = std::function<bool(const Node&)>;

inline std::string fixtureText(const NodeFigure& figure, const NodeFails& failed = [](const Node&) { return false; }) {
    std::string text = "ridgecal-atlas 1\nmade-by 9.9.9\nsolver-tolerance 0.0001\nsolver-modes 8\n";
    for (const char* axis : fixtureAxes) text += std::string(axis) + "\n";
    std::string columns = "columns ridges i j k status";
    for (const atlas::StoredQuantity& q : atlas::quantities) {
        text += "quantity " + std::string(q.name) + " " + std::string(q.unit) + "\n";
        columns += " " + std::string(q.name) + " " + std::string(q.name) + "_error";
    }
    text += columns + "\ndata\n";
    const std::array<int, 3> counts{5, 4, 6};
    const std::array<atlas::Axis, 3> axes{atlas::Axis{"", 0.2, 1.0, 5, false}, atlas::Axis{"", 0.1, 0.7, 4, false},
                                          atlas::Axis{"", 0.01, 1.0, 6, true}};
    for (std::size_t r = 0; r < atlas::ridgeTypeCount; ++r)
        for (int i = 0; i < counts[0]; ++i)
            for (int j = 0; j < counts[1]; ++j)
                for (int k = 0; k < counts[2]; ++k) {
                    const Node n{r, i, j, k, atlas::nodeValue(axes[0], i), atlas::nodeValue(axes[1], j),
                                 atlas::nodeValue(axes[2], k)};
                    text += std::string(atlas::ridgeTypeNames[r]) + " " + std::to_string(i) + " " +
                            std::to_string(j) + " " + std::to_string(k);
                    if (failed(n)) {
                        text += " failed the mesh cannot resolve the gap\n";
                        continue;
                    }
                    text += " solved";
                    for (std::size_t q = 0; q < atlas::quantityCount; ++q)
                        text.append(" ").append(written(figure(static_cast<Quantity>(q), n))).append(" 1e-07");
                    text += "\n";
                }
    return text;
}

// A polynomial of degree 3 in each of b/a, s/a and log(d/b), different per
// quantity and ridge type: what a cubic interpolation reproduces exactly.
inline double cubic(Quantity q, std::size_t ridge, double x, double y, double u) {
    const double c = 0.1 * static_cast<double>(q) + 0.3 * static_cast<double>(ridge);
    return 2.0 + c + 0.3 * x * x * x - 0.7 * x * x * y + (0.2 + c) * y * y * y + 0.05 * u * u * u +
           0.1 * x * y * u * u - 0.02 * c * x * x * x * y * y * y * u * u * u;
}

// The figure the cubic fixture holds: the polynomial itself where the lookup
// interpolates linearly, its exponential where it interpolates the logarithm.
inline double cubicFigure(Quantity q, std::size_t ridge, double x, double y, double gapHeight) {
    const double p = cubic(q, ridge, x, y, std::log(gapHeight));
    return atlas::stored(q).logarithmic ? std::exp(p) : p;
}

inline std::string cubicFixture() {
    return fixtureText([](Quantity q, const Node& n) {
        return cubicFigure(q, n.ridge, n.heightWidth, n.ridgeWidthWidth, n.gapHeight);
    });
}

}  // namespace ridgecal::atlastest
