// The two entry points: solve() runs the refinement loop (refinement.cpp);
// modeField() runs it too and samples one mode of the finest meshes.
#include "fullwave/mode_solver.h"

#include <string>

#include "fullwave/field_map.h"
#include "fullwave/refinement.h"
#include "fullwave/validation.h"
#include "ridgecal/limits.h"

namespace ridgecal::fullwave {

Solution solve(const Geometry& geometry, const Settings& settings) {
    return solveGuide(geometry, settings).solution;
}

FieldMap modeField(const Geometry& geometry, int index, int nx, int ny, const Settings& settings) {
    validateGeometry(geometry);
    validateSettings(settings);
    if (index < 0 || index >= settings.modes)
        throw Error("mode index " + std::to_string(index) + " must lie between 0 and " +
                    std::to_string(settings.modes - 1) + " (one less than the modes solved for)");
    for (const auto& [name, count] : {std::pair{"nx", nx}, std::pair{"ny", ny}})
        if (count < fewestFieldPoints || count > mostFieldPoints)
            throw Error(std::string(name) + " = " + std::to_string(count) + " must lie between " +
                        std::to_string(fewestFieldPoints) + " and " + std::to_string(mostFieldPoints));
    return sampleField(solveGuide(geometry, settings), geometry, index, nx, ny);
}

}  // namespace ridgecal::fullwave
