// The type of a full-wave mode of a ridge guide, from its symmetry class and
// the share of its field's variation along the height.
#pragma once

#include <string_view>

namespace ridgecal {

enum class ModeType { te10, te20, te01, te11, te30, higher };

// "TE10", "TE20-type", "TE01-type", "TE11-type", "TE30-type", "higher".
std::string_view label(ModeType type);

}  // namespace ridgecal
