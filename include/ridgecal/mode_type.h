// The type of a full-wave mode of a ridge guide, from its symmetry class and
// the share of its field's variation along the height, and the rule that
// orders two modes whose cutoffs cannot be told apart.
#pragma once

#include <string_view>

namespace ridgecal {

// In the order a tie is named by (below).
enum class ModeType { te10, te20, te01, te11, te30, higher };

// "TE10", "TE20-type", "TE01-type", "TE11-type", "TE30-type", "higher".
std::string_view label(ModeType type);

// Two modes whose cutoffs agree within this share of the higher one, or
// within their estimated errors, are a tie: degenerate, so that neither ends
// a single-mode band before the other. A tie is named by the type first in
// ModeType's order (TE20-type, TE01-type, TE11-type, TE30-type, higher),
// whichever cutoff is the lower, so that the atlas and a direct solve name
// it alike. 0.1 % is the atlas's accuracy on the second mode (0.06 % at most
// over 1,000 random points) with a margin.
inline constexpr double tiedCutoffShare = 1e-3;

}  // namespace ridgecal
