// The lookup: a cross-section's ratios to its figures by cubic interpolation
// over the grid of a packed atlas, never beyond it.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "atlas/packed.h"
#include "ridgecal/guide.h"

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
// a quantity that is NaN at any node the interpolation uses. A candidate's
// cutoff (pair.h) is rebuilt from its pair where the pair comes close.
struct Figures {
    Standing standing = Standing::outside;
    std::array<std::optional<double>, quantityCount> values;

    const std::optional<double>& operator[](Quantity q) const { return values[static_cast<std::size_t>(q)]; }
};

// A ratio this far beyond an end of its axis, relative, counts as at the end:
// a length typed to the end's value and rounded to single precision on its
// way (1e-7 relative) lies inside for every front end alike.
inline constexpr double endSlack = 1e-6;

// The table of a ridge type.
constexpr std::size_t tableOf(RidgeType ridges) {
    return ridges == RidgeType::singleRidge ? singleRidges : doubleRidges;
}

Figures lookup(const AtlasView& atlas, RidgeType ridges, const Ratios& ratios);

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
