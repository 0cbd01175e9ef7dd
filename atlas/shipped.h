// The atlas built into the library: atlas/ridge-guides.atlas, packed by the
// build (atlas_pack) into a source of its own.
#pragma once

#include <cstddef>

#include "atlas/packed.h"

namespace ridgecal::atlas {

// The packed bytes, from the source generated at build time.
extern const unsigned char shippedBytes[];
extern const std::size_t shippedSize;

// The shipped atlas, viewed in place on first use (thread-safe; it reads a
// header of a few hundred bytes, nothing else).
const AtlasView& shipped();

}  // namespace ridgecal::atlas
