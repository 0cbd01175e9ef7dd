// The statuses of the API as small integer codes in the result arrays, and
// their names as Python shows them ("single-mode"). The module exports each
// name table so that code i reads as names[i].
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "ridgecal/ridgecal.h"

namespace ridgecal::python {

inline constexpr std::array<std::string_view, 5> bandNames{
    "below-cutoff", "single-mode", "multimode", "propagating", "unknown"};
inline constexpr std::array<std::string_view, 3> cutoffStatusNames{
    "found", "closed-form", "search-failed"};
inline constexpr std::array<std::string_view, 6> cpStatusNames{
    "not-requested", "found", "below-cutoff", "no-point", "undefined", "search-failed"};
inline constexpr std::array<std::string_view, 3> synthesisStatusNames{
    "found", "above-reach", "below-reach"};
inline constexpr std::array<std::string_view, 4> sensitivityStatusNames{
    "computed", "below-cutoff", "near-cutoff", "unknown"};

inline std::int8_t code(Band v) {
    switch (v) {
        case Band::belowCutoff: return 0;
        case Band::singleMode: return 1;
        case Band::multimode: return 2;
        case Band::propagating: return 3;
        case Band::unknown: break;
    }
    return 4;
}

inline std::int8_t code(CutoffStatus v) {
    switch (v) {
        case CutoffStatus::found: return 0;
        case CutoffStatus::closedForm: return 1;
        case CutoffStatus::searchFailed: break;
    }
    return 2;
}

inline std::int8_t code(CpStatus v) {
    switch (v) {
        case CpStatus::notRequested: return 0;
        case CpStatus::found: return 1;
        case CpStatus::belowCutoff: return 2;
        case CpStatus::noPoint: return 3;
        case CpStatus::undefined: return 4;
        case CpStatus::searchFailed: break;
    }
    return 5;
}

inline std::int8_t code(SynthesisStatus v) {
    switch (v) {
        case SynthesisStatus::found: return 0;
        case SynthesisStatus::aboveReach: return 1;
        case SynthesisStatus::belowReach: break;
    }
    return 2;
}

inline std::int8_t code(SensitivityStatus v) {
    switch (v) {
        case SensitivityStatus::computed: return 0;
        case SensitivityStatus::belowCutoff: return 1;
        case SensitivityStatus::nearCutoff: return 2;
        case SensitivityStatus::unknown: break;
    }
    return 3;
}

}  // namespace ridgecal::python
