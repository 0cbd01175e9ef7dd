// Words for where a row stands and how a search ended, the same in every
// format: the status column of CSV, JSON and tables.
#pragma once

#include <string_view>

#include "ridgecal/ridgecal.h"

namespace ridgecal::cli {

std::string_view statusOf(Band band);                 // "below cutoff", "single-mode", ...
std::string_view statusOf(CutoffStatus status);       // "found", "closed form (no ridge)", ...
inline constexpr int cutoffStatusWidth = 22;
// "found", "no point" (fields never equal between side wall and ridge edge),
// "undefined" (no finite side-region field), "below cutoff", "search failed".
std::string_view statusOf(CpStatus status);
// The longest of them, for a table column.
inline constexpr int cpStatusWidth = 13;
std::string_view statusOf(SynthesisStatus status);    // "found", "out of reach (...)"
std::string_view statusOf(SensitivityStatus status);  // "computed", "near cutoff (...)", ...

// Where a cross-section stands at infinite frequency, from its cutoff searches.
std::string_view sectionStatus(const CrossSection& section);

}  // namespace ridgecal::cli
