// Design from a band: the request validated once, the search of each ridge
// type, the best designs solved directly, and where the band cannot be had
// the nearest designs: the widest band at the impedance and the impedance
// nearest the target over the band.
#include "api/band_design.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "api/atlas_section.h"
#include "api/band_jobs.h"
#include "api/band_problem.h"
#include "api/band_search.h"
#include "api/band_verify.h"
#include "api/boundary.h"
#include "atlas/shipped.h"
#include "ridgecal/atlas.h"
#include "ridgecal/limits.h"
#include "ridgecal/message_number.h"
#include "ridgecal/names.h"
#include "ridgecal/units.h"

namespace ridgecal {
namespace detail {
namespace {

using band::Candidate;
using band::Goal;
using band::Problem;

// A frequency equal to this selects the impedances at infinite frequency, the Z∞ figures, with no
// dispersion applied.
constexpr double infinity = std::numeric_limits<double>::infinity();

// Seeds each search refines beyond the designs asked for: the grid's local
// optima among the designs that meet every constraint, and among those that
// do not (a region between the grid's nodes may hold the best design).
constexpr int extraMeetingSeeds = 3;
constexpr int notMeetingSeeds = 3;
// Each of the nearest designs is one row: its search refines a few seeds, no profile.
constexpr band::Seeds nearestSeeds{3, 3, false};

// An absent length passes. A given one must be positive and no larger than largestDimension.
void requireLength(const char* field, const std::optional<double>& length) {
    if (!length) return;
    boundary::requirePositive(field, *length, "m");
    if (*length > largestDimension)
        throw InvalidInput(field, *length, "m", "must not exceed " + messageNumber(largestDimension) + " m");
}

void validateEnvelope(const BandEnvelope& e) {
    requireLength("width", e.width);
    requireLength("height", e.height);
    requireLength("maxWidth", e.maxWidth);
    requireLength("maxHeight", e.maxHeight);
    requireLength("minGap", e.minGap);
    requireLength("minRidgeWidth", e.minRidgeWidth);
    // A fixed dimension is checked against its own maximum. The gap and ridge width are checked
    // against the fixed dimension if given, else the maximum. For example, minGap 5 mm with height
    // 5 mm throws, since the gap must lie strictly below.
    if (e.width && e.maxWidth && *e.width > *e.maxWidth)
        throw InvalidInput("width", *e.width, "m", "must not exceed the largest width (" + messageNumber(*e.maxWidth) + " m)");
    if (e.height && e.maxHeight && *e.height > *e.maxHeight)
        throw InvalidInput("height", *e.height, "m",
                           "must not exceed the largest height (" + messageNumber(*e.maxHeight) + " m)");
    const std::optional<double> height = e.height ? e.height : e.maxHeight;
    if (e.minGap && height && *e.minGap >= *height)
        throw InvalidInput("minGap", *e.minGap, "m", "must be below the height (" + messageNumber(*height) + " m)");
    const std::optional<double> width = e.width ? e.width : e.maxWidth;
    if (e.minRidgeWidth && width && *e.minRidgeWidth >= *width)
        throw InvalidInput("minRidgeWidth", *e.minRidgeWidth, "m",
                           "must be below the width (" + messageNumber(*width) + " m)");
}

void requireWithin(const char* field, double value, double least, double most) {
    // Written as a negated range test so that NaN fails it as well.
    if (!(value >= least && value <= most))
        throw InvalidInput(field, value, "", "must be from " + messageNumber(least) + " to " + messageNumber(most));
}

// Every input but the band's lower edge, which the widest band does not read.
void validateAllButLow(const BandRequest& r) {
    (void)boundary::toGigahertz(r.high, "high");
    (void)boundary::toModel(r.definition);
    boundary::requirePositive("impedance", r.impedance, "ohm");
    // The infinite frequency is allowed and skips the range check.
    if (r.frequency != infinity) (void)boundary::toGigahertz(r.frequency);
    requireWithin("impedanceTolerance", r.impedanceTolerance, smallestImpedanceTolerance, largestImpedanceTolerance);
    requireWithin("marginLow", r.marginLow, smallestMarginLow, largestMarginLow);
    requireWithin("marginHigh", r.marginHigh, smallestMarginHigh, largestMarginHigh);
    // Rejects any value outside the three named choices, such as an integer cast into the enum.
    if (r.ridges != RidgeChoice::doubleRidge && r.ridges != RidgeChoice::singleRidge && r.ridges != RidgeChoice::both)
        throw InvalidInput("ridges", static_cast<double>(r.ridges), "", "must be double, single or both");
    validateEnvelope(r.envelope);
    if (r.objective != BandObjective::peakPower && r.objective != BandObjective::loss &&
        r.objective != BandObjective::width)
        throw InvalidInput("objective", static_cast<double>(r.objective), "", "must be power, loss or width");
    if (!(r.count >= 1 && r.count <= mostBandDesigns))
        throw InvalidInput("count", r.count, "", "must be from 1 to " + std::to_string(mostBandDesigns));
    validate(r.walls);
    validateBreakdownField(r.breakdownField);
}

// With both types, double ridge comes before single ridge, and that order carries into the merged
// designs.
std::vector<RidgeType> typesOf(RidgeChoice choice) {
    switch (choice) {
        case RidgeChoice::doubleRidge: return {RidgeType::doubleRidge};
        case RidgeChoice::singleRidge: return {RidgeType::singleRidge};
        case RidgeChoice::both: break;
    }
    return {RidgeType::doubleRidge, RidgeType::singleRidge};
}

// The designs of every ridge type asked for that meet every constraint, best first.
std::vector<Candidate> meetingDesigns(const Problem& problem, const band::Seeds& seeds, int jobs) {
    // Only tier-0 candidates are kept, meaning those that meet every constraint. The stable sort
    // leaves equal scores in search order, so a double-ridge design precedes a single-ridge one it
    // ties.
    std::vector<Candidate> all;
    for (const RidgeType ridges : typesOf(problem.request.ridges)) {
        for (Candidate& c : band::searchShapes(problem, ridges, seeds, jobs))
            if (c.score.tier == 0) all.push_back(std::move(c));
    }
    std::stable_sort(all.begin(), all.end(), [](const Candidate& a, const Candidate& b) { return a.score < b.score; });
    return all;
}

// A TE mode's Z(f) = Z∞ / √(1 − (fc/f)²), each definition.
Impedances impedancesAt(const Impedances& z, double te10, double frequency) {
    // For example, fc/f = 0.6 gives a dispersion of 0.8, which turns 40 Ω into 50 Ω.
    if (frequency == infinity) return z;
    const double x = te10 / frequency;
    const double dispersion = std::sqrt(1.0 - x * x);
    return {z.powerCurrent / dispersion, z.voltageCurrent / dispersion, z.powerVoltage / dispersion};
}

BandDesignRow rowOf(const Problem& problem, const Candidate& c, BandRowKind kind) {
    const BandRequest& r = problem.request;
    const band::Shape& shape = c.shape;
    const double a = c.width;
    BandDesignRow row;
    row.kind = kind;
    // The guide is built from the shape's ratios. For example, a = 0.02 m, b/a 0.5 and d/b 0.2
    // give b = 0.01 m and d = 0.002 m.
    row.guide = {a, shape.heightWidth * a, shape.gapHeight * shape.heightWidth * a, shape.ridgeWidthWidth * a,
                 shape.ridges};
    // The guide's own lookup, as analyze() gives it; the search's figures scaled where it has none.
    AtlasSection s = atlasSectionOf(*problem.atlas, row.guide, r.breakdownField);
    // If the lookup lacks any figure the row needs, the search's own scale-free figures are scaled
    // to this width instead, so each later dereference has a value.
    if (!s.te10Cutoff || !s.secondCutoff || !s.impedance || !s.peakPower || !s.secondMode) s = band::atWidth(c.unit, a);
    row.te10Cutoff = *s.te10Cutoff;
    row.secondCutoff = *s.secondCutoff;
    row.secondMode = s.secondMode.value_or(ModeType::higher);
    row.secondTiedWith = s.secondTiedWith;
    // The widest band's own band: the edges its cutoffs hold with the margins.
    const bool ownBand = kind == BandRowKind::widestBand;
    // The widest-band row's edges come from its cutoffs. The guard aside, a TE10 cutoff of 10 GHz
    // with marginLow 1.25 gives a low edge of 12.5 GHz. Other rows report the requested band.
    row.bandLow = ownBand ? row.te10Cutoff * r.marginLow * (1.0 + band::marginGuard) : r.low;
    row.bandHigh = ownBand ? row.secondCutoff * r.marginHigh / (1.0 + band::marginGuard) : r.high;
    // Margins are the requested edges over the cutoffs, for every kind of row.
    row.marginLow = r.low / row.te10Cutoff;
    row.marginHigh = r.high / row.secondCutoff;
    row.impedanceInfinite = *s.impedance;
    row.impedance = impedancesAt(*s.impedance, row.te10Cutoff, r.frequency);
    // A nearest-impedance row's target is its own impedance under the requested definition; every
    // other row keeps the requested impedance.
    row.targetImpedance = kind == BandRowKind::nearestImpedance ? row.impedance.of(r.definition) : r.impedance;
    row.peakPowerInfinite = *s.peakPower;
    const double x = row.te10Cutoff / row.bandLow;
    // Peak power scales by √(1 − (fc/f)²) at the band's low edge, so x = 0.8 gives 0.6 of the
    // infinite-frequency figure. At or below cutoff it is 0.
    row.peakPowerLow = x < 1.0 ? *s.peakPower * std::sqrt(1.0 - x * x) : 0.0;
    row.lossLow = band::lossAt(problem, c.unit, a, row.bandLow);
    row.lossHigh = band::lossAt(problem, c.unit, a, row.bandHigh);
    row.largestLoss = band::largestLoss(problem, c.unit, a, row.bandLow, row.bandHigh);
    return row;
}


std::string shapeWords(const BandDesignRow& row) {
    const Guide& g = row.guide;
    return std::string(row.guide.ridges == RidgeType::singleRidge ? "single" : "double") + " ridge, b/a " +
           messageNumber(g.height / g.width) + ", s/a " + messageNumber(g.ridgeWidth / g.width) + ", d/b " +
           messageNumber(g.ridgeGap / g.height);
}

// The rows the direct solves confirm, best first, `wanted` at most: the
// candidates solved in batches of those still wanted, in order.
std::vector<BandDesignRow> confirmedRows(const Problem& problem, const std::vector<Candidate>& candidates,
                                         BandRowKind kind, std::size_t wanted, const BandDesignOptions& options,
                                         BandDesign& answer) {
    // Each batch asks for only as many as are still wanted, so later candidates are tried only
    // when earlier ones fail. For example, wanting 3 from 10 with one failure in the first batch
    // leads to a second batch of 1.
    std::vector<BandDesignRow> rows;
    std::size_t next = 0;
    while (rows.size() < wanted && next < candidates.size()) {
        const std::size_t batch = std::min(wanted - rows.size(), candidates.size() - next);
        std::vector<BandDesignRow> tried(batch);
        // Each parallel task writes only its own slot, so the batch is merged in candidate order
        // afterwards.
        band::forEachItem(batch, options.jobs, [&](std::size_t i) {
            tried[i] = rowOf(problem, candidates[next + i], kind);
            tried[i].verification = band::verified(problem.request, tried[i], options.solve);
        });
        for (std::size_t i = 0; i < batch; ++i) {
            if (tried[i].verification.status == VerificationStatus::verified) {
                rows.push_back(std::move(tried[i]));
                continue;
            }
            ++answer.dropped;
            // The rank is the 1-based position in the candidate list, and each failure raises
            // answer.dropped.
            answer.notes.push_back("a design the atlas ranks " + std::to_string(next + i + 1) + " (" +
                                   shapeWords(tried[i]) + ") is dropped: " + tried[i].verification.reason);
        }
        next += batch;
    }
    return rows;
}

std::string ridgeWords(RidgeChoice choice) {
    switch (choice) {
        case RidgeChoice::doubleRidge: return "double-ridge";
        case RidgeChoice::singleRidge: return "single-ridge";
        case RidgeChoice::both: break;
    }
    return "double- or single-ridge";
}

std::string targetWords(const BandRequest& r, double impedance) {
    std::string words = band::ohmWords(impedance) + " " + std::string(name(r.definition));
    // The frequency is named only when finite; otherwise the target is the infinite-frequency
    // impedance.
    if (r.frequency != infinity) words += " at " + band::gigahertzWords(r.frequency);
    return words;
}

bool envelopeGiven(const BandEnvelope& e) {
    return e.width || e.height || e.maxWidth || e.maxHeight || e.minGap || e.minRidgeWidth;
}

// The nearest designs, each confirmed by its direct solve, with a sentence each.
void addNearestDesigns(const Problem& problem, const BandDesignOptions& options, BandDesign& answer) {
    // Two searches run on copies of the problem with the goal changed: the widest band at the
    // impedance, then the impedance nearest the target over the band. Each adds at most one
    // confirmed row and exactly one note, telling whether nothing met the constraints, everything
    // failed its direct solve, or a design was found.
    const BandRequest& r = problem.request;
    const std::string bandWords = band::gigahertzWords(r.low) + " to " + band::gigahertzWords(r.high);
    Problem widest = problem;
    widest.goal = Goal::widestBand;
    const std::vector<Candidate> widestDesigns = meetingDesigns(widest, nearestSeeds, options.jobs);
    const std::vector<BandDesignRow> w =
        confirmedRows(widest, widestDesigns, BandRowKind::widestBand, 1, options, answer);
    if (widestDesigns.empty()) {
        answer.notes.push_back("no " + ridgeWords(r.ridges) + " guide gives " + targetWords(r, r.impedance) +
                               (envelopeGiven(r.envelope) ? " within the envelope" : "") +
                               ": there is no widest band at it");
    } else if (w.empty()) {
        answer.notes.push_back("the widest bands at " + targetWords(r, r.impedance) +
                               " the atlas gives failed their direct solves");
    } else {
        const BandDesignRow& row = w.front();
        answer.notes.push_back("the widest band at " + targetWords(r, r.impedance) + " is " + band::gigahertzWords(row.bandLow) +
                               " to " + band::gigahertzWords(row.bandHigh) + " (" + shapeWords(row) + ")");
        answer.rows.push_back(row);
    }
    Problem nearest = problem;
    nearest.goal = Goal::nearestImpedance;
    const std::vector<Candidate> nearestDesigns = meetingDesigns(nearest, nearestSeeds, options.jobs);
    const std::vector<BandDesignRow> n =
        confirmedRows(nearest, nearestDesigns, BandRowKind::nearestImpedance, 1, options, answer);
    if (nearestDesigns.empty()) {
        answer.notes.push_back("no " + ridgeWords(r.ridges) + " guide holds " + bandWords +
                               (envelopeGiven(r.envelope) ? " within the envelope" : "") + " at any impedance");
    } else if (n.empty()) {
        answer.notes.push_back("the designs over " + bandWords + " with the impedance nearest " + band::ohmWords(r.impedance) +
                               " the atlas gives failed their direct solves");
    } else {
        const BandDesignRow& row = n.front();
        answer.notes.push_back("over " + bandWords + " the impedance nearest " + band::ohmWords(r.impedance) + " is " +
                               targetWords(r, row.targetImpedance) + " (" + shapeWords(row) + ")");
        answer.rows.push_back(row);
    }
}

void validateRequest(const BandRequest& request) {
    (void)boundary::toGigahertz(request.low, "low");
    validateAllButLow(request);
    if (!(request.high > request.low))
        throw InvalidInput("high", request.high, "Hz",
                           "must be above the band's lower edge (" + messageNumber(request.low) + " Hz)");
}

}  // namespace

BandDesign designForBand(const atlas::AtlasView& atlas, const BandRequest& request, const BandDesignOptions& options) {
    validateRequest(request);
    const Problem problem{&atlas, request, Goal::objective};
    BandDesign answer;
    // The search keeps count plus extraMeetingSeeds meeting seeds and notMeetingSeeds others. The
    // third field is set only when more than one design is asked for.
    const band::Seeds seeds{request.count + extraMeetingSeeds, notMeetingSeeds, request.count > 1};
    const std::vector<Candidate> designs = meetingDesigns(problem, seeds, options.jobs);
    answer.rows = confirmedRows(problem, designs, BandRowKind::holdsBand, static_cast<std::size_t>(request.count),
                                options, answer);
    if (!answer.rows.empty()) {
        answer.status = BandDesignStatus::found;
        // Fewer distinct confirmed designs than asked for still counts as found, with a note
        // giving the shortfall.
        if (answer.rows.size() < static_cast<std::size_t>(request.count))
            answer.notes.push_back(std::to_string(answer.rows.size()) + " distinct designs hold the band, of " +
                                   std::to_string(request.count) + " asked for");
        return answer;
    }
    // The status is notFeasible when no design met the constraints and notVerified when every one
    // failed its direct solve. The lead note is inserted in front of any drop notes already
    // recorded.
    answer.status = designs.empty() ? BandDesignStatus::notFeasible : BandDesignStatus::notVerified;
    const std::string bandWords = band::gigahertzWords(request.low) + " to " + band::gigahertzWords(request.high);
    answer.notes.insert(answer.notes.begin(),
                        designs.empty()
                            ? "no " + ridgeWords(request.ridges) + " guide holds " + bandWords + " at " +
                                  targetWords(request, request.impedance) + " with margins " +
                                  messageNumber(request.marginLow) + " and " + messageNumber(request.marginHigh) +
                                  (envelopeGiven(request.envelope) ? " within the envelope" : "")
                            : "the atlas's designs for " + bandWords + " at " + targetWords(request, request.impedance) +
                                  " all failed their direct solves");
    addNearestDesigns(problem, options, answer);
    return answer;
}

BandLimit widestBand(const atlas::AtlasView& atlas, const BandRequest& request, RidgeType ridges) {
    // The low edge is not validated because the widest band does not read it. The ridge choice is
    // forced to the one type, and the search runs on a single job.
    validateAllButLow(request);
    Problem problem{&atlas, request, Goal::widestBand};
    problem.request.ridges = ridges == RidgeType::singleRidge ? RidgeChoice::singleRidge : RidgeChoice::doubleRidge;
    const std::vector<Candidate> designs = meetingDesigns(problem, nearestSeeds, 1);
    BandLimit limit;
    if (designs.empty()) return limit;
    // The row comes from the atlas alone, with no direct solve. When nothing meets the
    // constraints, the default BandLimit is returned.
    const BandDesignRow row = rowOf(problem, designs.front(), BandRowKind::widestBand);
    limit.low = row.bandLow;
    // For example, edges of 12.5 and 20 GHz give a ratio of 1.6.
    limit.bandRatio = row.bandHigh / row.bandLow;
    limit.peakPowerLow = row.peakPowerLow;
    limit.guide = row.guide;
    return limit;
}

}  // namespace detail

// Validates exactly as designForBand does before it searches.
void validate(const BandRequest& request) { detail::validateRequest(request); }

BandDesign designForBand(const BandRequest& request, const BandDesignOptions& options) {
    // Both public design entries run on the shipped atlas.
    return detail::designForBand(atlas::shipped(), request, options);
}

BandLimit widestBand(const BandRequest& request, RidgeType ridges) {
    return detail::widestBand(atlas::shipped(), request, ridges);
}

std::vector<StandardMargins> standardSizeMargins() {
    std::vector<StandardMargins> margins;
    // A standard size is skipped if either cutoff is missing from the lookup. Otherwise each
    // margin is a band edge over a cutoff; for example, 8.2 GHz over 6.56 GHz gives 1.25.
    for (const StandardSize& size : standardSizes()) {
        const AtlasSection s = atlasLookup(size.guide);
        if (!s.te10Cutoff || !s.secondCutoff) continue;
        margins.push_back({size.name, size.bandLow / *s.te10Cutoff, size.bandHigh / *s.secondCutoff});
    }
    return margins;
}

}  // namespace ridgecal
