// The status column of CSV, JSON and tables: the API's words (name() in
// ridgecal/names.h), the widths they take, and a cross-section's own status.
#pragma once

#include <string_view>

#include "ridgecal/ridgecal.h"

namespace ridgecal::cli {

// The longest of name(CutoffStatus), for a table column.
inline constexpr int cutoffStatusWidth = 26;
// The longest of name(CpStatus), for a table column.
inline constexpr int cpStatusWidth = 13;
// The longest of label(ModeType) and of name(FullWaveSource).
inline constexpr int secondModeWidth = 9;
inline constexpr int fullWaveSourceWidth = 23;

// Where a cross-section stands at infinite frequency, from its cutoff searches.
std::string_view sectionStatus(const CrossSection& section);

}  // namespace ridgecal::cli
