/*
 * Returns the version string compiled in as RIDGECAL_VERSION.
 */
#include "ridgecal/ridgecal.h"

namespace ridgecal {

std::string_view version() { return RIDGECAL_VERSION; }

}  // namespace ridgecal
