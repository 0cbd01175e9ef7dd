// A guide's full-wave figures from a packed atlas: the lookup's scale-free
// figures in SI, and the real second mode from the classes' candidates.
// The shipped atlas's lookup (ridgecal/atlas.h) is this on atlas::shipped().
#pragma once

#include "atlas/packed.h"
#include "ridgecal/atlas.h"

namespace ridgecal::detail {

// The guide and the breakdown field (V/m) validated by the caller.
AtlasSection atlasSectionOf(const atlas::AtlasView& atlas, const Guide& guide, double breakdownField);

}  // namespace ridgecal::detail
