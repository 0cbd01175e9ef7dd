/*
 * Turns a guide's TE10 wall integrals and cutoff, taken from the atlas or from a direct solve,
 * into the conductor attenuation, its estimated error and the wall phase shift at one frequency.
 * Both public overloads build fullwave's integral and cutoff estimates and pass them to one shared
 * helper.
 */
#include "api/full_wave_loss.h"

#include "api/full_wave_figures.h"
#include "fullwave/wall_loss.h"

namespace ridgecal::detail {
namespace {

// The atlas holds bare values, so each integral is given a zero error.
fullwave::WallIntegrals estimates(const WallGroupIntegrals& group) {
    return {{group.circumferential, 0.0}, {group.longitudinal, 0.0}};
}

std::optional<FullWaveLoss> lossOf(const fullwave::Te10Walls& integrals, double width, const fullwave::Estimate& cutoff,
                                   const Walls& walls, double frequency) {
    // The negated test also returns empty for a NaN frequency.
    if (!(frequency > cutoff.value)) return std::nullopt;
    // Housing and ridges each get their own surface impedance at this frequency.
    const fullwave::WallImpedances zs{fullwave::wallImpedance(walls.housing, frequency),
                                      fullwave::wallImpedance(walls.ridges, frequency)};
    const fullwave::Te10WallShift shift = fullwave::te10WallShift(integrals, width, cutoff, frequency, zs);
    return FullWaveLoss{shift.total.attenuation.value, shift.total.attenuation.error, shift.total.phaseShift.value};
}

}  // namespace

std::optional<FullWaveLoss> fullWaveLoss(const AtlasSection& figures, double width, const Walls& walls,
                                         double frequency) {
    if (!figures.wallIntegrals || !figures.te10Cutoff) return std::nullopt;
    const fullwave::Te10Walls integrals{estimates(figures.wallIntegrals->housing),
                                        estimates(figures.wallIntegrals->ridges)};
    // The cutoff also gets a zero error, as the atlas has no estimate for it.
    return lossOf(integrals, width, {*figures.te10Cutoff, 0.0}, walls, frequency);
}

std::optional<FullWaveLoss> fullWaveLoss(const fullwave::Solution& solution, double width, const Walls& walls,
                                         double frequency) {
    const fullwave::Mode* te10 = te10Of(solution);
    // Without a mode labelled TE10 there is no cutoff to measure from, so the result is empty even
    // if the solution has wall integrals.
    if (te10 == nullptr) return std::nullopt;
    return lossOf(solution.te10Walls, width, te10->cutoff, walls, frequency);
}

}  // namespace ridgecal::detail
