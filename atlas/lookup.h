// The atlas ready for lookups, and the lookup: a cross-section's ratios to
// its figures by cubic interpolation over the grid, never beyond it.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "atlas/data.h"
#include "atlas/pair.h"

namespace ridgecal::atlas {

// The cross-section, scale-free.
struct Ratios {
    double heightWidth = 0.0;       // b/a
    double ridgeWidthWidth = 0.0;   // s/a
    double gapHeight = 0.0;         // d/b
};

// Where a cross-section stands in the grid.
enum class Standing {
    inside,     // interpolated
    outside,    // a ratio beyond the grid: no figures
    notSolved,  // a node the interpolation needs has failed
};

// Figures in the file's scale-free units; empty unless inside, and empty for
// a quantity that is NaN at any node the interpolation uses.
struct Figures {
    Standing standing = Standing::outside;
    std::array<std::optional<double>, quantityCount> values;

    const std::optional<double>& operator[](Quantity q) const { return values[static_cast<std::size_t>(q)]; }
};

// The data with each ridge type's figures laid out for the lookup: node by
// node, each quantity in the space it is interpolated in (its logarithm for a
// logarithmic one).
struct Atlas {
    Data data;
    std::array<std::vector<double>, ridgeTypeCount> nodeFigures;  // node · quantityCount + quantity
    std::array<std::vector<double>, axisCount> coordinates;       // each axis's nodes in the interpolated coordinate
    // Per node: its second mode is the lowest of its candidates (a double
    // ridge's three types, a single ridge's two families), all present; where
    // every node of a stencil says so, the lookup takes the lowest of the
    // candidates interpolated.
    std::array<std::vector<char>, ridgeTypeCount> secondFromCandidates;
    // Per node, for each of the ridge type's mode pairs (modePairs): the
    // logarithm of the pair's sum and its spread (pair.h); NaN where either
    // mode is missing.
    std::array<std::vector<double>, ridgeTypeCount> pairFigures;  // node · 2 · mostPairs + 2 · pair + (0 sum, 1 spread)
};

Atlas prepared(Data data);

// The figures of the ridge type (doubleRidges or singleRidges) at the ratios.
Figures lookup(const Atlas& atlas, std::size_t ridgeType, const Ratios& ratios);

// Interpolation along one axis: the nodes first .. first + size − 1 and their
// Lagrange weights at the coordinate u, given the nodes' coordinates (rising;
// u within them). Four nodes around u, shifted to stay inside the grid at its
// ends; fewer where the axis has fewer.
struct Stencil {
    int first = 0;
    int size = 0;
    std::array<double, 4> weights{};
};
Stencil stencil(const std::vector<double>& nodes, double u);

}  // namespace ridgecal::atlas
