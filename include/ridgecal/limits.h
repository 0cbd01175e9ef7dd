// Limits shared by the programs over the library: the command line, the
// interactive dialog and the Python module read them from here.
#pragma once

#include <cstdint>

namespace ridgecal {

// Rows of one swept range, and cells of one map, at most.
inline constexpr std::uint64_t mostRows = 10'000'000;

}  // namespace ridgecal
