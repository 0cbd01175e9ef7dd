// The band design on any atlas: the shipped one behind the public API, a
// test's small fixture otherwise.
#pragma once

#include "atlas/packed.h"
#include "ridgecal/band_design.h"

namespace ridgecal::detail {

BandDesign designForBand(const atlas::AtlasView& atlas, const BandRequest& request, const BandDesignOptions& options);

BandLimit widestBand(const atlas::AtlasView& atlas, const BandRequest& request, RidgeType ridges);

}  // namespace ridgecal::detail
