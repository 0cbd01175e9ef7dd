// The full-wave check of a cross-section: the modes of the real fields from a
// finite-element mode solver, set beside the closed form, with the real
// single-mode band and warnings where the closed form is off. SI units.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ridgecal/analysis.h"
#include "ridgecal/guide.h"

namespace ridgecal {

// Type label of a full-wave mode, from its symmetry class and the share of its
// field's variation along the height.
enum class ModeType { te10, te20, te01, te11, te30, higher };

// "TE10", "TE20-type", "TE01-type", "TE11-type", "TE30-type", "higher".
std::string_view label(ModeType type);

struct FullwaveMode {
    double cutoff = 0.0;       // Hz
    double cutoffError = 0.0;  // Hz, estimated
    ModeType type = ModeType::higher;
    bool te10Family = false;   // E across the gap even about the vertical centre plane
    int horizontalParity = 0;  // double ridge: +1 / -1 (Hz even / odd about mid-height); single: 0
    double heightShare = 0.0;  // share of the field's variation along the height, 0..1
};

// One figure of the closed form against the full-wave value.
struct Comparison {
    double closedForm = 0.0;
    double fullwave = 0.0;
    double fullwaveError = 0.0;  // estimated, same unit
    double difference = 0.0;     // (closed form − full wave) / full wave, percent
    double threshold = 0.0;      // percent; above it the check warns
    bool exceeds = false;
    std::string_view against;    // what the full-wave figure is: "TE10", "ridge wall current", ...
};

// A single-mode band: from the TE10 cutoff to the next mode's.
struct ModeBand {
    double low = 0.0;   // Hz
    double high = 0.0;  // Hz
    ModeType second = ModeType::te20;  // the mode that ends the band
    double ratio() const { return high / low; }
};

struct CheckOptions {
    int modes = 6;              // full-wave modes to find
    double tolerance = 1e-4;    // relative error aimed at on the full-wave cutoffs
    double cutoffThreshold = 0.5;     // percent, TE10 cutoff
    double te20Threshold = 1.0;       // percent, TE20 cutoff
    double impedanceThreshold = 3.0;  // percent, each impedance
    // Called now and then with the share of the work done (0..1) and a stage name.
    std::function<void(double done, std::string_view stage)> progress;
};

struct Check {
    CrossSection closedForm;
    std::vector<FullwaveMode> modes;  // ascending cutoff; TE10 first in every ridge guide
    Comparison te10Cutoff;
    std::optional<Comparison> te20Cutoff;  // against the lowest TE20-type mode, when found
    // TE10 impedances at infinite frequency. For a single ridge the two broad
    // walls carry different currents: Z(V,I) and Z(P,I) are compared against
    // the ridge wall's current, and again against the flat wall's.
    Comparison powerVoltage;
    Comparison voltageCurrent;
    Comparison powerCurrent;
    std::optional<Comparison> voltageCurrentFlatWall;
    std::optional<Comparison> powerCurrentFlatWall;
    ModeBand modelBand;  // TE10 to TE20 by the closed form
    ModeBand realBand;   // TE10 to the second full-wave mode, whatever its type
    std::vector<std::string> warnings;  // plain sentences, most important first
};

// Solves the cross-section with the full-wave mode solver and compares.
// Throws InvalidInput for a guide it cannot take, and std::runtime_error when
// the solver cannot resolve the guide within its caps (a gap far too small
// for the mesh, say): never hangs.
Check check(const Guide& guide, const CheckOptions& options = {});

// A mode's field over the whole cross-section for plots: Hz and |E_t|, each
// scaled to a largest magnitude of 1, on nx × ny points; NaN inside metal.
struct ModeField {
    FullwaveMode mode;
    std::vector<double> x;   // nx positions, m
    std::vector<double> y;   // ny positions, m
    std::vector<double> hz;  // ny rows of nx values
    std::vector<double> e;   // ny rows of nx values
};
ModeField modeField(const Guide& guide, int mode, int nx, int ny);

}  // namespace ridgecal
