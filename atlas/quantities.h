// The figures an atlas stores, each in a scale-free unit, and how each is
// interpolated, with the words of the file's format: defined once for the
// reader, the lookup, the API and (through it) the builder.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace ridgecal::atlas {

// A stored figure; its value is the index of its column pair in a row.
enum class Quantity : std::size_t {
    te10Cutoff,       // Hz·m, TE10 cutoff × width
    te20Cutoff,       // Hz·m, lowest TE20-type mode
    te01Cutoff,       // Hz·m, lowest TE01-type mode
    te11Cutoff,       // Hz·m, lowest TE11-type mode
    secondCutoff,     // Hz·m, the real second mode: the lowest mode but TE10, of any type
    te20FamilyCutoff,        // Hz·m, lowest mode whose E across the gap is odd about the vertical centre plane
    te10FamilySecondCutoff,  // Hz·m, second mode whose E is even there (after TE10)
    te20FamilySecondCutoff,  // Hz·m, second mode of TE20's family: the partner of its first where two cross
    te10FamilyThirdCutoff,   // Hz·m, third mode of TE10's family: the partner of its second
    te20ClassSecondCutoff,   // Hz·m, double ridge: the next mode of the lowest TE20-type's symmetry class
    te01ClassSecondCutoff,   // Hz·m, double ridge: likewise for TE01-type
    te11ClassSecondCutoff,   // Hz·m, double ridge: likewise for TE11-type
    zPv,              // ohm, Z(P,V) at infinite frequency
    zVi,              // ohm, Z(V,I), current on the (lower) ridge's wall
    zPi,              // ohm, Z(P,I), likewise
    zViFlat,          // ohm, single ridge: Z(V,I), current on the flat wall
    zPiFlat,          // ohm, single ridge: Z(P,I), likewise
    peakPower,        // S, peak power / (E² a²), E at the centre of the gap
    ridgePowerShare,  // 1, share of the power under the ridge
};
inline constexpr std::size_t quantityCount = 19;

struct StoredQuantity {
    std::string_view name;  // as the file's quantity line and columns spell it
    std::string_view unit;  // as the file's quantity line spells it
    // Interpolated in its logarithm: cutoffs, impedances and power are near
    // power laws in the gap, the impedances over decades. Measured with
    // tools/atlas-accuracy on a 3 × 4 × 4 grid (40 points): the impedances'
    // largest error 14–63 % in the logarithm against 180–510 % without, the
    // cutoffs' mean 2–6 % against 3–12 %. A logarithmic quantity is positive
    // wherever the atlas has it.
    bool logarithmic = false;
};

inline constexpr std::array<StoredQuantity, quantityCount> quantities{{
    {"te10_cutoff", "Hz*m", true},
    {"te20_cutoff", "Hz*m", true},
    {"te01_cutoff", "Hz*m", true},
    {"te11_cutoff", "Hz*m", true},
    {"second_cutoff", "Hz*m", true},
    {"te20_family_cutoff", "Hz*m", true},
    {"te10_family_second_cutoff", "Hz*m", true},
    {"te20_family_second_cutoff", "Hz*m", true},
    {"te10_family_third_cutoff", "Hz*m", true},
    {"te20_class_second_cutoff", "Hz*m", true},
    {"te01_class_second_cutoff", "Hz*m", true},
    {"te11_class_second_cutoff", "Hz*m", true},
    {"z_pv", "ohm", true},
    {"z_vi", "ohm", true},
    {"z_pi", "ohm", true},
    {"z_vi_flat", "ohm", true},
    {"z_pi_flat", "ohm", true},
    {"peak_power", "S", true},
    {"ridge_power_share", "1", false},
}};

constexpr const StoredQuantity& stored(Quantity q) { return quantities[static_cast<std::size_t>(q)]; }

// Suffix of the column holding a quantity's estimated absolute error.
inline constexpr std::string_view errorSuffix = "_error";

// The file's first line: its kind and format version. Version 2 added axes
// listed node by node, the second mode's cutoff and the two families' cutoffs;
// version 3 the next mode of each family and of each double-ridge type's class.
inline constexpr std::string_view firstLine = "ridgecal-atlas 3";

// The words of a row's status column.
inline constexpr std::string_view solvedWord = "solved";
inline constexpr std::string_view failedWord = "failed";

// The columns before the figures, in order.
inline constexpr std::array<std::string_view, 5> leadingNames{"ridges", "i", "j", "k", "status"};

}  // namespace ridgecal::atlas
