/*
 * Builds a Check from the closed-form cross section and a full-wave solution. compareWithFullwave
 * converts the modes, derives the solved figures, sets the model's and the real single-mode bands,
 * picks a loss frequency and computes the loss on each side, compares each figure rule that
 * applies to the ridge type, and gathers warnings. rowsOf then lays out the table from the
 * finished Check, so it must run last, after comparisons, bands and atlas are set. Its rows come
 * in a fixed order: one per comparison, the bandwidth ratio, then one per full-wave mode.
 */
#include "api/check_compare.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "api/compared_figures.h"
#include "api/full_wave_figures.h"
#include "api/full_wave_loss.h"
#include "api/models.h"
#include "api/second_mode.h"
#include "api/trusted.h"
#include "fullwave/classify.h"
#include "ridgecal/tables.h"
#include "ridgecal/units.h"

namespace ridgecal::detail {
namespace {

// Without a single-mode band the loss is compared at this many times the
// TE10 cutoff, above it and clear of its steep rise.
constexpr double lossFrequencyWithoutBand = 1.5;

// "TE20-type", or with a tie "TE01-type and TE11-type (degenerate)".
std::string bandEndWords(ModeType second, const std::optional<ModeType>& tiedWith) {
    std::string words(label(second));
    if (tiedWith) words += " and " + std::string(label(*tiedWith)) + " (degenerate)";
    return words;
}

std::optional<double> relativeError(double error, double value) {
    // !(value != 0) refuses zero and NaN; the result is a percent: an error 0.01 on a value 10
    // gives 0.1.
    if (!(value != 0.0)) return std::nullopt;
    return error / value * 100.0;
}

// Both cutoffs of the section must be present; a second mode below TE10 or tied with it leaves low
// and high unset and the status no band.
ModeBand realBandOf(const AtlasSection& s) {
    ModeBand band;
    band.second = s.secondMode.value_or(ModeType::higher);
    band.tiedWith = s.secondTiedWith;
    const bool belowTe10 = *s.secondCutoff < *s.te10Cutoff;
    const bool tiedWithTe10 = tied({*s.secondCutoff, 0.0, band.second}, {*s.te10Cutoff, 0.0, ModeType::te10});
    if (belowTe10 || tiedWithTe10) {
        band.status = BandStatus::noSingleModeBand;
        return band;
    }
    band.low = *s.te10Cutoff;
    band.high = *s.secondCutoff;
    return band;
}

// Order matters: not converged first, then not compared, then a comparison with no threshold is a
// definition row, and only then within or beyond the threshold.
CheckRowStatus rowStatus(const Comparison& c) {
    if (c.status == ComparisonStatus::fullwaveNotConverged) return CheckRowStatus::fullWaveNotConverged;
    if (c.status != ComparisonStatus::compared) return CheckRowStatus::closedFormNotKnown;
    if (!c.threshold) return CheckRowStatus::definition;
    return c.exceeds ? CheckRowStatus::exceedsThreshold : CheckRowStatus::withinThreshold;
}

std::vector<CheckRow> rowsOf(const Check& check, const std::optional<ComparedSides>& atlas) {
    const RidgeType ridges = check.closedForm.guide.ridges;
    std::vector<CheckRow> rows;
    for (const Comparison& c : check.comparisons) {
        const FigureRule& rule = ruleOf(c.figure);
        CheckRow row;
        row.quantity = wordsOf(rule, ridges);
        row.unit = rule.unit;
        row.closedForm = c.closedForm;
        // A row that did not converge leaves fullWave and its error empty rather than copying the
        // NaN.
        if (c.status != ComparisonStatus::fullwaveNotConverged) {
            row.fullWave = c.fullwave;
            row.fullWaveError = relativeError(c.fullwaveError, c.fullwave);
        }
        if (atlas) row.atlas = rule.fullWave(*atlas);
        row.difference = c.difference;
        row.threshold = c.threshold;
        row.status = rowStatus(c);
        // Frequency rows carry no place; loss rows name the loss frequency; every other figure is
        // at infinite frequency.
        const std::string where = rule.unit == FigureUnit::frequency ? ""
                                  : rule.unit == FigureUnit::loss    ? "at " + gigahertz(check.lossFrequency) + "; "
                                                                     : "at infinite frequency; ";
        row.note = where + std::string(c.threshold ? "against " : "") + c.against;
        rows.push_back(std::move(row));
    }
    // The single-mode band: the model's TE10 to TE20 against TE10 to the
    // second full-wave mode, whatever its type.
    const ModeBand& model = check.modelBand;
    const ModeBand& real = check.realBand;
    CheckRow ratio;
    ratio.quantity = "single-mode bandwidth ratio";
    ratio.closedForm = model.ratio();
    ratio.fullWave = real.ratio();
    // The atlas's ratio is shown only when the real band was found.
    if (atlas && real.status == BandStatus::found) ratio.atlas = check.atlas.bandwidthRatio();
    // In percent against the full wave: a closed-form ratio of 1.9 against 2.0 gives −5.
    if (ratio.closedForm && ratio.fullWave) ratio.difference = (*ratio.closedForm - *ratio.fullWave) / *ratio.fullWave * 100.0;
    if (real.status == BandStatus::noSingleModeBand) {
        ratio.status = CheckRowStatus::noSingleModeBand;
        ratio.note = "full wave: " + std::string(label(real.second)) + " at or below TE10";
    } else {
        ratio.status = model.status == BandStatus::closedFormNotKnown ? CheckRowStatus::closedFormNotKnown
                                                                      : CheckRowStatus::listed;
        ratio.note = "full wave: ends at " + bandEndWords(real.second, real.tiedWith);
    }
    rows.push_back(std::move(ratio));
    // Rows are numbered from 1 for reading, while row.mode keeps the zero-based index.
    for (std::size_t i = 0; i < check.modes.size(); ++i) {
        const FullwaveMode& m = check.modes[i];
        CheckRow row;
        row.quantity = "mode " + std::to_string(i + 1);
        row.unit = FigureUnit::frequency;
        row.fullWave = m.cutoff;
        row.fullWaveError = relativeError(m.cutoffError, m.cutoff);
        row.note = label(m.type);
        row.mode = i;
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

std::optional<std::string> noSingleModeBandWarning(const AtlasSection& s) {
    // Without both cutoffs no band can be judged, so no warning.
    if (!s.te10Cutoff || !s.secondCutoff) return std::nullopt;
    const ModeBand band = realBandOf(s);
    if (band.status != BandStatus::noSingleModeBand) return std::nullopt;
    // realBandOf already found no band, so a second mode not below TE10 can only be the tie.
    const bool tiedWithTe10 = !(*s.secondCutoff < *s.te10Cutoff);
    return "the " + std::string(label(band.second)) + " mode at " + gigahertz(*s.secondCutoff) +
           (tiedWithTe10 ? " is degenerate with" : " lies below") + " TE10 at " + gigahertz(*s.te10Cutoff) +
           ": the guide has no single-mode band";
}

std::optional<std::string> slotModeWarning(const fullwave::Solution& solution) {
    // The first mode in the solution's order that te10Class accepts.
    const fullwave::Mode* lowestOfClass = nullptr;
    for (const fullwave::Mode& mode : solution.modes) {
        if (fullwave::te10Class(mode)) {
            lowestOfClass = &mode;
            break;
        }
    }
    const fullwave::Mode* te10 = te10Of(solution);
    if (lowestOfClass == nullptr || te10 == nullptr) return std::nullopt;
    // When te10Of's mode is not a gap mode, the warning says TE10 was taken as the lowest of its
    // class.
    if (!fullwave::gapMode(*te10)) {
        return "no mode of TE10's class among the " + std::to_string(solution.modes.size()) +
               " solved is a gap mode (each has its field varying mainly along the height, as in the side slots "
               "beside a wide ridge): TE10 is taken as the lowest of its class, at " + gigahertz(te10->cutoff.value);
    }
    // No warning when the first of the class is itself the mode te10Of returns.
    if (lowestOfClass == te10) return std::nullopt;
    return "the lowest mode of TE10's class, at " + gigahertz(lowestOfClass->cutoff.value) +
           ", is not the gap mode: its field varies mainly along the height, a mode of the side slots beside the "
           "ridge; TE10 is the gap mode at " + gigahertz(te10->cutoff.value);
}

FullwaveMode modeOf(const fullwave::Mode& mode) {
    FullwaveMode m;
    m.cutoff = mode.cutoff.value;
    m.cutoffError = mode.cutoff.error;
    m.type = typeOf(mode.type);
    m.te10Family = mode.te10Family;
    m.horizontalParity = mode.horizontalParity;
    m.heightShare = mode.heightShare;
    return m;
}

Check compareWithFullwave(const CrossSection& closedForm, const fullwave::Solution& solution,
                          const CheckOptions& options) {
    Check result;
    result.closedForm = closedForm;
    const CrossSection& x = result.closedForm;
    for (const fullwave::Mode& mode : solution.modes) result.modes.push_back(modeOf(mode));
    // The modes are copied before these checks; a solution with fewer than two modes or no TE10
    // throws and no Check is returned.
    if (solution.modes.size() < 2) throw std::runtime_error("the full-wave solver found fewer than two modes");
    if (te10Of(solution) == nullptr) {
        throw std::runtime_error("the full-wave solver found no TE10 mode among the lowest " +
                                 std::to_string(solution.modes.size()));
    }
    SolvedFigures solved = solvedFigures(solution, x.guide.width, x.breakdownField);
    const AtlasSection& s = solved.section;
    // The atlas's figures are kept only when the cross section took them from the atlas; otherwise
    // only the status tells not solved or outside.
    if (x.fullWave && x.fullWaveSource == FullWaveSource::atlas) result.atlas = *x.fullWave;
    else result.atlas.status = x.fullWaveSource == FullWaveSource::notSolved ? AtlasStatus::notSolved
                                                                           : AtlasStatus::outside;

    // The bands: the model's TE10 to TE20, when it knows both; the real one
    // TE10 to the lowest other mode, a tie named by type.
    if (x.te10.frequency && x.te20.frequency) {
        result.modelBand.low = *x.te10.frequency;
        result.modelBand.high = *x.te20.frequency;
    } else {
        result.modelBand.status = BandStatus::closedFormNotKnown;
    }
    result.realBand = realBandOf(s);
    const ModeBand& band = result.realBand;

    // The loss at a frequency in the band: the closed form's where it has
    // one wall for all, the full wave's from the wall integrals.
    result.walls = options.walls.value_or(Walls(defaultWall()));
    // The requested frequency, else the band's geometric mean (10 and 20 GHz give 14.14 GHz), else
    // 1.5 times the full-wave TE10 cutoff.
    result.lossFrequency = options.frequency ? *options.frequency
                           : band.ratio()    ? std::sqrt(*band.low * *band.high)
                                             : lossFrequencyWithoutBand * *s.te10Cutoff;
    std::optional<double> closedFormLoss;
    // A closed-form loss exists only when both walls are alike and the loss frequency lies above
    // the model's TE10.
    if (result.walls.alike() && x.te10.frequency && result.lossFrequency > *x.te10.frequency)
        closedFormLoss = closedFormModel.atFrequency(x, result.walls.housing, result.lossFrequency, CpWall::none).loss;
    std::optional<double> fullWaveLoss;
    if (const std::optional<FullWaveLoss> loss = detail::fullWaveLoss(solution, x.guide.width, result.walls,
                                                                        result.lossFrequency)) {
        fullWaveLoss = loss->attenuation * units::decibelsPerNeper;
        // The loss error goes into the solved errors so the loss comparison below carries it like
        // any other figure.
        solved.errors[static_cast<std::size_t>(ComparedFigure::loss)] = loss->attenuationError * units::decibelsPerNeper;
        result.wallPhaseShift = loss->phaseShift;
    }
    const ComparedSides sides{x, s, closedFormLoss, fullWaveLoss};

    // Warnings, the band first: it decides whether the guide can be used at all.
    if (std::optional<std::string> noBand = noSingleModeBandWarning(s)) result.warnings.push_back(std::move(*noBand));
    if (const std::optional<std::string> slot = slotModeWarning(solution)) result.warnings.push_back(*slot);
    for (const FigureRule& rule : figureRules) {
        if (!appliesTo(rule, x.guide.ridges)) continue;
        const Compared c = compareFigure(rule, sides, options);
        // Checked before c.fullWave, so a figure that did not converge still gets a row, with NaN
        // values.
        if (solved.notConverged[static_cast<std::size_t>(rule.figure)]) {
            // Never a number: the estimate says why (among the warnings below).
            Comparison comparison;
            comparison.figure = rule.figure;
            comparison.status = ComparisonStatus::fullwaveNotConverged;
            comparison.fullwave = comparison.fullwaveError = std::numeric_limits<double>::quiet_NaN();
            comparison.closedForm = c.closedForm;
            comparison.threshold = c.threshold;
            comparison.against = rule.against;
            result.comparisons.push_back(std::move(comparison));
            continue;
        }
        // A figure the full wave gives no value for gets no comparison and no row.
        if (!c.fullWave) continue;
        Comparison comparison;
        comparison.figure = rule.figure;
        comparison.fullwave = *c.fullWave;
        comparison.fullwaveError = solved.errors[static_cast<std::size_t>(rule.figure)];
        comparison.threshold = c.threshold;
        comparison.against = rule.figure == ComparedFigure::secondCutoff ? bandEndWords(band.second, band.tiedWith)
                                                                         : std::string(rule.against);
        // The closed form and difference are recorded only when a difference was found; otherwise
        // the status stays as default.
        if (c.difference) {
            comparison.status = ComparisonStatus::compared;
            comparison.closedForm = c.closedForm;
            comparison.difference = c.difference;
            comparison.exceeds = c.exceeds;
        }
        result.comparisons.push_back(std::move(comparison));
    }
    // A second pass in warningOrder, comparing again, so these warnings follow that order rather
    // than the rows'.
    for (const FigureRule* rule : warningOrder) {
        if (!appliesTo(*rule, x.guide.ridges)) continue;
        const Compared c = compareFigure(*rule, sides, options);
        if (c.exceeds) result.warnings.push_back(warningOf(*rule, c, sides));
    }
    // Of the solved section's own warnings, only those saying something did not converge are
    // passed on.
    for (const std::string& warning : s.warnings)
        if (warning.find("did not converge") != std::string::npos) result.warnings.push_back(warning);

    // The atlas's figures beside, with its own loss from its wall integrals.
    std::optional<ComparedSides> atlasSides;
    std::optional<double> atlasLoss;
    // The atlas's side is compared only when the guide lies inside it; its loss comes from its own
    // wall integrals at the same frequency and walls.
    if (result.atlas.status == AtlasStatus::inside) {
        if (const std::optional<FullWaveLoss> loss =
                detail::fullWaveLoss(result.atlas, x.guide.width, result.walls, result.lossFrequency))
            atlasLoss = loss->attenuation * units::decibelsPerNeper;
        atlasSides.emplace(ComparedSides{x, result.atlas, closedFormLoss, atlasLoss});
    }
    // Last, since rowsOf reads the comparisons, bands and atlas set above.
    result.rows = rowsOf(result, atlasSides);
    return result;
}

}  // namespace ridgecal::detail
