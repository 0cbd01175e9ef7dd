#include "fullwave/classify.h"

#include <array>
#include <cstddef>

namespace ridgecal::fullwave {

ModeType typeByField(bool te10Family, int horizontalParity, double heightShare) {
    const bool wide = heightShare < wideShare;
    const bool tall = heightShare > tallShare;
    if (te10Family) {
        if (horizontalParity < 0) return ModeType::te11;
        if (wide) return ModeType::te30;
        return horizontalParity == 0 ? ModeType::te11 : ModeType::higher;
    }
    if (!tall && horizontalParity >= 0) return ModeType::te20;
    if (tall && horizontalParity <= 0) return ModeType::te01;
    return ModeType::higher;
}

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
        mode.type = take(te10Class && !used[static_cast<std::size_t>(ModeType::te10)]
                         ? ModeType::te10
                         : typeByField(mode.te10Family, mode.horizontalParity, mode.heightShare));
    }
}

}  // namespace ridgecal::fullwave
