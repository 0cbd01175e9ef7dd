// How each figure of the check ends, shown on a made-up full-wave solution
// beside a real closed form: a closed-form search that failed leaves the
// full-wave side whole and its own cells empty; a mode below TE10 leaves no
// single-mode band; modes whose cutoffs agree within their errors are a tie.
// No solve: the comparison alone, so these do not hang on a guide the closed
// form happens to fail today.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "api/check_compare.h"
#include "api/full_wave_figures.h"
#include "ridgecal/ridgecal.h"
#include "tests/api/guides.h"

namespace ridgecal {
namespace {

using apitest::gigahertz;
using FwType = fullwave::ModeType;

fullwave::Mode mode(double ghz, FwType type, double errorGhz = 1e-5) {
    fullwave::Mode m;
    m.cutoff = {ghz * gigahertz, errorGhz * gigahertz};
    m.type = type;
    return m;
}

// WRD-750 as a single ridge, its full-wave figures rounded from the reference.
fullwave::Solution solution(std::vector<fullwave::Mode> modes) {
    fullwave::Solution s;
    s.modes = std::move(modes);
    s.te10.powerVoltage = {150.984, 1e-3};
    s.te10.voltageCurrentRidgeWall = {128.444, 1e-3};
    s.te10.powerCurrentRidgeWall = {109.269, 1e-3};
    s.te10.voltageCurrentFlatWall = fullwave::Estimate{144.061, 1e-3};
    s.te10.powerCurrentFlatWall = fullwave::Estimate{137.455, 1e-3};
    s.te10Power.peakPowerPerField = {1.29856e-4, 1e-7};  // siemens: 84.1 kW at breakdown
    s.te10Power.ridgeShare = {0.509753, 1e-6};
    return s;
}

const std::vector<fullwave::Mode> usualModes = {mode(5.73152, FwType::te10), mode(15.88208, FwType::te20),
                                                mode(19.20966, FwType::te11)};

bool warnedAbout(const Check& c, const std::string& text) {
    for (const std::string& w : c.warnings)
        if (w.find(text) != std::string::npos) return true;
    return false;
}

TEST(ApiCheckEndings, ClosedFormSearchFailedLeavesTheFullWaveSideWhole) {
    CrossSection closed = analyze(apitest::wrd750(RidgeType::singleRidge));
    closed.te10 = {CutoffStatus::searchFailed, std::nullopt, std::nullopt};
    closed.te20 = {CutoffStatus::searchFailed, std::nullopt, std::nullopt};
    closed.impedance.reset();
    closed.peakPower.reset();
    closed.ridgePowerShare.reset();
    const Check c = detail::compareWithFullwave(closed, solution(usualModes), {});

    const Comparison& te10 = apitest::comparisonOf(c, ComparedFigure::te10Cutoff);
    EXPECT_EQ(te10.status, ComparisonStatus::closedFormNotKnown);
    EXPECT_EQ(te10.fullwave, 5.73152 * gigahertz);
    EXPECT_EQ(te10.fullwaveError, 1e-5 * gigahertz);
    EXPECT_FALSE(te10.closedForm || te10.difference || te10.exceeds);
    const Comparison& second = apitest::comparisonOf(c, ComparedFigure::secondCutoff);
    EXPECT_EQ(second.status, ComparisonStatus::closedFormNotKnown);
    EXPECT_EQ(second.fullwave, 15.88208 * gigahertz);
    for (const ComparedFigure figure : {ComparedFigure::powerVoltage, ComparedFigure::voltageCurrent,
                                        ComparedFigure::powerCurrent, ComparedFigure::voltageCurrentFlatWall,
                                        ComparedFigure::powerCurrentFlatWall}) {
        const Comparison* z = &apitest::comparisonOf(c, figure);
        EXPECT_EQ(z->status, ComparisonStatus::closedFormNotKnown) << z->against;
        EXPECT_GT(z->fullwave, 100.0) << z->against;
        EXPECT_FALSE(z->closedForm || z->difference || z->exceeds) << z->against;
    }
    // The peak power in watts at the closed form's breakdown field: the
    // solver's figure per unit field and width times (E a)^2.
    const double fieldWidth = closed.breakdownField * closed.guide.width;
    EXPECT_DOUBLE_EQ(apitest::comparisonOf(c, ComparedFigure::peakPower).fullwave, 1.29856e-4 * fieldWidth * fieldWidth);
    EXPECT_DOUBLE_EQ(apitest::comparisonOf(c, ComparedFigure::peakPower).fullwaveError, 1e-7 * fieldWidth * fieldWidth);
    EXPECT_EQ(apitest::comparisonOf(c, ComparedFigure::ridgePowerShare).fullwave, 0.509753);
    for (const Comparison* p : {&apitest::comparisonOf(c, ComparedFigure::peakPower), &apitest::comparisonOf(c, ComparedFigure::ridgePowerShare)}) {
        EXPECT_EQ(p->status, ComparisonStatus::closedFormNotKnown) << p->against;
        EXPECT_FALSE(p->closedForm || p->difference || p->exceeds) << p->against;
    }
    // The model's band is not known; the real one stands on its own.
    EXPECT_EQ(c.modelBand.status, BandStatus::closedFormNotKnown);
    EXPECT_FALSE(c.modelBand.low || c.modelBand.high || c.modelBand.ratio());
    ASSERT_EQ(c.realBand.status, BandStatus::found);
    EXPECT_EQ(*c.realBand.low, 5.73152 * gigahertz);
    EXPECT_EQ(*c.realBand.high, 15.88208 * gigahertz);
    EXPECT_DOUBLE_EQ(*c.realBand.ratio(), 15.88208 / 5.73152);
    EXPECT_TRUE(c.warnings.empty()) << c.warnings.front();
}

TEST(ApiCheckEndings, OnlyTheTe20SearchFailed) {
    CrossSection closed = analyze(apitest::wrd750(RidgeType::singleRidge));
    ASSERT_TRUE(closed.te10.frequency);
    closed.te20 = {CutoffStatus::searchFailed, std::nullopt, std::nullopt};
    const Check c = detail::compareWithFullwave(closed, solution(usualModes), {});
    EXPECT_EQ(apitest::comparisonOf(c, ComparedFigure::te10Cutoff).status, ComparisonStatus::compared);
    EXPECT_EQ(apitest::comparisonOf(c, ComparedFigure::secondCutoff).status, ComparisonStatus::closedFormNotKnown);
    EXPECT_EQ(apitest::comparisonOf(c, ComparedFigure::powerVoltage).status, ComparisonStatus::compared);
    EXPECT_EQ(c.modelBand.status, BandStatus::closedFormNotKnown);
}

TEST(ApiCheckEndings, ModeBelowTe10LeavesNoBand) {
    const CrossSection closed = analyze(apitest::wrd750(RidgeType::singleRidge));
    const fullwave::Solution below =
        solution({mode(2.14, FwType::te01), mode(2.4439, FwType::te10), mode(7.1, FwType::te20)});
    const Check c = detail::compareWithFullwave(closed, below, {});
    EXPECT_EQ(apitest::comparisonOf(c, ComparedFigure::te10Cutoff).fullwave, 2.4439 * gigahertz);
    EXPECT_EQ(c.realBand.status, BandStatus::noSingleModeBand);
    EXPECT_EQ(c.realBand.second, ModeType::te01);
    EXPECT_FALSE(c.realBand.low || c.realBand.high || c.realBand.ratio());
    ASSERT_FALSE(c.warnings.empty());
    EXPECT_NE(c.warnings.front().find("TE01-type mode at 2.1400 GHz lies below TE10 at 2.4439 GHz"),
              std::string::npos)
        << c.warnings.front();
    EXPECT_FALSE(warnedAbout(c, "the single-mode band is"));
    // A directly solved section (cutoff, sweep ... under the full wave) warns first in the same words.
    const AtlasSection solved = detail::solvedFigures(below, closed.guide.width, closed.breakdownField).section;
    ASSERT_FALSE(solved.warnings.empty());
    EXPECT_EQ(solved.warnings.front(), c.warnings.front());
}

TEST(ApiCheckEndings, CutoffsThatCannotBeToldApartAreATieNamedByType) {
    // The second mode at 14.7536 GHz and a neighbour, errors 1e-5 GHz each.
    // Within their errors or within 0.1 % the two are a tie, named by the
    // order of the types (TE20, TE01, TE11), whichever is the lower: the
    // atlas and a direct solve name it alike. The closed form's TE20 (16.17
    // GHz) is off either way; the real band is told only where it does not
    // end at a TE20-type mode.
    struct Case {
        const char* what;
        FwType second;
        FwType neighbour;
        double neighbourGhz;
        ModeType named;
        std::optional<ModeType> tiedWith;
    };
    const std::vector<Case> cases = {
        {"TE01 and TE20 apart by less than their errors", FwType::te01, FwType::te20, 14.753605, ModeType::te20,
         ModeType::te01},
        {"apart by 1e-5, within 0.1 %", FwType::te01, FwType::te20, 14.7538, ModeType::te20, ModeType::te01},
        {"TE11 0.05 % below TE01: still a tie", FwType::te11, FwType::te01, 14.7610, ModeType::te01, ModeType::te11},
        {"TE20 0.3 % above: an order", FwType::te01, FwType::te20, 14.80, ModeType::te01, std::nullopt},
        {"tied, neither is TE20", FwType::te01, FwType::te11, 14.753605, ModeType::te01, ModeType::te11},
        {"TE20 first, TE01 tied", FwType::te20, FwType::te01, 14.753605, ModeType::te20, ModeType::te01},
    };
    const CrossSection closed = analyze(apitest::wrd750(RidgeType::singleRidge));
    for (const Case& k : cases) {
        const Check c = detail::compareWithFullwave(
            closed, solution({mode(5.0, FwType::te10), mode(14.7536, k.second), mode(k.neighbourGhz, k.neighbour)}),
            {});
        ASSERT_EQ(c.realBand.status, BandStatus::found) << k.what;
        EXPECT_EQ(c.realBand.second, k.named) << k.what;
        EXPECT_EQ(c.realBand.tiedWith, k.tiedWith) << k.what;
        EXPECT_EQ(*c.realBand.high, 14.7536 * gigahertz) << k.what;  // the lower of a tie
        EXPECT_TRUE(warnedAbout(c, "second-mode cutoff: the closed form's TE20")) << k.what;
        EXPECT_EQ(warnedAbout(c, "the single-mode band is"), k.named != ModeType::te20) << k.what;
    }
}

TEST(ApiCheckEndings, ModeTiedWithTe10IsDegenerateNotBelow) {
    // A square empty guide: TE10 and TE01 share their cutoff.
    const CrossSection closed = analyze(apitest::wrd750());
    const Check c = detail::compareWithFullwave(
        closed, solution({mode(14.75357, FwType::te10), mode(14.753575, FwType::te01)}), {});
    EXPECT_EQ(c.realBand.status, BandStatus::noSingleModeBand);
    ASSERT_FALSE(c.warnings.empty());
    EXPECT_NE(c.warnings.front().find("is degenerate with TE10"), std::string::npos) << c.warnings.front();
}

TEST(ApiCheckEndings, NoTe10AmongTheModesIsAnError) {
    const CrossSection closed = analyze(apitest::wrd750());
    EXPECT_THROW(
        detail::compareWithFullwave(closed, solution({mode(6.0, FwType::te20), mode(7.0, FwType::te01)}), {}),
        std::runtime_error);
}

}  // namespace
}  // namespace ridgecal
