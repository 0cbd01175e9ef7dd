// Ridge-gap synthesis and impedance sensitivity in SI units: each input
// validated once, then one dispatch to the model (api/models.h).
#include "ridgecal/design.h"

#include <limits>

#include "api/boundary.h"
#include "api/models.h"

namespace ridgecal {
namespace {

// The guide without its gap, which synthesis finds: the guide with the gap at the height.
void validateGapFree(Guide guide) {
    guide.ridgeGap = guide.height;
    validate(guide);
}

}  // namespace

GapSynthesis synthesizeRidgeGap(const Guide& guide, ImpedanceDefinition definition, double impedance,
                                double frequency, double breakdownField, Model model,
                                const FullWaveOptions& options) {
    validateGapFree(guide);
    (void)boundary::toModel(definition);
    boundary::requirePositive("impedance", impedance, "ohm");
    // +∞ asks for the impedance at infinite frequency, as the design chart uses it.
    if (frequency != std::numeric_limits<double>::infinity()) (void)boundary::toGigahertz(frequency);
    boundary::validateBreakdownField(breakdownField);
    return detail::operationsOf(model).synthesize(guide, definition, impedance, frequency, breakdownField, options);
}

Sensitivity sensitivity(const Guide& guide, ImpedanceDefinition definition, double frequency, Model model,
                        const FullWaveOptions& options) {
    validate(guide);
    (void)boundary::toModel(definition);
    (void)boundary::toGigahertz(frequency);
    return detail::operationsOf(model).sensitivity(guide, definition, frequency, options);
}

}  // namespace ridgecal
