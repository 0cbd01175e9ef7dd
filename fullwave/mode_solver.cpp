// Placeholder until the solver lands.
#include "fullwave/mode_solver.h"

namespace ridgecal::fullwave {

Solution solve(const Geometry&, const Settings&) { throw Error("full-wave solver not built"); }

FieldMap modeField(const Geometry&, int, int, int, const Settings&) {
    throw Error("full-wave solver not built");
}

}  // namespace ridgecal::fullwave
