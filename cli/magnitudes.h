// Magnitudes a person mistypes: hertz typed where gigahertz are read, and
// millimetres typed where inches are read. A frequency above its bound is
// refused with the likely intent; a guide dimension above its bound in inches
// runs, with a warning.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ridgecal::cli {

// 1,000,000 GHz (1 PHz), far above any metal waveguide's use; a frequency in
// hertz from 1 MHz up, typed as GHz, lies above it.
inline constexpr double mostGigahertz = 1e6;

// 5 inches, three times the widest standard ridge guide (WRD-250, 1.655 in);
// every standard size in millimetres (7.3 to 42 mm) lies above it.
inline constexpr double mostInchesWithoutWarning = 5.0;

// Throws UsageError for a frequency above mostGigahertz: "--from 8e9:
// frequencies are in GHz; 8e9 GHz is above the bound of 1,000,000 GHz (did
// you mean 8 GHz?)".
void checkGigahertz(std::string_view option, std::string_view text, double gigahertz);

// A finite frequency option's value in GHz: a float, within the bound.
float gigahertzOf(std::string_view option, const std::string& text);

// A frequency option that may be infinite, as map and synth take it: not
// given, or "inf", "infinity" or "infinite" in any case, is infinite
// frequency (nullopt); anything else is as gigahertzOf reads it.
std::optional<float> frequencyOrInfinityOf(std::string_view option, const std::string& text);

// The warning for a length typed in inches above mostInchesWithoutWarning:
// "--width 17.55: lengths are in inches; 17.55 in is above 5 in (use --unit mm
// for millimetres)"; none when within it.
std::optional<std::string> inchesWarning(std::string_view option, std::string_view text, double inches);

}  // namespace ridgecal::cli
