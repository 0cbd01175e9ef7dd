// The full-wave model inside the library: the full wave's figures of a guide
// (the atlas, or a direct solve), a cross-section made of them, and that
// section carried to a frequency.
#pragma once

#include <memory>

#include "ridgecal/analysis.h"
#include "ridgecal/atlas.h"

namespace ridgecal::detail {

struct FullWaveFigures {
    FullWaveSource source = FullWaveSource::outsideAtlas;
    std::shared_ptr<const AtlasSection> section;  // empty unless the source is the atlas or a direct solve
};

// The atlas's figures; where it has none, a direct solve's when asked for.
FullWaveFigures fullWaveFigures(const Guide& guide, double breakdownField, const FullWaveOptions& options);

// The guide analysed by the full wave (validated by the caller).
CrossSection fullWaveSection(const Guide& guide, double breakdownField, const FullWaveOptions& options);

// The closed form's figures that the full wave puts beyond the check's thresholds.
ClosedFormOff closedFormOff(const CrossSection& closedForm);

// A full-wave section at f (validated by the caller); `closedForm` at f for the loss and the CP point.
FrequencyPoint fullWaveAtFrequency(const CrossSection& section, const FrequencyPoint& closedForm, double frequency);

}  // namespace ridgecal::detail
