// The analysis in SI units: each input validated once, then one dispatch to
// the model that computes it (api/models.h); where a section or a frequency
// stands by the full wave's real modes; the closed form's warnings.
#include "ridgecal/analysis.h"

#include "api/boundary.h"
#include "api/compared_figures.h"
#include "api/models.h"
#include "api/second_mode.h"

namespace ridgecal {
namespace detail {
namespace {

Validity multimodeAbove(ModeType type) {
    switch (type) {
        case ModeType::te20: return Validity::multimodeTe20;
        case ModeType::te01: return Validity::multimodeTe01;
        case ModeType::te11: return Validity::multimodeTe11;
        case ModeType::te30: return Validity::multimodeTe30;
        case ModeType::te10:
        case ModeType::higher: break;
    }
    return Validity::multimodeHigher;
}

Validity bandEndsAt(ModeType type) {
    switch (type) {
        case ModeType::te20: return Validity::bandEndsTe20;
        case ModeType::te01: return Validity::bandEndsTe01;
        case ModeType::te11: return Validity::bandEndsTe11;
        case ModeType::te30: return Validity::bandEndsTe30;
        case ModeType::te10:
        case ModeType::higher: break;
    }
    return Validity::bandEndsHigher;
}

// The validity a section has whatever the frequency, when its full wave
// is not known; empty when it is.
std::optional<Validity> unknownValidity(const CrossSection& section) {
    switch (section.fullWaveSource) {
        case FullWaveSource::outsideAtlas: return Validity::outsideAtlas;
        case FullWaveSource::notSolved: return Validity::notSolved;
        case FullWaveSource::atlas:
        case FullWaveSource::directSolve: break;
    }
    const AtlasSection* s = section.fullWave.get();
    if (s == nullptr || !s->te10Cutoff || !s->secondCutoff || !s->secondMode) return Validity::notKnown;
    return std::nullopt;
}

// Whether a mode lies at or below TE10 (the two tied): no single-mode band.
bool noBand(const AtlasSection& s) {
    return *s.secondCutoff < *s.te10Cutoff || tied({*s.secondCutoff, 0.0, ModeType::higher},
                                                   {*s.te10Cutoff, 0.0, ModeType::te10});
}

}  // namespace

Validity validityAt(const CrossSection& section, double frequency) {
    if (const std::optional<Validity> unknown = unknownValidity(section)) return *unknown;
    const AtlasSection& s = *section.fullWave;
    // Below TE10's cutoff first: where a mode lies below TE10, TE10 is still cut off there.
    if (frequency <= *s.te10Cutoff) return Validity::belowCutoff;
    if (frequency >= *s.secondCutoff) return multimodeAbove(*s.secondMode);
    return Validity::singleMode;
}

}  // namespace detail

CrossSection analyze(const Guide& guide, double breakdownField, Model model, const FullWaveOptions& options) {
    validate(guide);
    validateBreakdownField(breakdownField);
    return detail::operationsOf(model).analyze(guide, breakdownField, options);
}

FrequencyPoint atFrequency(const CrossSection& section, const Walls& walls, double frequency, CpWall cp) {
    validate(section.guide);
    validateBreakdownField(section.breakdownField);
    (void)boundary::toGigahertz(frequency);
    validate(walls);
    if (cp == CpWall::flat && section.guide.ridges == RidgeType::doubleRidge) {
        throw InvalidInput("cpWall", static_cast<double>(cp), "", "a double-ridge guide has no flat broad wall");
    }
    return detail::operationsOf(section.source).atFrequency(section, walls, frequency, cp);
}

Validity validity(const CrossSection& section) {
    if (const std::optional<Validity> unknown = detail::unknownValidity(section)) return *unknown;
    const AtlasSection& s = *section.fullWave;
    if (detail::noBand(s)) return Validity::noSingleModeBand;
    return detail::bandEndsAt(*s.secondMode);
}

Validity validity(const CrossSection& section, double frequency) { return detail::validityAt(section, frequency); }

std::vector<std::string> closedFormWarnings(const CrossSection& x) {
    std::vector<std::string> warnings;
    if (x.source != Model::closedForm || !x.fullWave) return warnings;
    const CheckOptions defaults;
    const detail::ComparedSides sides{x, *x.fullWave, {}, {}};
    for (const detail::FigureRule* rule : detail::warningOrder) {
        if (!detail::appliesTo(*rule, x.guide.ridges)) continue;
        const detail::Compared c = detail::compareFigure(*rule, sides, defaults);
        if (c.exceeds) warnings.push_back(detail::warningOf(*rule, c, sides));
    }
    return warnings;
}

}  // namespace ridgecal
