// The figures an atlas stores, each in a scale-free unit, and how each is
// interpolated, with the words of the file's format: defined once for the
// reader, the lookup, the API and (through it) the builder.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace ridgecal::atlas {

// A stored figure; its value is the index of its column pair in a row.
//
// A mode's symmetry class is its parity about the guide's symmetry planes:
// Hz odd or even about the vertical centre plane x = a/2 and, in a double
// ridge, about the horizontal one y = b/2. A class is named after its
// rectangular-guide mode of lowest order: TE10's (Hz odd about x = a/2, even
// about y = b/2), TE20's (even, even), TE01's (even, odd) and TE11's (odd,
// odd). A single ridge has no horizontal plane: its TE20 class holds the
// TE20- and TE01-like modes, its TE10 class the TE11-like ones, and its TE01
// and TE11 classes are empty (NaN).
//
// Two modes of one class never cross; those of different classes do. So the
// real second mode (the lowest mode but TE10) is the lowest of the first
// modes of the other classes and the second of TE10's: the candidates. Each
// candidate is stored with the next mode of its class (pair.h) and the share
// of its field's variation along the height, from which its type follows.
enum class Quantity : std::size_t {
    te10Cutoff,             // Hz·m, TE10 cutoff × width
    te10ClassSecond,        // Hz·m, second mode of TE10's class
    te10ClassThird,         // Hz·m, third mode of TE10's class: the partner of its second
    te20ClassFirst,         // Hz·m, lowest mode of TE20's class
    te20ClassSecond,        // Hz·m, its partner
    te01ClassFirst,         // Hz·m, double ridge: lowest mode of TE01's class
    te01ClassSecond,        // Hz·m, its partner
    te11ClassFirst,         // Hz·m, double ridge: lowest mode of TE11's class
    te11ClassSecond,        // Hz·m, its partner
    te10ClassSecondShare,   // 1, height share of the second mode of TE10's class
    te20ClassFirstShare,    // 1, likewise of the lowest mode of TE20's class
    te01ClassFirstShare,    // 1, ... of TE01's class
    te11ClassFirstShare,    // 1, ... of TE11's class
    zPv,                    // ohm, Z(P,V) at infinite frequency
    zVi,                    // ohm, Z(V,I), current on the (lower) ridge's wall
    zPi,                    // ohm, Z(P,I), likewise
    zViFlat,                // ohm, single ridge: Z(V,I), current on the flat wall
    zPiFlat,                // ohm, single ridge: Z(P,I), likewise
    peakPower,              // S, peak power / (E² a²), E at the centre of the gap
    ridgePowerShare,        // 1, share of the power under the ridge
    // TE10's wall integrals per wall group (fullwave/wall_integrals.h), from
    // which its conductor loss and phase shift follow at any frequency and wall:
    housingCircumferential,  // 1, oint|Hz|² dl / (a int|grad Hz|² dA) over the broad and side walls
    housingLongitudinal,     // 1, a oint|dHz/dt|² dl / int|grad Hz|² dA, likewise
    ridgesCircumferential,   // 1, the same over the ridges' faces and sides
    ridgesLongitudinal,      // 1, likewise
};
inline constexpr std::size_t quantityCount = 24;

// Which solved nodes hold a figure; NaN in the others.
enum class Presence : unsigned char {
    always,                  // every node of both ridge types
    singleRidges,            // every single ridge, never a double ridge (the flat wall's impedances)
    whenSolved,              // both ridge types, where its mode is among the modes solved
    doubleRidgesWhenSolved,  // double ridges, likewise; never a single ridge (TE01's and TE11's classes)
};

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
    // A share of a whole, from 0 to 1 (shareSlack).
    bool share = false;
    Presence presence = Presence::always;
};

// 1: how far a share may stray past 0 or 1. A height share is a quotient of
// the stiffness matrix's quadratic forms, whose rounding leaves it near
// -3e-14 for a mode with no variation along the height (-3.2e-14 the lowest
// in the shipped atlas's 31,552 nodes); 1e-9 holds that and no digit of a
// real share.
inline constexpr double shareSlack = 1e-9;

// name, unit, logarithmic, share, presence
inline constexpr std::array<StoredQuantity, quantityCount> quantities{{
    {"te10_cutoff", "Hz*m", true, false, Presence::always},
    {"te10_class_second_cutoff", "Hz*m", true, false, Presence::whenSolved},
    {"te10_class_third_cutoff", "Hz*m", true, false, Presence::whenSolved},
    {"te20_class_first_cutoff", "Hz*m", true, false, Presence::whenSolved},
    {"te20_class_second_cutoff", "Hz*m", true, false, Presence::whenSolved},
    {"te01_class_first_cutoff", "Hz*m", true, false, Presence::doubleRidgesWhenSolved},
    {"te01_class_second_cutoff", "Hz*m", true, false, Presence::doubleRidgesWhenSolved},
    {"te11_class_first_cutoff", "Hz*m", true, false, Presence::doubleRidgesWhenSolved},
    {"te11_class_second_cutoff", "Hz*m", true, false, Presence::doubleRidgesWhenSolved},
    {"te10_class_second_height_share", "1", false, true, Presence::whenSolved},
    {"te20_class_first_height_share", "1", false, true, Presence::whenSolved},
    {"te01_class_first_height_share", "1", false, true, Presence::doubleRidgesWhenSolved},
    {"te11_class_first_height_share", "1", false, true, Presence::doubleRidgesWhenSolved},
    {"z_pv", "ohm", true, false, Presence::always},
    {"z_vi", "ohm", true, false, Presence::always},
    {"z_pi", "ohm", true, false, Presence::always},
    {"z_vi_flat", "ohm", true, false, Presence::singleRidges},
    {"z_pi_flat", "ohm", true, false, Presence::singleRidges},
    {"peak_power", "S", true, false, Presence::always},
    {"ridge_power_share", "1", false, true, Presence::always},
    {"housing_circumferential", "1", true, false, Presence::always},
    {"housing_longitudinal", "1", true, false, Presence::always},
    {"ridges_circumferential", "1", true, false, Presence::always},
    {"ridges_longitudinal", "1", true, false, Presence::always},
}};

constexpr const StoredQuantity& stored(Quantity q) { return quantities[static_cast<std::size_t>(q)]; }

// Suffix of the column holding a quantity's estimated absolute error.
inline constexpr std::string_view errorSuffix = "_error";

// The format's version, and the file's first line that states it. Version 2
// added axes listed node by node, the second mode's cutoff and the two
// families' cutoffs; version 3 the next mode of each family and of each
// double-ridge type's class; version 4 stores each symmetry class's
// candidate for the second mode by its place in the class, with its height
// share, in place of the lowest mode of each type, and TE10's wall integrals.
inline constexpr int formatVersion = 4;
inline constexpr std::string_view firstLine = "ridgecal-atlas 4";

// The words of a row's status column.
inline constexpr std::string_view solvedWord = "solved";
inline constexpr std::string_view failedWord = "failed";

// The columns before the figures, in order.
inline constexpr std::array<std::string_view, 5> leadingNames{"ridges", "i", "j", "k", "status"};

}  // namespace ridgecal::atlas
