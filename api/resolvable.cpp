/*
 * Turns the full-wave solver's refusal of a guide, known from the mesh plan before any solve, into
 * an InvalidInput that names the refused field and its value. requireSolvable checks only a guide
 * that would be solved directly, and requireResolvable does the asking and the wording.
 */
#include "api/resolvable.h"

#include <optional>

#include "fullwave/resolvable.h"
#include "ridgecal/atlas.h"

namespace ridgecal::detail {

void requireResolvable(const Guide& guide, const fullwave::Settings& settings) {
    const std::optional<fullwave::Unresolvable> refused = fullwave::unresolvable(guide, settings);
    if (!refused) return;
    const std::string& field = refused->field;
    if (field == "maxUnknowns") {
        // maxUnknowns is a count from the settings, not a length of the guide, so it carries its
        // own value and no unit.
        throw InvalidInput(field, static_cast<double>(settings.maxUnknowns), "", refused->reason);
    }
    // Any field other than ridgeGap or ridgeWidth is reported with the guide's height.
    const double value = field == "ridgeGap"     ? guide.ridgeGap
                         : field == "ridgeWidth" ? guide.ridgeWidth
                                                 : guide.height;
    throw InvalidInput(field, value, "m", refused->reason);
}

void requireSolvable(const Guide& guide, const FullWaveOptions& options) {
    // Returns early both when a solve outside the atlas is not allowed and when the atlas holds
    // the guide, since in neither case does the full-wave model solve it; otherwise it checks with
    // default Settings.
    if (!options.solveOutsideAtlas || atlasLookup(guide).status == AtlasStatus::inside) return;
    requireResolvable(guide, fullwave::Settings{});
}

}  // namespace ridgecal::detail
