// Design from a band on a small atlas: the shipped atlas's figures at the
// nodes of a 5 × 5 × 6 grid, so that a brute force over its shapes is cheap.
// The search's best against the brute force, every constraint held by every
// row, a band the fixture cannot hold answered with the nearest designs and
// no row claiming it, and the verification dropping a design whose direct
// solve disagrees.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "api/atlas_section.h"
#include "api/band_design.h"
#include "api/band_problem.h"
#include "api/band_verify.h"
#include "atlas/lookup.h"
#include "atlas/pair.h"
#include "atlas/reader.h"
#include "atlas/shipped.h"
#include "ridgecal/ridgecal.h"
#include "tests/atlas/fixture.h"

namespace ridgecal::bandtest {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double gigahertz = 1e9;
constexpr double millimetre = 1e-3;

RidgeType typeOf(std::size_t table) {
    return table == atlas::singleRidges ? RidgeType::singleRidge : RidgeType::doubleRidge;
}

// A figure of the shipped atlas at a node of the fixture, within the rules
// a solve's row obeys (row_rules.h): the fixture's nodes lie between the
// shipped atlas's, where the cubic may carry a height share a little past
// 0 or 1, or a candidate's partner a little below it.
double shippedFigure(atlas::Quantity q, const atlastest::Node& n) {
    const atlas::Figures f =
        atlas::lookup(atlas::shipped(), typeOf(n.ridge), {n.heightWidth, n.ridgeWidthWidth, n.gapHeight});
    double v = f[q].value_or(nan);
    if (atlas::stored(q).share && !std::isnan(v)) v = std::clamp(v, 0.0, 1.0);
    for (const atlas::Candidate& c : atlas::candidates) {
        if (q != c.partner && q != c.heightShare) continue;
        if (!f[c.cutoff]) return nan;  // a candidate's figures go together
        if (q == c.partner && !std::isnan(v)) v = std::max(v, *f[c.cutoff]);
    }
    return v;
}

// The fixture: every figure the shipped atlas's at the node.
const atlas::AtlasView& fixture() {
    static const std::unique_ptr<atlas::PackedAtlas> a =
        std::make_unique<atlas::PackedAtlas>(atlas::readAtlas(atlastest::fixtureText(shippedFigure)));
    return a->view();
}

// A direct solve that agrees with the fixture: its own figures of the guide.
DirectFigures fixtureSolve(const Guide& guide, double breakdownField) {
    const AtlasSection s = detail::atlasSectionOf(fixture(), guide, breakdownField);
    return {s.te10Cutoff, s.secondCutoff, s.secondMode, s.impedance, s.peakPower};
}

BandDesignOptions agreeing(int jobs = 1) { return {jobs, fixtureSolve}; }

BandRequest request(double lowGhz, double highGhz, double ohms, RidgeChoice ridges = RidgeChoice::doubleRidge) {
    BandRequest r;
    r.low = lowGhz * gigahertz;
    r.high = highGhz * gigahertz;
    r.impedance = ohms;
    r.ridges = ridges;
    return r;
}

// ---- The brute force: every shape of a dense grid over the fixture's b/a
// and s/a, its gap found by bisection, its width from a grid; written from
// the definitions of the objective and the constraints alone.

struct Unit {
    double te10 = 0.0;    // Hz·m
    double second = 0.0;  // Hz·m
    double impedance = 0.0;  // ohms at infinite frequency, the request's definition
    double power = 0.0;   // W/m² at infinite frequency
};

std::optional<Unit> unitAt(const BandRequest& r, RidgeType ridges, double b, double s, double g) {
    const AtlasSection x = detail::atlasSectionOf(fixture(), {1.0, b, g * b, s, ridges}, r.breakdownField);
    if (!x.te10Cutoff || !x.secondCutoff || !x.impedance || !x.peakPower) return std::nullopt;
    return Unit{*x.te10Cutoff, *x.secondCutoff, x.impedance->of(r.definition), *x.peakPower};
}

double impedanceAt(const BandRequest& r, const Unit& u, double a) {
    if (r.frequency == infinity) return u.impedance;
    const double x = u.te10 / (a * r.frequency);
    return x < 1.0 ? u.impedance / std::sqrt(1.0 - x * x) : infinity;
}

// Peak power at F1 (W) of a width a that holds the band and the envelope; NaN otherwise.
double powerIfHeld(const BandRequest& r, double b, double s, double g, const Unit& u, double a) {
    const double guard = detail::band::marginGuard;
    const BandEnvelope& e = r.envelope;
    const bool held = u.te10 / a <= r.low / (r.marginLow * (1 + guard)) * (1 + 1e-12) &&
                      u.second / a >= r.high * (1 + guard) / r.marginHigh * (1 - 1e-12) &&
                      (!e.maxWidth || a <= *e.maxWidth) && (!e.maxHeight || b * a <= *e.maxHeight) &&
                      (!e.minGap || g * b * a >= *e.minGap) && (!e.minRidgeWidth || s * a >= *e.minRidgeWidth);
    if (!held) return nan;
    const double x = u.te10 / (a * r.low);
    return u.power * a * a * std::sqrt(1.0 - x * x);
}

// The gaps d/b at which the impedance at width a is the target, by
// bisection in log d/b over every bracket of a scan.
std::vector<double> gapsAt(const BandRequest& r, RidgeType ridges, double b, double s, double a) {
    constexpr int scan = 48;
    constexpr int halvings = 60;
    const double first = std::log(0.01);
    const double last = 0.0;
    const auto mismatch = [&](double logG) -> std::optional<double> {
        const std::optional<Unit> u = unitAt(r, ridges, b, s, std::exp(logG));
        if (!u) return std::nullopt;
        return std::log(impedanceAt(r, *u, a) / r.impedance);
    };
    std::vector<double> gaps;
    std::optional<double> previous = mismatch(first);
    for (int i = 1; i <= scan; ++i) {
        double lo = first + (last - first) * (i - 1) / scan;
        double hi = first + (last - first) * i / scan;
        const std::optional<double> start = previous;
        previous = mismatch(hi);
        if (!start || !previous || (*start > 0) == (*previous > 0)) continue;
        const bool rising = *start <= 0;
        for (int k = 0; k < halvings; ++k) {
            const double mid = 0.5 * (lo + hi);
            const std::optional<double> m = mismatch(mid);
            if (!m) break;
            ((*m <= 0) == rising ? lo : hi) = mid;
        }
        gaps.push_back(std::exp(0.5 * (lo + hi)));
    }
    return gaps;
}

// A box of shapes and widths, and the best design found in it.
struct Box {
    double b0, b1, s0, s1, a0, a1;  // b/a, s/a, width (m)
};
struct Best {
    double power = nan;  // W at F1
    double b = 0.0, s = 0.0, a = 0.0;
};

// The most peak power at F1 over a grid of n shapes × n widths in the box,
// each shape's gap solved at each width (once at infinite frequency, where
// the width does not change it).
Best bruteForce(const BandRequest& r, RidgeType ridges, const Box& box, int n) {
    Best best;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const double b = box.b0 + (box.b1 - box.b0) * i / (n - 1);
            const double s = box.s0 + (box.s1 - box.s0) * j / (n - 1);
            std::vector<double> gaps;
            for (int k = 0; k < n; ++k) {
                const double a = box.a0 * std::pow(box.a1 / box.a0, static_cast<double>(k) / (n - 1));
                if (k == 0 || r.frequency != infinity) gaps = gapsAt(r, ridges, b, s, a);
                for (const double g : gaps) {
                    const std::optional<Unit> u = unitAt(r, ridges, b, s, g);
                    const double p = u ? powerIfHeld(r, b, s, g, *u, a) : nan;
                    if (std::isfinite(p) && !(p <= best.power)) best = {p, b, s, a};
                }
            }
        }
    return best;
}

// The fixture's shapes at widths from aLow to aHigh, then three times a box
// of three cells of the grid before around its best.
Best bruteForceZoomed(const BandRequest& r, RidgeType ridges, double aLow, double aHigh, int n) {
    Box box{0.2, 1.0, 0.1, 0.7, aLow, aHigh};
    Best best = bruteForce(r, ridges, box, n);
    for (int zoom = 0; zoom < 3 && std::isfinite(best.power); ++zoom) {
        const double db = 1.5 * (box.b1 - box.b0) / (n - 1);
        const double ds = 1.5 * (box.s1 - box.s0) / (n - 1);
        const double da = std::pow(box.a1 / box.a0, 1.5 / (n - 1));
        box = {std::max(0.2, best.b - db), std::min(1.0, best.b + db), std::max(0.1, best.s - ds),
               std::min(0.7, best.s + ds), best.a / da, best.a * da};
        const Best finer = bruteForce(r, ridges, box, n);
        if (finer.power > best.power) best = finer;
    }
    return best;
}

TEST(BandDesign, NoShapeOfABruteForceBeatsTheSearch) {
    // Two requests the fixture holds: at infinite frequency, where the gap
    // follows from b/a and s/a alone, and at 12 GHz, where it depends on the
    // width too. The brute force takes every width of its grid, so it also
    // tests that the search's widest width is the best (power rises with a).
    // Its shapes lie on a grid, the search's anywhere: the search must come
    // out on top, up to its gap's tolerance in the impedance (1e-6).
    struct Case {
        const char* name;
        double low, high, ohms, at;
        int n;  // grid points per coordinate
    };
    for (const Case& c : {Case{"infinite", 8.0, 16.0, 40.0, infinity, 21}, Case{"12 GHz", 8.0, 16.0, 40.0, 12.0, 13}}) {
        SCOPED_TRACE(c.name);
        BandRequest r = request(c.low, c.high, c.ohms);
        r.frequency = c.at * gigahertz;
        r.count = 1;
        const BandDesign d = detail::designForBand(fixture(), r, agreeing());
        ASSERT_EQ(d.status, BandDesignStatus::found);
        const BandDesignRow& best = d.rows.front();
        // Widths around the search's, a factor 1.6 either way.
        const double brute =
            bruteForceZoomed(r, RidgeType::doubleRidge, best.guide.width / 1.6, best.guide.width * 1.6, c.n).power;
        ASSERT_TRUE(std::isfinite(brute));
        EXPECT_GE(best.peakPowerLow, brute * (1 - 1e-6)) << "brute force " << brute << " W";
    }
}


// The impedance of the request's definition at its frequency, of a row.
double rowImpedance(const BandRequest& r, const BandDesignRow& row) { return row.impedance.of(r.definition); }

// Every promise a row that holds the band makes, by the atlas's figures.
void expectHolds(const BandRequest& r, const BandDesignRow& row) {
    constexpr double rounding = 1e-9;  // the guide from its ratios and width, and back
    EXPECT_EQ(row.kind, BandRowKind::holdsBand);
    EXPECT_EQ(row.verification.status, VerificationStatus::verified);
    EXPECT_LE(row.te10Cutoff, r.low / r.marginLow * (1 + rounding));
    EXPECT_GE(row.secondCutoff, r.high / r.marginHigh * (1 - rounding));
    EXPECT_NEAR(rowImpedance(r, row) / r.impedance, 1.0, fullWaveSynthesisTolerance * (1 + rounding));
    const BandEnvelope& e = r.envelope;
    const Guide& g = row.guide;
    if (e.width) {
        EXPECT_NEAR(g.width / *e.width, 1.0, rounding);
    }
    if (e.height) {
        EXPECT_NEAR(g.height / *e.height, 1.0, rounding);
    }
    if (e.maxWidth) {
        EXPECT_LE(g.width, *e.maxWidth * (1 + rounding));
    }
    if (e.maxHeight) {
        EXPECT_LE(g.height, *e.maxHeight * (1 + rounding));
    }
    if (e.minGap) {
        EXPECT_GE(g.ridgeGap, *e.minGap * (1 - rounding));
    }
    if (e.minRidgeWidth) {
        EXPECT_GE(g.ridgeWidth, *e.minRidgeWidth * (1 - rounding));
    }
}

// The objective of a row, larger better.
double merit(const BandRequest& r, const BandDesignRow& row) {
    switch (r.objective) {
        case BandObjective::loss: return -*row.largestLoss;
        case BandObjective::width: return -row.guide.width;
        case BandObjective::peakPower: break;
    }
    return row.peakPowerLow;
}

TEST(BandDesign, EveryRowHoldsTheBandTheImpedanceAndTheEnvelope) {
    BandRequest free = request(8.0, 16.0, 40.0);
    free.count = 3;
    const BandDesign unconstrained = detail::designForBand(fixture(), free, agreeing());
    ASSERT_EQ(unconstrained.status, BandDesignStatus::found);
    const Guide best = unconstrained.rows.front().guide;
    // Each constraint a little past the unconstrained best, so that it binds.
    struct Case {
        const char* name;
        BandObjective objective;
        void (*constrain)(BandEnvelope& e, const Guide& best);
    };
    const std::vector<Case> cases{
        {"free, most power", BandObjective::peakPower, [](BandEnvelope&, const Guide&) {}},
        {"free, least loss", BandObjective::loss, [](BandEnvelope&, const Guide&) {}},
        {"free, narrowest", BandObjective::width, [](BandEnvelope&, const Guide&) {}},
        {"fixed width", BandObjective::peakPower, [](BandEnvelope& e, const Guide& b) { e.width = 0.97 * b.width; }},
        {"fixed height", BandObjective::peakPower, [](BandEnvelope& e, const Guide& b) { e.height = 0.9 * b.height; }},
        {"fixed width and height", BandObjective::peakPower,
         [](BandEnvelope& e, const Guide& b) {
             e.width = 0.97 * b.width;
             e.height = 0.9 * b.height;
         }},
        {"largest width", BandObjective::peakPower, [](BandEnvelope& e, const Guide& b) { e.maxWidth = 0.95 * b.width; }},
        {"largest height", BandObjective::peakPower,
         [](BandEnvelope& e, const Guide& b) { e.maxHeight = 0.9 * b.height; }},
        // (the most power has the largest gap: P = (E d)² / 2Z at infinite frequency)
        {"smallest gap", BandObjective::peakPower, [](BandEnvelope& e, const Guide& b) { e.minGap = 0.9 * b.ridgeGap; }},
        {"smallest ridge width", BandObjective::peakPower,
         [](BandEnvelope& e, const Guide& b) { e.minRidgeWidth = 1.2 * b.ridgeWidth; }},
        {"largest width, narrowest", BandObjective::width,
         [](BandEnvelope& e, const Guide& b) { e.maxWidth = 0.95 * b.width; }},
        {"smallest gap, least loss", BandObjective::loss,
         [](BandEnvelope& e, const Guide& b) { e.minGap = 0.9 * b.ridgeGap; }},
        {"smallest gap, narrowest", BandObjective::width,
         [](BandEnvelope& e, const Guide& b) { e.minGap = 0.9 * b.ridgeGap; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BandRequest r = free;
        r.objective = c.objective;
        c.constrain(r.envelope, best);
        const BandEnvelope& e = r.envelope;
        const BandDesign d = detail::designForBand(fixture(), r, agreeing());
        ASSERT_EQ(d.status, BandDesignStatus::found);
        ASSERT_FALSE(d.rows.empty());
        for (std::size_t i = 0; i < d.rows.size(); ++i) {
            SCOPED_TRACE("row " + std::to_string(i + 1));
            expectHolds(r, d.rows[i]);
            if (i > 0) {
                EXPECT_LE(merit(r, d.rows[i]), merit(r, d.rows[i - 1]));
            }
        }
        // The most power takes the widest width allowed: a largest width binds.
        // (to the pattern search's last step, 1e-7 of an axis, where the
        // band's own upper width meets it)
        if (e.maxWidth && c.objective == BandObjective::peakPower) {
            EXPECT_NEAR(d.rows.front().guide.width / *e.maxWidth, 1.0, 1e-6);
        }
        // A constraint never gives a better design.
        if (c.objective == BandObjective::peakPower) {
            EXPECT_LE(d.rows.front().peakPowerLow, unconstrained.rows.front().peakPowerLow * (1 + 1e-9));
        }
    }
}

// Over the fixture's shapes (b/a, s/a, d/b on a grid of n per coordinate,
// the width from the band's upper edge), the highest impedance at infinite
// frequency among those whose widths hold the band.
double bruteForceHighestImpedance(const BandRequest& r, RidgeType ridges, int n) {
    const double guard = detail::band::marginGuard;
    double highest = nan;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            for (int k = 0; k < n; ++k) {
                const double b = 0.2 + 0.8 * i / (n - 1);
                const double s = 0.1 + 0.6 * j / (n - 1);
                const double g = 0.01 * std::pow(100.0, static_cast<double>(k) / (n - 1));
                const std::optional<Unit> u = unitAt(r, ridges, b, s, g);
                if (!u) continue;
                const double aLow = u->te10 * r.marginLow * (1 + guard) / r.low;
                const double aHigh = u->second * r.marginHigh / ((1 + guard) * r.high);
                if (aLow <= aHigh && !(u->impedance <= highest)) highest = u->impedance;
            }
    return highest;
}

// Over the fixture's b/a and s/a, each gap solved to the impedance, the
// largest second-mode to TE10 ratio.
double bruteForceWidestRatio(const BandRequest& r, RidgeType ridges, int n) {
    double widest = nan;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const double b = 0.2 + 0.8 * i / (n - 1);
            const double s = 0.1 + 0.6 * j / (n - 1);
            for (const double g : gapsAt(r, ridges, b, s, 1.0)) {
                const std::optional<Unit> u = unitAt(r, ridges, b, s, g);
                if (u && !(u->second / u->te10 <= widest)) widest = u->second / u->te10;
            }
        }
    return widest;
}

TEST(BandDesign, ABandTheFixtureCannotHoldIsAnsweredWithTheNearestDesigns) {
    // 2 to 18 GHz at 50 ohm: a ratio of 9 (10 with the margins), beyond any
    // shape of the fixture at that impedance.
    const BandRequest r = request(2.0, 18.0, 50.0);
    const BandDesign d = detail::designForBand(fixture(), r, agreeing());
    EXPECT_EQ(d.status, BandDesignStatus::notFeasible);
    ASSERT_EQ(d.rows.size(), 2u);
    for (const BandDesignRow& row : d.rows) EXPECT_NE(row.kind, BandRowKind::holdsBand);
    ASSERT_FALSE(d.notes.empty());
    EXPECT_EQ(d.notes.front().rfind("no double-ridge guide holds 2 GHz to 18 GHz at 50 ohm Z(P,V)", 0), 0u)
        << d.notes.front();

    // The widest band: the target impedance, its upper edge kept, narrower
    // than asked; no shape of a brute force has a wider one at 50 ohm.
    const BandDesignRow& widest = d.rows[0];
    EXPECT_EQ(widest.kind, BandRowKind::widestBand);
    EXPECT_NEAR(rowImpedance(r, widest) / r.impedance, 1.0, fullWaveSynthesisTolerance);
    EXPECT_NEAR(widest.bandHigh / r.high, 1.0, 1e-9);
    EXPECT_LT(widest.bandHigh / widest.bandLow, r.high / r.low);
    EXPECT_LE(widest.te10Cutoff, widest.bandLow / r.marginLow);
    EXPECT_GE(widest.secondCutoff, widest.bandHigh / r.marginHigh);
    const double ratio = bruteForceWidestRatio(r, RidgeType::doubleRidge, 41);
    EXPECT_GE(widest.secondCutoff / widest.te10Cutoff, ratio * (1 - 1e-6));

    // The impedance nearest the target over the band: the band held, the
    // impedance below 50 ohm, and no shape of a brute force holding the band higher.
    const BandDesignRow& nearest = d.rows[1];
    EXPECT_EQ(nearest.kind, BandRowKind::nearestImpedance);
    EXPECT_GE(nearest.marginLow, r.marginLow);
    EXPECT_LE(nearest.marginHigh, r.marginHigh);
    EXPECT_LT(rowImpedance(r, nearest), r.impedance);
    EXPECT_EQ(nearest.targetImpedance, rowImpedance(r, nearest));
    EXPECT_GE(rowImpedance(r, nearest), bruteForceHighestImpedance(r, RidgeType::doubleRidge, 21) * (1 - 1e-9));
}

TEST(BandDesign, ADesignWhoseDirectSolveDisagreesIsDropped) {
    BandRequest r = request(8.0, 16.0, 40.0);
    r.count = 3;
    const BandDesign agreed = detail::designForBand(fixture(), r, agreeing());
    ASSERT_EQ(agreed.rows.size(), 3u);
    EXPECT_EQ(agreed.dropped, 0);
    for (const BandDesignRow& row : agreed.rows) {
        ASSERT_TRUE(row.verification.largestDifference);
        EXPECT_LT(*row.verification.largestDifference, 1e-9);
    }
    const Guide first = agreed.rows.front().guide;
    // The best design's direct solve, changed one way at a time.
    struct Case {
        const char* name;
        VerificationStatus status;
        void (*change)(DirectFigures&);
    };
    const Case cases[] = {
        {"second mode 2 % low", VerificationStatus::marginLost, [](DirectFigures& f) { *f.secondCutoff *= 0.98; }},
        // (its TE10 lies well inside the low margin: the figure is off, the margin held)
        {"TE10 2 % high", VerificationStatus::figureOff, [](DirectFigures& f) { *f.te10Cutoff *= 1.02; }},
        {"impedance 2 % high", VerificationStatus::impedanceOff, [](DirectFigures& f) { f.impedance->powerVoltage *= 1.02; }},
        {"peak power 5 % low", VerificationStatus::figureOff, [](DirectFigures& f) { *f.peakPower *= 0.95; }},
        {"no second mode", VerificationStatus::notSolved, [](DirectFigures& f) { f.secondCutoff.reset(); }},
        {"solve fails", VerificationStatus::notSolved,
         [](DirectFigures&) { throw std::runtime_error("the solver passed its time limit"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto solve = [&](const Guide& g, double field) {
            DirectFigures f = fixtureSolve(g, field);
            if (g == first) c.change(f);
            return f;
        };
        const BandDesign d = detail::designForBand(fixture(), r, {1, solve});
        EXPECT_EQ(d.status, BandDesignStatus::found);
        EXPECT_EQ(d.dropped, 1);
        ASSERT_EQ(d.rows.size(), 3u);  // the next design takes its place
        EXPECT_EQ(d.rows[0].guide, agreed.rows[1].guide);
        EXPECT_EQ(d.rows[1].guide, agreed.rows[2].guide);
        for (const BandDesignRow& row : d.rows) EXPECT_NE(row.guide, first);
        ASSERT_EQ(d.notes.size(), 1u);
        EXPECT_NE(d.notes.front().find("ranks 1"), std::string::npos) << d.notes.front();
        EXPECT_NE(d.notes.front().find("is dropped"), std::string::npos) << d.notes.front();
        // Its verification by the rule that dropped it: the status and the reason.
        const BandVerification v = detail::band::verified(r, agreed.rows.front(), solve);
        EXPECT_EQ(v.status, c.status);
        EXPECT_NE(d.notes.front().find(v.reason), std::string::npos) << d.notes.front();
    }
}

TEST(BandDesign, TheSameRowsOnAnyNumberOfThreads) {
    BandRequest r = request(8.0, 16.0, 40.0, RidgeChoice::both);
    r.frequency = 12.0 * gigahertz;
    const BandDesign one = detail::designForBand(fixture(), r, agreeing(1));
    const BandDesign three = detail::designForBand(fixture(), r, agreeing(3));
    ASSERT_EQ(one.rows.size(), three.rows.size());
    for (std::size_t i = 0; i < one.rows.size(); ++i) EXPECT_EQ(one.rows[i].guide, three.rows[i].guide);
}

TEST(BandDesign, TheLossIsMinimisedFromTheWallIntegrals) {
    BandRequest r = request(8.0, 16.0, 40.0);
    r.objective = BandObjective::loss;
    r.walls = Wall{1.72e-8, 0.0};  // copper, smooth
    const BandDesign least = detail::designForBand(fixture(), r, agreeing());
    ASSERT_EQ(least.status, BandDesignStatus::found);
    r.objective = BandObjective::peakPower;
    const BandDesign most = detail::designForBand(fixture(), r, agreeing());
    ASSERT_EQ(most.status, BandDesignStatus::found);
    const BandDesignRow& l = least.rows.front();
    ASSERT_TRUE(l.largestLoss && l.lossLow && l.lossHigh && most.rows.front().largestLoss);
    // The largest over the band is at least each edge's, and the least-loss
    // design's no more than the most-power design's.
    EXPECT_GE(*l.largestLoss, std::max(*l.lossLow, *l.lossHigh));
    EXPECT_LE(*l.largestLoss, *most.rows.front().largestLoss);
}

TEST(BandDesign, RefusesARequestItCannotTakeNamingTheField) {
    struct Case {
        const char* field;
        void (*spoil)(BandRequest&);
    };
    const Case cases[] = {
        {"low", [](BandRequest& r) { r.low = 0.0; }},
        {"low", [](BandRequest& r) { r.low = nan; }},
        {"high", [](BandRequest& r) { r.high = r.low; }},
        {"impedance", [](BandRequest& r) { r.impedance = -50.0; }},
        {"frequency", [](BandRequest& r) { r.frequency = -1.0; }},
        {"impedanceTolerance", [](BandRequest& r) { r.impedanceTolerance = 0.5; }},
        {"marginLow", [](BandRequest& r) { r.marginLow = 0.9; }},
        {"marginHigh", [](BandRequest& r) { r.marginHigh = 1.1; }},
        {"count", [](BandRequest& r) { r.count = 0; }},
        {"count", [](BandRequest& r) { r.count = mostBandDesigns + 1; }},
        {"width", [](BandRequest& r) { r.envelope.width = -0.02; }},
        {"width", [](BandRequest& r) {
             r.envelope.width = 0.02;
             r.envelope.maxWidth = 0.015;
         }},
        {"minGap", [](BandRequest& r) {
             r.envelope.height = 0.008;
             r.envelope.minGap = 0.008;
         }},
        {"minRidgeWidth", [](BandRequest& r) {
             r.envelope.maxWidth = 0.02;
             r.envelope.minRidgeWidth = 0.03;
         }},
        {"resistivity", [](BandRequest& r) { r.walls = Wall{-1.0, 0.0}; }},
        {"breakdownField", [](BandRequest& r) { r.breakdownField = 0.0; }},
    };
    for (const Case& c : cases) {
        BandRequest r = request(8.0, 16.0, 40.0);
        c.spoil(r);
        SCOPED_TRACE(c.field);
        try {
            (void)designForBand(r);
            ADD_FAILURE() << "taken";
        } catch (const InvalidInput& e) {
            EXPECT_EQ(e.field(), c.field) << e.what();
        }
    }
}

TEST(BandDesign, EveryStandardSizeHoldsItsBandByTheFullWave) {
    // A standard size's band lies inside its real single-mode band: F1 above
    // TE10 (a margin above 1), F2 below the second mode (a margin below 1).
    const std::vector<StandardMargins> margins = standardSizeMargins();
    ASSERT_EQ(margins.size(), standardSizes().size());
    for (const StandardMargins& m : margins) {
        SCOPED_TRACE(std::string(m.name));
        EXPECT_GT(m.marginLow, 1.0);
        EXPECT_LT(m.marginHigh, 1.0);
    }
}

}  // namespace
}  // namespace ridgecal::bandtest
