/*
 * Gives each solved mode a type label. te10Index picks the TE10 mode first. labelModes then walks
 * the modes in ascending order and gives each the label candidateType suggests, unless that label
 * is already taken, in which case the mode becomes higher. te10Column applies the same
 * first-gap-mode rule to a bare list of height shares.
 */
#include "fullwave/classify.h"

#include <array>
#include <cstddef>

namespace ridgecal::fullwave {

namespace {

// The mode that is TE10: the lowest gap mode of its class, else the lowest
// of its class; modes.size() with none of the class.
std::size_t te10Index(const std::vector<Mode>& modes) {
    std::size_t lowestOfClass = modes.size();
    for (std::size_t k = 0; k < modes.size(); ++k) {
        if (!te10Class(modes[k])) continue;
        // With modes of the class at k = 2 (tall) and k = 4 (not tall), TE10 is mode 4; if 4 were
        // tall too, it would be 2.
        if (gapMode(modes[k])) return k;
        if (lowestOfClass == modes.size()) lowestOfClass = k;
    }
    return lowestOfClass;
}

}  // namespace

ModeType candidateType(const Mode& mode) {
    const bool wide = mode.heightShare < wideShare;
    const bool tall = mode.heightShare > tallShare;
    if (mode.te10Family) {
        if (mode.horizontalParity < 0) return ModeType::te11;
        if (wide) return ModeType::te30;
        // Reached only when the mode is not wide: a mode with no horizontal plane (parity 0)
        // becomes TE11-type, and an even one becomes higher.
        return mode.horizontalParity == 0 ? ModeType::te11 : ModeType::higher;
    }
    if (!tall && mode.horizontalParity >= 0) return ModeType::te20;
    if (tall && mode.horizontalParity <= 0) return ModeType::te01;
    return ModeType::higher;
}

bool te10Class(const Mode& mode) { return mode.te10Family && mode.horizontalParity >= 0; }

bool gapMode(const Mode& mode) { return te10Class(mode) && mode.heightShare <= tallShare; }

int te10Column(const std::vector<double>& heightShares) {
    for (std::size_t k = 0; k < heightShares.size(); ++k)
        if (heightShares[k] <= tallShare) return static_cast<int>(k);
    return 0;
}

void labelModes(std::vector<Mode>& modes) {
    std::array<bool, 6> used{};
    const auto take = [&](ModeType type) {
        const std::size_t slot = static_cast<std::size_t>(type);
        if (type == ModeType::higher || used[slot]) return ModeType::higher;
        used[slot] = true;
        return type;
    };
    const std::size_t te10 = te10Index(modes);
    used[static_cast<std::size_t>(ModeType::te10)] = true;  // only the mode chosen above is TE10
    for (std::size_t k = 0; k < modes.size(); ++k)
        modes[k].type = k == te10 ? ModeType::te10 : take(candidateType(modes[k]));
}

}  // namespace ridgecal::fullwave
