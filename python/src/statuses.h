// The statuses of the API as small integer codes in the result arrays: a
// status's code is its place in its order below, and the module exports each
// order's names (the API's words, ridgecal/names.h) so that code i reads as
// names[i].
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "ridgecal/ridgecal.h"

namespace ridgecal::python {

// A status's code is its index here: belowCutoff 0 to unknown 4. The names exported to Python come
// from the same array, so a reordering changes the codes and their names together, though stored
// codes would then read differently.
inline constexpr std::array bandOrder{Band::belowCutoff, Band::singleMode, Band::multimode, Band::propagating,
                                      Band::unknown};
// New statuses appended at the end leave every existing code unchanged.
inline constexpr std::array cutoffStatusOrder{CutoffStatus::found,         CutoffStatus::closedForm,
                                              CutoffStatus::searchFailed,  CutoffStatus::interpolated,
                                              CutoffStatus::solved,        CutoffStatus::notAmongModes,
                                              CutoffStatus::notInAtlas,    CutoffStatus::notSecondMode};
// The order is not grouped by meaning: multimodeTe30 has code 11, after notKnown, not next to
// multimodeTe20 at code 2.
inline constexpr std::array validityOrder{
    Validity::singleMode,    Validity::belowCutoff,     Validity::multimodeTe20,  Validity::multimodeTe01,
    Validity::multimodeTe11, Validity::bandEndsTe20,    Validity::bandEndsTe01,   Validity::bandEndsTe11,
    Validity::outsideAtlas,  Validity::notSolved,       Validity::notKnown,       Validity::multimodeTe30,
    Validity::multimodeHigher, Validity::bandEndsTe30,  Validity::bandEndsHigher, Validity::noSingleModeBand};
inline constexpr std::array modeTypeOrder{ModeType::te10, ModeType::te20, ModeType::te01,
                                          ModeType::te11, ModeType::te30, ModeType::higher};
inline constexpr std::array fullWaveSourceOrder{FullWaveSource::atlas, FullWaveSource::directSolve,
                                                FullWaveSource::outsideAtlas, FullWaveSource::notSolved};
// notRequested has code 0.
inline constexpr std::array cpStatusOrder{CpStatus::notRequested, CpStatus::found,     CpStatus::belowCutoff,
                                          CpStatus::noPoint,      CpStatus::undefined, CpStatus::searchFailed};
inline constexpr std::array synthesisStatusOrder{SynthesisStatus::found, SynthesisStatus::aboveReach,
                                                 SynthesisStatus::belowReach};
// computed has code 0, so any non-zero code marks a sensitivity without full figures.
inline constexpr std::array sensitivityStatusOrder{SensitivityStatus::computed, SensitivityStatus::belowCutoff,
                                                   SensitivityStatus::nearCutoff, SensitivityStatus::unknown};

// The place of a status in its order.
template <typename Status, std::size_t N>
std::int8_t codeIn(const std::array<Status, N>& order, Status status) {
    // A linear search; a status missing from the order gets code N (5 for bandOrder), which has no
    // entry in the exported names. The int8_t cast holds only while an order stays below 128
    // entries.
    return static_cast<std::int8_t>(std::find(order.begin(), order.end(), status) - order.begin());
}

// Overload resolution on the status type picks the order, so each call site just writes
// code(status).
inline std::int8_t code(Band v) { return codeIn(bandOrder, v); }
inline std::int8_t code(CutoffStatus v) { return codeIn(cutoffStatusOrder, v); }
inline std::int8_t code(CpStatus v) { return codeIn(cpStatusOrder, v); }
inline std::int8_t code(Validity v) { return codeIn(validityOrder, v); }
inline std::int8_t code(FullWaveSource v) { return codeIn(fullWaveSourceOrder, v); }
inline std::int8_t code(ModeType v) { return codeIn(modeTypeOrder, v); }

// The model from the Python code's flag.
inline Model modelOf(bool fullWave) { return fullWave ? Model::fullWave : Model::closedForm; }
// found 0, aboveReach 1, belowReach 2; synthesize writes NaN gaps for the two non-zero codes.
inline std::int8_t code(SynthesisStatus v) { return codeIn(synthesisStatusOrder, v); }
inline std::int8_t code(SensitivityStatus v) { return codeIn(sensitivityStatusOrder, v); }

}  // namespace ridgecal::python
