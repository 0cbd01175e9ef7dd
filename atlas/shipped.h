// The atlas built into the library (atlas/ridge-guides.atlas).
#pragma once

#include <string>

#include "atlas/lookup.h"

namespace ridgecal::atlas {

// The shipped file's text, from the source generated at build time.
std::string shippedText();

// The shipped atlas, read and prepared on first use (thread-safe).
const Atlas& shipped();

}  // namespace ridgecal::atlas
