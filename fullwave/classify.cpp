#include "fullwave/classify.h"

#include <array>
#include <cstddef>

namespace ridgecal::fullwave {

namespace {

// The family a mode would belong to if its label were still free (every mode
// but the lowest of the TE10 class).
ModeType candidateType(const Mode& mode) {
    const bool wide = mode.heightShare < wideShare;
    const bool tall = mode.heightShare > tallShare;
    if (mode.te10Family) {
        if (mode.horizontalParity < 0) return ModeType::te11;
        if (wide) return ModeType::te30;
        return mode.horizontalParity == 0 ? ModeType::te11 : ModeType::higher;
    }
    if (!tall && mode.horizontalParity >= 0) return ModeType::te20;
    if (tall && mode.horizontalParity <= 0) return ModeType::te01;
    return ModeType::higher;
}

}  // namespace

void labelModes(std::vector<Mode>& modes) {
    std::array<bool, 6> used{};
    const auto take = [&](ModeType type) {
        const std::size_t slot = static_cast<std::size_t>(type);
        if (type == ModeType::higher || used[slot]) return ModeType::higher;
        used[slot] = true;
        return type;
    };
    for (Mode& mode : modes) {
        const bool te10Class = mode.te10Family && mode.horizontalParity >= 0;
        mode.type = take(te10Class && !used[static_cast<std::size_t>(ModeType::te10)] ? ModeType::te10
                                                                                      : candidateType(mode));
    }
}

}  // namespace ridgecal::fullwave
