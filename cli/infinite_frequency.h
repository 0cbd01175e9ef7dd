// Infinite frequency where the library takes only a finite one.
#pragma once

namespace ridgecal::cli {

// The library's gap synthesis (ridgecal::synthesizeRidgeGap) takes a finite
// frequency only; synth asks it at this one for infinite frequency. At 1e30
// GHz every term of the model's single-precision dispersion, (fc/f)² and
// (λ/2a)², is below the float resolution of 1, so the gap, its impedance and
// everything after them are those at infinite frequency, bit for bit:
// tests/cli/infinite_frequency_test.cpp holds the two side by side through
// the model. To go once the API takes infinite frequency.
inline constexpr double infiniteFrequencyStandIn = 1e39;  // Hz

}  // namespace ridgecal::cli
