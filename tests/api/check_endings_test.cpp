// How each figure of the check ends, shown on a made-up full-wave solution
// beside a real closed form: a closed-form search that failed leaves the
// full-wave side whole and its own cells empty; a mode below TE10 leaves no
// single-mode band; modes whose cutoffs agree within their errors are a tie.
// No solve: the comparison alone, so these do not hang on a guide the closed
// form happens to fail today.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/check_compare.h"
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

    EXPECT_EQ(c.te10Cutoff.status, ComparisonStatus::closedFormNotKnown);
    EXPECT_EQ(c.te10Cutoff.fullwave, 5.73152 * gigahertz);
    EXPECT_EQ(c.te10Cutoff.fullwaveError, 1e-5 * gigahertz);
    EXPECT_FALSE(c.te10Cutoff.closedForm || c.te10Cutoff.difference || c.te10Cutoff.exceeds);
    ASSERT_TRUE(c.te20Cutoff);
    EXPECT_EQ(c.te20Cutoff->status, ComparisonStatus::closedFormNotKnown);
    EXPECT_EQ(c.te20Cutoff->fullwave, 15.88208 * gigahertz);
    for (const Comparison* z : {&c.powerVoltage, &c.voltageCurrent, &c.powerCurrent, &*c.voltageCurrentFlatWall,
                                &*c.powerCurrentFlatWall}) {
        EXPECT_EQ(z->status, ComparisonStatus::closedFormNotKnown) << z->against;
        EXPECT_GT(z->fullwave, 100.0) << z->against;
        EXPECT_FALSE(z->closedForm || z->difference || z->exceeds) << z->against;
    }
    // The peak power in watts at the closed form's breakdown field: the
    // solver's figure per unit field and width times (E a)^2.
    const double fieldWidth = closed.breakdownField * closed.guide.width;
    EXPECT_DOUBLE_EQ(c.peakPower.fullwave, 1.29856e-4 * fieldWidth * fieldWidth);
    EXPECT_DOUBLE_EQ(c.peakPower.fullwaveError, 1e-7 * fieldWidth * fieldWidth);
    EXPECT_EQ(c.ridgePowerShare.fullwave, 0.509753);
    for (const Comparison* p : {&c.peakPower, &c.ridgePowerShare}) {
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
    EXPECT_EQ(c.te10Cutoff.status, ComparisonStatus::compared);
    EXPECT_EQ(c.te20Cutoff->status, ComparisonStatus::closedFormNotKnown);
    EXPECT_EQ(c.powerVoltage.status, ComparisonStatus::compared);
    EXPECT_EQ(c.modelBand.status, BandStatus::closedFormNotKnown);
}

TEST(ApiCheckEndings, ModeBelowTe10LeavesNoBand) {
    const CrossSection closed = analyze(apitest::wrd750(RidgeType::singleRidge));
    const Check c = detail::compareWithFullwave(
        closed, solution({mode(2.14, FwType::te01), mode(2.4439, FwType::te10), mode(7.1, FwType::te20)}), {});
    EXPECT_EQ(c.te10Cutoff.fullwave, 2.4439 * gigahertz);
    EXPECT_EQ(c.realBand.status, BandStatus::noSingleModeBand);
    EXPECT_EQ(c.realBand.second, ModeType::te01);
    EXPECT_FALSE(c.realBand.low || c.realBand.high || c.realBand.ratio());
    ASSERT_FALSE(c.warnings.empty());
    EXPECT_NE(c.warnings.front().find("TE01-type mode at 2.1400 GHz lies below TE10 at 2.4439 GHz"),
              std::string::npos)
        << c.warnings.front();
    EXPECT_FALSE(warnedAbout(c, "the second mode"));
}

TEST(ApiCheckEndings, CutoffsWithinTheirErrorsAreATieNotAnOrder) {
    // The second mode's neighbour at 14.7536 GHz, its errors 1e-5 GHz each.
    struct Case {
        const char* what;
        FwType second;
        FwType neighbour;
        double neighbourGhz;
        bool tie;
        bool warned;  // "the second mode is ..., not TE20"
    };
    const std::vector<Case> cases = {
        {"TE01 and TE20 apart by less than their errors", FwType::te01, FwType::te20, 14.753605, true, false},
        // 1e-5 relative: within the tolerance of 1e-4 the solve aimed at.
        {"apart by more than the errors, within the tolerance", FwType::te01, FwType::te20, 14.7538, true, false},
        {"TE20 clearly above", FwType::te01, FwType::te20, 14.80, false, true},
        {"tied, but neither is TE20", FwType::te01, FwType::te11, 14.753605, true, true},
        {"TE20 first, TE01 tied", FwType::te20, FwType::te01, 14.753605, true, false},
    };
    const CrossSection closed = analyze(apitest::wrd750(RidgeType::singleRidge));
    for (const Case& k : cases) {
        const Check c = detail::compareWithFullwave(
            closed, solution({mode(5.0, FwType::te10), mode(14.7536, k.second), mode(k.neighbourGhz, k.neighbour)}),
            {});
        ASSERT_EQ(c.realBand.status, BandStatus::found) << k.what;
        EXPECT_EQ(c.realBand.tiedWith.has_value(), k.tie) << k.what;
        EXPECT_EQ(warnedAbout(c, "the second mode"), k.warned) << k.what;
        EXPECT_FALSE(warnedAbout(c, "0 % narrower")) << k.what;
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
