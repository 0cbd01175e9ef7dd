// Whether the solver can resolve a guide within its cap on unknowns, known
// from the mesh plan alone: no mesh is built, assembled or solved. The
// fourth mesh (the last of a first error estimate) must fit under the cap;
// the refinement loop refuses a guide by this same test before its first mesh.
#pragma once

#include <optional>
#include <string>

#include "fullwave/mode_solver.h"

namespace ridgecal::fullwave {

struct Unresolvable {
    // The input at fault in the API's spelling: "ridgeGap", "ridgeWidth" or
    // "height" for a feature too small beside the guide, else "maxUnknowns".
    std::string field;
    std::string reason;  // "ridge gap 1e-06 of the height is too small for the mesh at the cap of ..."
};

// Empty when the meshes of a first error estimate fit under
// settings.maxUnknowns; the geometry and settings as validateGeometry and
// validateSettings take them.
std::optional<Unresolvable> unresolvable(const Geometry& geometry, const Settings& settings);

}  // namespace ridgecal::fullwave
