// Ridge-gap synthesis and impedance sensitivity in SI units: each input
// validated once, then one dispatch to the model (api/models.h).
#include "ridgecal/design.h"

#include <cmath>
#include <limits>

#include "api/boundary.h"
#include "api/full_wave_design.h"
#include "api/models.h"

namespace ridgecal {
namespace {

// The synthesis's inputs: the guide without its gap (which synthesis finds:
// validated with the gap at the height), the definition, a positive target
// and a frequency (+∞: at infinite frequency, as the design chart uses it).
void validateSynthesisInputs(Guide guide, ImpedanceDefinition definition, double impedance, double frequency,
                             double breakdownField, Model model) {
    guide.ridgeGap = guide.height;
    validate(guide);
    (void)boundary::toModel(definition);
    boundary::requirePositive("impedance", impedance, "ohm");
    if (model == Model::closedForm && !std::isfinite(static_cast<float>(impedance))) {
        throw InvalidInput("impedance", impedance, "ohm", "outside the range the model can compute with");
    }
    if (frequency != std::numeric_limits<double>::infinity()) (void)boundary::toGigahertz(frequency);
    validateBreakdownField(breakdownField);
}

}  // namespace

void validateSynthesis(const Guide& guide, ImpedanceDefinition definition, double impedance, double frequency,
                       double breakdownField, Model model, const FullWaveOptions& options) {
    validateSynthesisInputs(guide, definition, impedance, frequency, breakdownField, model);
    if (model == Model::fullWave) detail::requireSynthesisSolvable(guide, options);
}

GapSynthesis synthesizeRidgeGap(const Guide& guide, ImpedanceDefinition definition, double impedance,
                                double frequency, double breakdownField, Model model,
                                const FullWaveOptions& options) {
    validateSynthesisInputs(guide, definition, impedance, frequency, breakdownField, model);
    return detail::operationsOf(model).synthesize(guide, definition, impedance, frequency, breakdownField, options);
}

void validateSensitivity(const Guide& guide, Model model, const FullWaveOptions& options) {
    validate(guide);
    if (model == Model::fullWave) detail::requireSensitivitySolvable(guide, options);
}

Sensitivity sensitivity(const Guide& guide, ImpedanceDefinition definition, double frequency, Model model,
                        const FullWaveOptions& options) {
    validate(guide);
    (void)boundary::toModel(definition);
    (void)boundary::toGigahertz(frequency);
    return detail::operationsOf(model).sensitivity(guide, definition, frequency, options);
}

}  // namespace ridgecal
