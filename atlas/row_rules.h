// The rules a solved node's figures obey (docs/atlas-format.md), as a
// solve writes them: which nodes hold each figure, its range, its error,
// and each symmetry class's modes in order. The reader refuses a row that
// breaks one; the builder's Python twin reads the same rules from
// ridgecal::atlasFormat().
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "atlas/quantities.h"

namespace ridgecal::atlas {

// One solved row's figures as read: each quantity's value and error (NaN for
// none) and the words they were read from.
struct RowFigures {
    std::array<double, quantityCount> values{};
    std::array<double, quantityCount> errors{};
    std::array<std::string_view, quantityCount> valueWords{};
    std::array<std::string_view, quantityCount> errorWords{};
};

// A word of the file as a refusal quotes it: 'nan'.
std::string quoted(std::string_view s);

// Whether nodes of the ridge type (doubleRidges, singleRidges) ever hold the
// figure, and whether every solved one does.
bool heldBy(Presence presence, std::size_t ridge);
bool heldByEvery(Presence presence, std::size_t ridge);

// What is wrong with a row of ridge type `ridge`, the first rule it breaks in
// the quantities' order and then the candidates'; empty when none.
std::string rowFault(const RowFigures& row, std::size_t ridge);

}  // namespace ridgecal::atlas
