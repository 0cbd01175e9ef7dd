// The full-wave model behind the API: cross-sections from the atlas or a
// direct solve, carried to a frequency as a TE mode's figures are.
#include <cmath>
#include <memory>
#include <optional>

#include "api/full_wave_design.h"
#include "api/full_wave_figures.h"
#include "api/full_wave_loss.h"
#include "api/line.h"
#include "api/models.h"
#include "fullwave/constants.h"
#include "ridgecal/units.h"

namespace ridgecal::detail {
namespace {

// A cutoff frequency of the full wave with its free-space wavelength.
Cutoff fullWaveCutoff(const std::optional<double>& frequency, CutoffStatus found, CutoffStatus missing) {
    Cutoff c;
    c.status = frequency ? found : missing;
    if (frequency) {
        c.frequency = *frequency;
        c.wavelength = fullwave::speedOfLight / *frequency;
    }
    return c;
}

CrossSection analyzeFullWave(const Guide& guide, double breakdownField, const FullWaveOptions& options) {
    CrossSection x;
    x.guide = guide;
    x.breakdownField = breakdownField;
    x.source = Model::fullWave;
    const FullWaveFigures figures = fullWaveFigures(guide, breakdownField, options);
    x.fullWaveSource = figures.source;
    x.fullWave = figures.section;
    if (!figures.section) {
        x.te10.status = x.te20.status = x.second.status = CutoffStatus::notInAtlas;
        return x;
    }
    const AtlasSection& s = *figures.section;
    const CutoffStatus found =
        figures.source == FullWaveSource::atlas ? CutoffStatus::interpolated : CutoffStatus::solved;
    x.te10 = fullWaveCutoff(s.te10Cutoff, found, CutoffStatus::notAmongModes);
    x.second = fullWaveCutoff(s.secondCutoff, found, CutoffStatus::notAmongModes);
    if (s.secondMode) x.secondMode = *s.secondMode;
    // TE20 only where it ends the band: above it the full wave gives no figure.
    const bool endsAtTe20 = s.secondMode == ModeType::te20 || s.secondTiedWith == ModeType::te20;
    x.te20 = endsAtTe20 ? x.second : fullWaveCutoff(std::nullopt, found, CutoffStatus::notSecondMode);
    if (!x.te10.frequency) return x;
    x.impedance = s.impedance;
    x.peakPower = s.peakPower;
    x.ridgePowerShare = s.ridgePowerShare;
    return x;
}

FrequencyPoint fullWaveAtFrequency(const CrossSection& section, const Walls& walls, double frequency, CpWall cp) {
    FrequencyPoint p;
    p.frequency = frequency;
    p.freeSpaceWavelength = fullwave::speedOfLight / frequency;
    p.validity = validityAt(section, frequency);
    if (!section.te10.frequency) {
        p.band = Band::unknown;
        return p;
    }
    const double fc = *section.te10.frequency;
    const double x = fc / frequency;
    const auto setLine = [&](double conductorAlpha, double wallPhaseShift) {
        const LineParameters line = lineParameters(fc, section.impedance, frequency, conductorAlpha, wallPhaseShift);
        p.gamma = line.gamma;
        p.z0 = line.impedances;
    };
    if (!(x < 1.0)) {
        p.band = Band::belowCutoff;
        if (cp != CpWall::none) p.cp.status = CpStatus::belowCutoff;
        setLine(0.0, 0.0);
        return p;
    }
    if (!section.second.frequency) {
        p.band = Band::propagating;
    } else {
        p.band = frequency < *section.second.frequency ? Band::singleMode : Band::multimode;
    }
    // A TE mode: λg = λ / √(1 − (fc/f)²); Z(f) = Z∞·λg/λ; P(f) = P∞·λ/λg at the same gap field.
    const double dispersion = std::sqrt(1.0 - x * x);
    p.guideWavelength = p.freeSpaceWavelength / dispersion;
    if (section.impedance) {
        const Impedances& z = *section.impedance;
        p.impedance = Impedances{z.powerCurrent / dispersion, z.voltageCurrent / dispersion,
                                 z.powerVoltage / dispersion};
    }
    if (section.peakPower) p.peakPower = *section.peakPower * dispersion;
    // The walls' loss and phase shift from the wall integrals.
    std::optional<FullWaveLoss> loss;
    if (section.fullWave) loss = fullWaveLoss(*section.fullWave, section.guide.width, walls, frequency);
    if (loss) {
        p.loss = loss->attenuation * units::decibelsPerNeper;
        p.wallPhaseShift = loss->phaseShift;
    }
    // The CP point is the closed form's, on its one wall.
    if (cp != CpWall::none) {
        const CrossSection closedForm = closedFormModel.analyze(section.guide, section.breakdownField, FullWaveOptions{false, {}});
        p.cp = closedFormModel.atFrequency(closedForm, Walls(walls.housing), frequency, cp).cp;
    }
    setLine(loss ? loss->attenuation : 0.0, loss ? loss->phaseShift : 0.0);
    return p;
}

}  // namespace

const ModelOperations fullWaveModel{analyzeFullWave, fullWaveAtFrequency, fullWaveSynthesis, fullWaveSensitivity};

}  // namespace ridgecal::detail
