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
#include <vector>

#include "atlas/data.h"
#include "atlas/quantities.h"
#include "atlas/row_rules.h"

namespace ridgecal::atlastest {

using atlas::Quantity;

// The fixture's grid: 5 × 5 × 6 nodes, the ridge-width axis listed node by
// node and unevenly, the gap axis logarithmic.
inline constexpr std::array<const char*, atlas::axisCount> fixtureAxes{
    "axis height/width linear 0.2 1 5", "axis ridge-width/width linear at 0.1 0.25 0.35 0.55 0.7",
    "axis gap/height log 0.01 1 6"};
inline const std::array<std::vector<double>, atlas::axisCount> fixtureNodes{
    atlas::evenlySpaced(0.2, 1.0, 5, false), std::vector<double>{0.1, 0.25, 0.35, 0.55, 0.7},
    atlas::evenlySpaced(0.01, 1.0, 6, true)};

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

// A figure of a node; NaN for none. A node for which failed() holds is written
// failed. A figure that the node's ridge type never holds is written NaN
// whatever figure() gives, and every figure's error is 1e-7 (NaN for none).
using NodeFigure = std::function<double(Quantity, const Node&)>;
using NodeFails = std::function<bool(const Node&)>;

inline std::string fixtureText(const NodeFigure& figure, const NodeFails& failed = [](const Node&) { return false; }) {
    std::string text = std::string(atlas::firstLine) + "\nmade-by 9.9.9\nsolver-tolerance 0.0001\nsolver-modes 8\n";
    for (const char* axis : fixtureAxes) text += std::string(axis) + "\n";
    std::string columns = "columns ridges i j k status";
    for (const atlas::StoredQuantity& q : atlas::quantities) {
        text += "quantity " + std::string(q.name) + " " + std::string(q.unit) + "\n";
        columns += " " + std::string(q.name) + " " + std::string(q.name) + "_error";
    }
    text += columns + "\ndata\n";
    const auto& [b, s, g] = fixtureNodes;
    for (std::size_t r = 0; r < atlas::ridgeTypeCount; ++r)
        for (std::size_t i = 0; i < b.size(); ++i)
            for (std::size_t j = 0; j < s.size(); ++j)
                for (std::size_t k = 0; k < g.size(); ++k) {
                    const Node n{r, static_cast<int>(i), static_cast<int>(j), static_cast<int>(k), b[i], s[j], g[k]};
                    text += std::string(atlas::ridgeTypeNames[r]) + " " + std::to_string(i) + " " +
                            std::to_string(j) + " " + std::to_string(k);
                    if (failed(n)) {
                        text += " failed the mesh cannot resolve the gap\n";
                        continue;
                    }
                    text += " solved";
                    for (std::size_t q = 0; q < atlas::quantityCount; ++q) {
                        const double value = atlas::heldBy(atlas::quantities[q].presence, r)
                                                 ? figure(static_cast<Quantity>(q), n)
                                                 : std::nan("");
                        text.append(" ").append(written(value)).append(std::isnan(value) ? " nan" : " 1e-07");
                    }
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

// The figure the cubic fixture holds: its exponential where the lookup
// interpolates the logarithm; a share (the linear ones), the polynomial
// brought within 0..1 (it spans -1.95 to 5.01 over the grid), still a cubic.
inline double cubicFigure(Quantity q, std::size_t ridge, double x, double y, double gapHeight) {
    const double p = cubic(q, ridge, x, y, std::log(gapHeight));
    return atlas::stored(q).logarithmic ? std::exp(p) : (p + 3.0) / 10.0;
}

inline std::string cubicFixture() {
    return fixtureText([](Quantity q, const Node& n) {
        return cubicFigure(q, n.ridge, n.heightWidth, n.ridgeWidthWidth, n.gapHeight);
    });
}

}  // namespace ridgecal::atlastest
