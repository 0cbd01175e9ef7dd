// The words for every status of the API, one table for all front ends: the
// command line's status column (CSV, JSON, tables) and the Python module's
// status strings read them here.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "ridgecal/analysis.h"
#include "ridgecal/atlas.h"
#include "ridgecal/band_design.h"
#include "ridgecal/check.h"
#include "ridgecal/design.h"

namespace ridgecal {

std::string_view name(Band band);                  // "below cutoff", "single-mode", "multimode (above TE20)", ...
std::string_view name(CutoffStatus status);        // "found", "closed form (no ridge)", "search failed"
std::string_view name(CpStatus status);            // "not requested", "found", "no point", ...
std::string_view name(SynthesisStatus status);     // "found", "out of reach (...)"
std::string_view name(SensitivityStatus status);   // "computed", "below cutoff", "near cutoff (...)", ...
std::string_view name(ComparisonStatus status);    // "compared", "closed form not known", "full wave not converged"
std::string_view name(BandStatus status);          // "found", "closed form not known", "no single-mode band"
std::string_view name(Model model);                // "closed form", "full wave"
std::string_view name(FullWaveSource source);      // "atlas", "direct solve", "outside atlas", ...
std::string_view name(Validity validity);          // "single-mode", "multimode (above TE01-type)", ...
// "" when none is off, else "closed form off: second-mode cutoff, Z(P,V)".
std::string_view name(const ClosedFormOff& off);
// A program's name for a compared figure: "te10_cutoff", "second_cutoff",
// "z_pv", ..., "z_vi_flat_wall", "peak_power", "ridge_power_share".
std::string_view key(ComparedFigure figure);
// "within threshold", "exceeds threshold", "defined otherwise", ...; "" for a mode's row.
std::string_view name(CheckRowStatus status);
std::string_view name(AtlasStatus status);         // "inside atlas", "outside atlas", "atlas node not solved"
std::string_view name(ImpedanceDefinition definition);  // "Z(P,I)", "Z(V,I)", "Z(P,V)"
std::string_view name(BandDesignStatus status);    // "found", "band cannot be had", "not confirmed by a direct solve"
std::string_view name(VerificationStatus status);  // "verified", "margin lost", ...
std::string_view name(BandRowKind kind);           // "holds the band", "nearest: widest band", "nearest: impedance"
// A band design row's status as the front ends show it: its verification
// for a design that holds the band ("verified"), else which nearest design
// it is ("nearest: widest band").
std::string_view statusWord(const BandDesignRow& row);

// The words the front ends take for a choice, one table each for all of them:
// the command line's options, the Python module's arguments, the page's fields.
template <typename T>
struct Spelling {
    std::string_view name;
    T value;
};
// An impedance kind (--kind, kind=): "pi", "vi", "pv".
inline constexpr std::array<Spelling<ImpedanceDefinition>, 3> impedanceKindSpellings{{
    {"pi", ImpedanceDefinition::powerCurrent},
    {"vi", ImpedanceDefinition::voltageCurrent},
    {"pv", ImpedanceDefinition::powerVoltage},
}};
// A band design's ridge types (--ridges, ridges=): the two types first.
inline constexpr std::array<Spelling<RidgeChoice>, 3> ridgeChoiceSpellings{{
    {"double", RidgeChoice::doubleRidge},
    {"single", RidgeChoice::singleRidge},
    {"both", RidgeChoice::both},
}};
// A band design's objectives: those to maximize (--maximize; "peak-power" is
// "power" spelled out) and those to minimize (--minimize).
inline constexpr std::array<Spelling<BandObjective>, 2> maximizedObjectiveSpellings{{
    {"power", BandObjective::peakPower},
    {"peak-power", BandObjective::peakPower},
}};
inline constexpr std::array<Spelling<BandObjective>, 2> minimizedObjectiveSpellings{{
    {"loss", BandObjective::loss},
    {"width", BandObjective::width},
}};

// A value's first word in its table: "pv", "both", "power".
template <typename T, std::size_t N>
constexpr std::string_view spellingOf(const std::array<Spelling<T>, N>& table, T value) {
    for (const Spelling<T>& s : table) {
        if (s.value == value) return s.name;
    }
    return {};
}
constexpr std::string_view spellingOf(ImpedanceDefinition d) { return spellingOf(impedanceKindSpellings, d); }
constexpr std::string_view spellingOf(RidgeChoice c) { return spellingOf(ridgeChoiceSpellings, c); }
constexpr std::string_view spellingOf(BandObjective o) {
    const std::string_view most = spellingOf(maximizedObjectiveSpellings, o);
    return most.empty() ? spellingOf(minimizedObjectiveSpellings, o) : most;
}

}  // namespace ridgecal
