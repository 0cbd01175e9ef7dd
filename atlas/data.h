// An atlas as plain data, as read from its file: the grid, the solver's
// settings, and per ridge type and quantity a 3-D array of values and errors.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "atlas/quantities.h"

namespace ridgecal::atlas {

// One grid axis: `count` nodes from `first` to `last`, evenly spaced, in the
// logarithm when `logarithmic`.
struct Axis {
    std::string name;
    double first = 0.0;
    double last = 0.0;
    int count = 0;
    bool logarithmic = false;
};

// The three axes in the file's order, and the names it gives them.
inline constexpr std::size_t axisCount = 3;
inline constexpr std::array<std::string_view, axisCount> axisNames{"height/width", "ridge-width/width", "gap/height"};

// The ridge types in the file's order and spelling.
inline constexpr std::size_t ridgeTypeCount = 2;
inline constexpr std::array<std::string_view, ridgeTypeCount> ridgeTypeNames{"double", "single"};
inline constexpr std::size_t doubleRidges = 0;
inline constexpr std::size_t singleRidges = 1;

enum class NodeStatus : unsigned char { solved, failed };

// One ridge type's figures. A node's index is (i·nj + j)·nk + k, i along
// height/width, j along ridge-width/width, k along gap/height.
struct RidgeTable {
    std::array<std::vector<double>, quantityCount> values;  // the stored unit; NaN where the node has none
    std::array<std::vector<double>, quantityCount> errors;  // estimated absolute error, same unit
    std::vector<NodeStatus> status;
    int failedNodes = 0;
};

struct Data {
    int formatVersion = 0;
    std::string madeBy;          // project version whose solver made the file
    double solverTolerance = 0;  // relative error each solve aimed at
    int solverModes = 0;         // modes each solve found
    std::array<Axis, axisCount> axes;
    std::array<RidgeTable, ridgeTypeCount> ridges;  // doubleRidges, singleRidges

    std::size_t nodes() const {  // per ridge type
        std::size_t n = 1;
        for (const Axis& axis : axes) n *= static_cast<std::size_t>(axis.count);
        return n;
    }
};

// The ratio at node `index` of the axis, as the builder spaced them.
double nodeValue(const Axis& axis, int index);

}  // namespace ridgecal::atlas
